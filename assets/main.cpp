// Draws Marbellan's default theme and icon into the folder given on the command line.

#include "iconart.h"
#include "planetsheet.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace Marbellan::Art;

namespace {

// Hands ok back unchanged, so a caller can report and return in one step.
bool report(bool ok, const QString &path)
{
    if (!ok)
        std::fprintf(stderr, "marbellan_assetgen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return ok;
}

bool writeImage(const QImage &image, const QString &path, const char *format)
{
    return report(image.save(path, format), path);
}

bool writeText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    // write may only fill the buffer, so a full disk can first show up in flush. If opening or
    // writing failed, flush is skipped and the file is still reported once.
    return report(ok && file.flush(), path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: marbellan_assetgen OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself and any missing parents, and succeeds when it is already there.
    if (!out.mkpath(QStringLiteral("."))) {
        report(false, out.path());
        return 1;
    }

    // In the lines below ok stands last, so an earlier failure cannot skip a write: the remaining
    // files are still attempted, and the exit code becomes 1.
    bool ok = writeImage(RenderPlanetSheet(), out.filePath(QStringLiteral("planets.bmp")), "BMP");
    for (int size : IconSizes)
        ok = writeImage(RenderIcon(size), out.filePath(QStringLiteral("icon-%1.png").arg(size)), "PNG") && ok;
    ok = writeImage(RenderSixteenColourIcon(32), out.filePath(QStringLiteral("about-icon.png")), "PNG") && ok;
    ok = writeImage(RenderSixteenColourIcon(16), out.filePath(QStringLiteral("window-icon-16.png")), "PNG") && ok;
    ok = writeText(IconSvg(), out.filePath(QStringLiteral("icon.svg"))) && ok;
    return ok ? 0 : 1;
}
