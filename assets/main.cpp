// Draws Marbellan's default theme and icon into the folder given on the command line.

#include "iconart.h"
#include "planetsheet.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace Marbellan::Art;

namespace {

// Hands ok back unchanged, so a caller can wrap a write and still return its result.
bool Report(bool ok, const QString &path)
{
    if (!ok)
        std::fprintf(stderr, "marbellan_assetgen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return ok;
}

bool WriteImage(const QImage &image, const QString &path, const char *format)
{
    return Report(image.save(path, format), path);
}

bool WriteText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    // A short write counts as a failure, and nothing is written if the file did not open.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    // Data may still sit in the file's buffer, so the flush has to succeed as well.
    return Report(ok && file.flush(), path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: marbellan_assetgen OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its parents, and also succeeds if it is already there.
    if (!out.mkpath(QStringLiteral("."))) {
        Report(false, out.path());
        return 1;
    }

    bool ok = WriteImage(RenderPlanetSheet(), out.filePath(QStringLiteral("planets.bmp")), "BMP");
    for (int size : IconSizes)
        ok = WriteImage(RenderIcon(size), out.filePath(QStringLiteral("icon-%1.png").arg(size)), "PNG") && ok;
    // The write stands to the left of ok, here and in the loop above, so one failed file doesn't
    // stop the later ones from being tried.
    ok = WriteImage(RenderSixteenColourIcon(32), out.filePath(QStringLiteral("about-icon.png")), "PNG") && ok;
    ok = WriteImage(RenderSixteenColourIcon(16), out.filePath(QStringLiteral("window-icon-16.png")), "PNG") && ok;
    ok = WriteText(IconSvg(), out.filePath(QStringLiteral("icon.svg"))) && ok;
    return ok ? 0 : 1;
}
