/*
 * Checks the picture resources built into the program and the image files shipped next to it,
 * without opening a window. The theme sheet is treated as a grid with one figure per row and one
 * animation phase per column, and small helpers cut it into tiles and turn them into grey-level
 * measures that the tests compare with thresholds. Icons are judged by size, transparency and
 * number of colours, and the scalable icon by parsing it. Each test loads its own images, so the
 * order of the tests does not matter.
 */
#include "assetresources.h"

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Marbellan;

namespace {

constexpr int Tile = 40;
constexpr int Phases = 8;
constexpr int Rows = 3;

QImage Sheet()
{
    // The fixed 32-bit format gives the pixel helpers one layout to read, whatever depth the
    // resource decodes to.
    QImageReader reader(DefaultThemeResource());
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QImage TileAt(const QImage &sheet, int row, int phase)
{
    return sheet.copy(phase * Tile, row * Tile, Tile, Tile);
}

int ChannelDistance(QRgb a, QRgb b)
{
    // The largest single-channel gap, not a sum: (10, 20, 30) against (40, 25, 30) gives 30.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Mean grey level of the pixels that are not plain background.
double FigureLuminance(const QImage &sheet, int row)
{
    const QRgb space = sheet.pixel(0, 0);
    double sum = 0.0;
    int count = 0;
    for (int y = row * Tile; y < (row + 1) * Tile; ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb c = sheet.pixel(x, y);
            // The margin of 24 leaves out near-background pixels as well, so faint shades around a
            // figure do not pull its mean towards the background.
            if (ChannelDistance(c, space) > 24) {
                sum += qGray(c);
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// Both images must have the same, non-zero size: the loops and the divisor take their bounds from
// the first image alone.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void sheetLoadsFromResource();
    void fileBesideProgramIsTheCompiledSheet();
    void everyTileStartsWithTheSameSpaceColour();
    void coloursDifferInBrightness();
    void animationTurnsEvenlyAndLoops_data();
    void animationTurnsEvenlyAndLoops();
    void iconsLoadAtTheirSizes_data();
    void iconsLoadAtTheirSizes();
    void aboutIconHasSixteenColours();
    void scalableIconIsSvg();
};

void TestAssets::sheetLoadsFromResource()
{
    QImageReader reader(DefaultThemeResource());
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), QSize(Phases * Tile, Rows * Tile));
    const QImage sheet = reader.read();
    QVERIFY2(!sheet.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!sheet.hasAlphaChannel());
}

void TestAssets::fileBesideProgramIsTheCompiledSheet()
{
    QFile built(QStringLiteral(MARBELLAN_BUILT_THEME));
    QFile compiled(DefaultThemeResource());
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
    QVERIFY(compiled.open(QIODevice::ReadOnly));
    const QByteArray bytes = built.readAll();
    QVERIFY(bytes == compiled.readAll());
    // A 24-bit BMP: bits per pixel at offset 28.
    QCOMPARE(bytes.mid(0, 2), QByteArray("BM"));
    // Going through unsigned char keeps a byte of 128 or more from turning negative where char is
    // signed; the int lets a failure print a number.
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes.at(28))), 24);
}

void TestAssets::everyTileStartsWithTheSameSpaceColour()
{
    const QImage sheet = Sheet();
    const QRgb space = sheet.pixel(0, 0);
    for (int row = 0; row < Rows; ++row)
        for (int phase = 0; phase < Phases; ++phase)
            QCOMPARE(sheet.pixel(phase * Tile, row * Tile), space);
}

void TestAssets::coloursDifferInBrightness()
{
    const QImage sheet = Sheet();
    const double dark = FigureLuminance(sheet, 0);
    const double mid = FigureLuminance(sheet, 1);
    const double light = FigureLuminance(sheet, 2);
    QVERIFY2(mid - dark > 35.0 && light - mid > 35.0,
             qPrintable(QStringLiteral("grey levels %1, %2, %3").arg(dark).arg(mid).arg(light)));
}

void TestAssets::animationTurnsEvenlyAndLoops_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("ringed planet") << 0;
    QTest::newRow("banded giant") << 1;
    QTest::newRow("cratered moon") << 2;
}

void TestAssets::animationTurnsEvenlyAndLoops()
{
    QFETCH(int, row);
    const QImage sheet = Sheet();
    QList<double> steps;
    // The modulo pairs phase 7 with phase 0, so the jump back at the end of the loop is measured
    // like the other steps.
    for (int phase = 0; phase < Phases; ++phase)
        steps << MeanDifference(TileAt(sheet, row, phase), TileAt(sheet, row, (phase + 1) % Phases));
    const auto [smallest, largest] = std::minmax_element(steps.cbegin(), steps.cend());
    QVERIFY2(*smallest > 1.0, "a phase repeats its neighbour");
    // Evenness is relative: steps between 3 and 5 grey levels pass, while 3 and 6 fail because 6
    // is not below twice 3.
    QVERIFY2(*largest < 2.0 * *smallest, "the turn jumps");
}

void TestAssets::iconsLoadAtTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 256})
        QTest::addRow("compiled %d", size) << IconResource(size) << size;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("file %d", size) << QStringLiteral(MARBELLAN_ICON_DIR "/icon-%1.png").arg(size) << size;
}

void TestAssets::iconsLoadAtTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(path);
    // An image that failed to load has size 0 x 0, so it is stopped here before its pixels are
    // read.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The bottom left corner must be fully transparent and the centre fully opaque; for size 16
    // these are pixels (0, 15) and (8, 8).
    QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void TestAssets::aboutIconHasSixteenColours()
{
    const QImage icon(AboutIconResource());
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
            // Transparent pixels are left out of the set, so the limit of 16 applies to visible
            // colours only.
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    QVERIFY2(colours.size() > 4 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QCOMPARE(qAlpha(icon.pixel(0, 31)), 0);
}

void TestAssets::scalableIconIsSvg()
{
    QFile file(QStringLiteral(MARBELLAN_ICON_DIR "/icon.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
    // The reader reports malformed XML only when it reaches it, so the document is read to its
    // end; an error also ends the loop.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
