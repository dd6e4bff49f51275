/*
 * Exercises the board view from the outside: drawing cells, painting the widget, loading theme
 * sheets, mapping the pointer, counting clicks, and the screen check that other tests rely on. The
 * drawing tests paint cells with PaintCell onto a BoardSurface, read the result back through
 * pixelsOf or cellOf, and compare it with the sheet the cell was cut from. The theme tests build
 * files byte by byte or through Qt's image writer, damage some of them, and look for a phrase in
 * the load error. Tests with a _data partner run once for each row it adds, and the names and
 * types in QFETCH have to match its columns. No test leaves state for another: surfaces, sheets
 * and temporary directories are made anew inside each call.
 */
#include "boardsurface.h"
#include "cellrenderer.h"
#include "gamestate.h"
#include "grouptracking.h"
#include "pointercell.h"
#include "pointerclicks.h"
#include "screencheck.h"
#include "themefiles.h"
#include "themesheet.h"

#include <QStyleHints>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

enum class BmpLayout { BottomUp, TopDown, Os2 };

// A 24-bit BMP of image, each row padded to whole 32-bit words, as the layout
// says: a 40-byte header with rows bottom-up or top-down (negative height), or
// the 12-byte header of OS/2.
QByteArray Bmp24(const QImage &image, BmpLayout layout)
{
    const int infoSize = layout == BmpLayout::Os2 ? 12 : 40;
    // The 14-byte file header comes before either info header, so the pixels start at byte 26 for
    // OS/2 and at byte 54 otherwise.
    const int offset = 14 + infoSize;
    // Rounds the row up to whole 32-bit words. For 41 pixels: 984 bits + 31 = 1015, / 32 = 31
    // words, * 4 = 124 bytes.
    const int stride = (image.width() * 24 + 31) / 32 * 4;
    // The zero fill also supplies the row padding and the header fields not written below, among
    // them the compression field, where 0 means plain uncompressed pixels.
    QByteArray bytes(offset + stride * image.height(), '\0');
    // BMP numbers are little-endian on every host. The type of value decides how many bytes are
    // written, so a wrong choice between put32 and put16 would overwrite the next field.
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    const auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, quint32(offset));
    put32(14, quint32(infoSize));
    if (layout == BmpLayout::Os2) {
        // This header holds width and height as 16-bit words, so the plane count and bit depth
        // follow at 22 and 24 instead of 26 and 28.
        put16(18, quint16(image.width()));
        put16(20, quint16(image.height()));
        put16(22, 1);
        put16(24, 24);
    } else {
        put32(18, quint32(image.width()));
        // A negative height goes in as its two's complement: 120 rows top-down are stored as
        // 0xFFFFFF88.
        put32(22, quint32(layout == BmpLayout::TopDown ? -image.height() : image.height()));
        put16(26, 1);
        put16(28, 24);
    }
    for (int y = 0; y < image.height(); ++y) {
        // Bottom-up files store the last image row first: with 120 rows, y = 0 goes to file row
        // 119.
        const int fileRow = layout == BmpLayout::TopDown ? y : image.height() - 1 - y;
        // The start is worked out afresh for each row, since the pixel loop stops before the
        // padding and out would otherwise drift by it.
        char *out = bytes.data() + offset + fileRow * stride;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            *out++ = char(qBlue(pixel));
            *out++ = char(qGreen(pixel));
            *out++ = char(qRed(pixel));
        }
    }
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order declared and treats those ending in _data as tables,
// not tests. A new test has to be listed here to run at all.
class TestView : public QObject
{
    Q_OBJECT

private slots:
    void tileShowsItsSheetBlock_data();
    void tileShowsItsSheetBlock();
    void emptyCellTouchesOnlyItself();
    void surfaceEdgeStaysBlack();
    void blockOutsideSheet_data();
    void blockOutsideSheet();
    void cellKeepsTheSheetItWasDrawnFrom();
    void paintingShowsTheBackBuffer_data();
    void paintingShowsTheBackBuffer();
    void paintingThroughAPainterShowsTheBackBuffer();
    void colorValueKeepsRedLow();
    void themeFiles_data();
    void themeFiles();
    void themeLayouts_data();
    void themeLayouts();
    void themeOverTheReadersLimitSaysSo();
    void themePathTooLongSaysSo();
    void builtInSheetIsThere();
    void pointerMapping_data();
    void pointerMapping();
    void surfaceClicks_data();
    void surfaceClicks();
    void screenCheckSeesMisdrawnTiles_data();
    void screenCheckSeesMisdrawnTiles();
};

// The surface as it would be shown, pixel by pixel, in Format_RGB32.
static QImage pixelsOf(const BoardSurface &surface)
{
    // QImage equality takes the format into account, so whatever is compared with this image has
    // to be Format_RGB32 too.
    QImage image(BoardSurface::SurfaceWidth, BoardSurface::SurfaceHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, surface.pixel(x, y));
    }
    return image;
}

static QImage cellOf(const BoardSurface &surface, int col, int row)
{
    // Cells are 40 pixels square, so cell (14, 9) starts at (560, 360). The surface's extra last
    // column and row belong to no cell and never show up here.
    return pixelsOf(surface).copy(40 * col, 40 * row, 40, 40);
}

void TestView::tileShowsItsSheetBlock_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("last cell, last block: sheet (280, 80) at (560, 360)")
        << 7 << 2 << 14 << 9 << QImage::Format_RGB32;
    QTest::newRow("first cell, first block") << 0 << 0 << 0 << 0 << QImage::Format_RGB32;
    // Swapping column and row would ask for row 12 on a board whose rows end at 9.
    QTest::newRow("column and row not swapped") << 3 << 1 << 12 << 2 << QImage::Format_RGB32;
    // Going to 24 bits loses no colour, so the cell must still match the 32-bit sheet exactly.
    QTest::newRow("sheet of 24-bit pixels") << 5 << 1 << 4 << 6 << QImage::Format_RGB888;
}

void TestView::tileShowsItsSheetBlock()
{
    QFETCH(int, phase);
    QFETCH(int, color);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QImage::Format, format);
    BoardSurface surface;
    const QImage sheet = BlockSheet();
    // The odd colour is the one for empty cells. A tile that fully covers its cell must show none
    // of it.
    PaintCell(surface, sheet.convertToFormat(format), qRgb(1, 2, 3), phase, color, col, row);
    QCOMPARE(cellOf(surface, col, row), sheet.copy(40 * phase, 40 * color, 40, 40));
}

void TestView::emptyCellTouchesOnlyItself()
{
    BoardSurface surface;
    const QImage sheet = BlockSheet();
    // Every cell gets a tile first, so that a stray write into a neighbour would change something
    // visible.
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            PaintCell(surface, sheet, 0, 1, 2, col, row);
    }
    // Taken from the surface itself, so the comparison below judges only what the empty cell
    // changes.
    QImage expected = pixelsOf(surface);
    // Colour 2 with phase -1: emptiness is decided by the phase alone.
    PaintCell(surface, sheet, qRgb(200, 100, 50), EmptyMark, 2, 6, 4);
    // Column 6 and row 4 cover x 240 to 279 and y 160 to 199; outside that square nothing may
    // differ from the snapshot.
    for (int y = 160; y < 200; ++y) {
        for (int x = 240; x < 280; ++x)
            expected.setPixel(x, y, qRgb(200, 100, 50));
    }
    QCOMPARE(pixelsOf(surface), expected);
}

void TestView::surfaceEdgeStaysBlack()
{
    BoardSurface surface;
    // 15 columns and 10 rows of 40 pixels make 600 x 400; the one pixel more each way is the edge
    // this test watches.
    QCOMPARE(surface.size(), QSize(601, 401));
    const QImage sheet = BlockSheet();
    for (int col = 0; col < BoardCols; ++col) {
        // Even rows get tiles and odd rows white empty cells, so both ways of drawing run up
        // against the right edge, and white spilling over would stand out from the black.
        for (int row = 0; row < BoardRows; ++row)
            PaintCell(surface, sheet, qRgb(255, 255, 255), row % 2 ? EmptyMark : 4, 1, col, row);
    }
    for (int y = 0; y < 401; ++y)
        QCOMPARE(surface.pixel(600, y), qRgb(0, 0, 0));
    for (int x = 0; x < 601; ++x)
        QCOMPARE(surface.pixel(x, 400), qRgb(0, 0, 0));
}

void TestView::blockOutsideSheet_data()
{
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("shownPhase"); // the sheet column the cell is taken from
    QTest::addColumn<QRect>("fromSheet"); // part of the cell that comes from the sheet
    // Columns go round over the whole 40-pixel columns of the sheet, with at least one counted
    // even when the sheet is narrower. Rows do not go round.
    QTest::newRow("1 x 1 sheet") << QSize(1, 1) << 0 << 0 << 0 << QRect(0, 0, 1, 1);
    QTest::newRow("30 wide: part of the one column") << QSize(30, 120) << 0 << 0 << 0 << QRect(0, 0, 30, 40);
    QTest::newRow("30 wide: a later phase shows it too") << QSize(30, 120) << 1 << 0 << 0 << QRect(0, 0, 30, 40);
    // 300 pixels hold seven whole columns and a half one, which does not count: phase 7 shows
    // column 7 % 7 = 0, and phase 8 shows column 1.
    QTest::newRow("300 wide: the half column goes round") << QSize(300, 120) << 7 << 1 << 0 << QRect(0, 0, 40, 40);
    QTest::newRow("phase past the sheet goes round") << QSize(300, 120) << 8 << 1 << 1 << QRect(0, 0, 40, 40);
    // 2000000000 % 7 = 5. Forty times this phase does not fit in a 32-bit int, so the phase has to
    // be reduced before it is turned into pixels.
    QTest::newRow("phase far past the sheet") << QSize(300, 120) << 2000000000 << 1 << 5 << QRect(0, 0, 40, 40);
    // Colour 2 would start at pixel row 80 of a sheet 40 high. The empty QRect contains no point,
    // so the whole cell is expected in the empty colour.
    QTest::newRow("one row only, colour 2") << QSize(40, 40) << 0 << 2 << 0 << QRect();
    QTest::newRow("one row only, colour 0") << QSize(40, 40) << 0 << 0 << 0 << QRect(0, 0, 40, 40);
}

void TestView::blockOutsideSheet()
{
    QFETCH(QSize, sheetSize);
    QFETCH(int, phase);
    QFETCH(int, color);
    QFETCH(int, shownPhase);
    QFETCH(QRect, fromSheet);
    BoardSurface surface;
    const QImage sheet = BlockSheet(sheetSize.width(), sheetSize.height());
    const QRgb empty = qRgb(9, 9, 9);
    PaintCell(surface, sheet, empty, phase, color, 3, 3);
    const QImage cell = cellOf(surface, 3, 3);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The sheet is read only inside fromSheet, which keeps this lookup within sheets
            // smaller than a cell.
            const QRgb want = fromSheet.contains(x, y) ? sheet.pixel(40 * shownPhase + x, 40 * color + y) : empty;
            QCOMPARE(cell.pixel(x, y), want);
        }
    }
}

void TestView::cellKeepsTheSheetItWasDrawnFrom()
{
    BoardSurface surface;
    QImage sheet = BlockSheet();
    // Phase 2 of colour 1. The copy has its own pixels, so the fill below leaves it alone.
    const QImage block = sheet.copy(80, 40, 40, 40);
    PaintCell(surface, sheet, 0, 2, 1, 5, 5);
    // Overwrites the sheet after drawing: a surface that went back to it when read would show
    // grey.
    sheet.fill(qRgb(7, 7, 7));
    QCOMPARE(cellOf(surface, 5, 5), block);
    QCOMPARE(surface.pixel(200, 200), block.pixel(0, 0));
}

// A surface with every kind of cell: whole tiles, empty cells, a half tile, none.
static void drawMixedCells(BoardSurface &surface)
{
    const QImage sheet = BlockSheet();
    const QImage narrow = BlockSheet(300, 120);
    for (int col = 0; col < BoardCols; ++col) {
        // The last row is skipped so that painting also meets cells never drawn. Elsewhere a
        // column and row sum divisible by 3 makes an empty cell: sum 3 is empty, sum 4 shows phase
        // 4.
        for (int row = 0; row < BoardRows - 1; ++row)
            PaintCell(surface, sheet, qRgb(30, 60, 90), (col + row) % 3 ? (col + row) % 8 : EmptyMark, row % 3,
                      col, row);
    }
    PaintCell(surface, narrow, qRgb(200, 0, 0), 7, 1, 2, 9);
}

void TestView::paintingShowsTheBackBuffer_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("offset");  // where the region's top-left lands
    QTest::addColumn<QRegion>("region"); // surface coordinates; empty: all of it
    QTest::newRow("all, shifted") << QSize(700, 500) << QImage::Format_RGB32 << QPoint(30, 20) << QRegion();
    // Both areas start partway into a cell, and the gap between them lies inside their bounding
    // rectangle yet must stay unpainted.
    QTest::newRow("two areas across cells")
        << QSize(700, 500) << QImage::Format_ARGB32_Premultiplied << QPoint(5, 7)
        << (QRegion(33, 17, 100, 50) + QRegion(500, 350, 101, 51));
    // Image pixel (0, 0) shows surface pixel (170, 90) and the last one shows (469, 289), so
    // painting is clipped on all four sides.
    QTest::newRow("image smaller than the surface, start cut off")
        << QSize(300, 200) << QImage::Format_RGB32 << QPoint(-170, -90) << QRegion();
    QTest::newRow("edge column and row only")
        << QSize(601, 401) << QImage::Format_ARGB32 << QPoint(0, 0)
        << (QRegion(600, 0, 1, 401) + QRegion(0, 400, 601, 1));
    QTest::newRow("16-bit image: drawn through the painter")
        << QSize(650, 450) << QImage::Format_RGB16 << QPoint(11, 13) << QRegion(17, 25, 400, 300);
}

void TestView::paintingShowsTheBackBuffer()
{
    QFETCH(QSize, imageSize);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, offset);
    QFETCH(QRegion, region);
    BoardSurface surface;
    drawMixedCells(surface);
    QImage image(imageSize, format);
    image.fill(qRgb(8, 252, 8));
    // Read back rather than reusing the literal, because fill() takes a raw pixel value: a 16-bit
    // image keeps only its low 16 bits, 0xFC08, which is another colour.
    const QRgb marker = image.pixel(0, 0);
    surface.render(&image, offset, region);
    // Compared in the image's own colours.
    const QImage shown = pixelsOf(surface).convertToFormat(format);
    const QRegion painted = region.isEmpty() ? QRegion(surface.rect()) : region;
    // render() puts the top-left of the region's bounding rectangle at offset, not the widget's
    // origin. With offset (5, 7) and a region starting at (33, 17) the shift is (-28, -10).
    const QPoint shift = offset - painted.boundingRect().topLeft();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint at = QPoint(x, y) - shift;
            // Pixels outside the region must keep the marker, which catches painting too much as
            // well as too little.
            const QRgb want = painted.contains(at) ? shown.pixel(at) : marker;
            // A plain comparison lets the failure name the pixel; QFAIL leaves the test at the
            // first one.
            if (image.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x).arg(y).arg(image.pixel(x, y), 0, 16).arg(want, 0, 16)));
        }
    }
}

void TestView::paintingThroughAPainterShowsTheBackBuffer()
{
    BoardSurface surface;
    drawMixedCells(surface);
    // The format of a grabbed picture depends on the platform, so it is converted before the
    // images are compared.
    QCOMPARE(surface.grab().toImage().convertToFormat(QImage::Format_RGB32), pixelsOf(surface));
}

void TestView::colorValueKeepsRedLow()
{
    // Red sits in the lowest byte and blue in the third, the reverse of QRgb: 0x12, 0x34, 0x56
    // becomes 0x563412. The way back must also restore the opaque alpha that qRgb sets.
    QCOMPARE(ColorValueFromRgb(qRgb(0x12, 0x34, 0x56)), 0x563412u);
    QCOMPARE(RgbFromColorValue(0x563412u), qRgb(0x12, 0x34, 0x56));
}

void TestView::themeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty with a null QByteArray: no file at all
    QTest::addColumn<QString>("reason");   // part of the error, or "" when it loads
    QTest::addColumn<QSize>("size");

    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        BlockSheet().save(&buffer, "BMP");
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        BlockSheet().save(&buffer, "PNG");
    }
    const auto bmpOf = [](const QImage &sheet) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        sheet.save(&buffer, "BMP");
        return bytes;
    };
    QByteArray random(5000, '\0');
    // The fixed seed gives the same bytes on every run, so this row cannot now and then begin with
    // a valid BMP mark and fail differently.
    QRandomGenerator generator(7);
    for (char &c : random)
        c = char(generator.bounded(256));

    QTest::newRow("good sheet") << good << "" << QSize(320, 120);
    QTest::newRow("missing") << QByteArray() << "does not exist" << QSize();
    // Empty but not null, so a file of zero length is written, unlike the row above, which writes
    // none.
    QTest::newRow("empty file") << QByteArray("") << "not a BMP" << QSize();
    QTest::newRow("random bytes") << random << "not a BMP" << QSize();
    QTest::newRow("truncated") << good.left(good.size() / 2) << "incomplete" << QSize();
    // Six bytes keep the BMP mark but stop within the 14-byte file header; the 30 bytes of the
    // next row get past it and stop within the info header.
    QTest::newRow("cut inside the file header") << good.left(6) << "ends inside its header" << QSize();
    QTest::newRow("cut inside the info header") << good.left(30) << "ends inside its header" << QSize();
    QTest::newRow("header claims 100000 x 100000") << BmpHeaderOnly(100000, 100000) << "incomplete" << QSize();
    // At 3 bytes a pixel this comes to about 1.4e19 bytes, beyond the 9.2e18 a signed 64-bit
    // number holds, so a wrapped size must not pass for a small one.
    QTest::newRow("header claims more bytes than 64 bits count")
        << BmpHeaderOnly(std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max())
        << "header is damaged" << QSize();
    // The image reader takes these heights as negative, for fewer rows than the
    // header's word says; the file must still hold them all.
    QTest::newRow("OS/2 header claims 40 x 32768, cut short") << Os2BmpCutShort(40, 32768, 3) << "incomplete" << QSize();
    // Read as a signed 16-bit word, 65535 is -1, which would ask for a single row.
    QTest::newRow("OS/2 header claims 40 x 65535, cut short") << Os2BmpCutShort(40, 65535, 1) << "incomplete" << QSize();
    QTest::newRow("PNG named .bmp") << png << "not a BMP" << QSize();
    // A colour with no pixels at all would look like empty cells.
    QTest::newRow("80 high: no third row") << bmpOf(BlockSheet(320, 80))
                                           << "80 pixels high, so it has no tiles of the third colour" << QSize();
    QTest::newRow("320 x 40: one row") << bmpOf(BlockSheet(320, 40))
                                       << "40 pixels high, so it has no tiles of the second and third colours"
                                       << QSize();
    QTest::newRow("1 x 1") << bmpOf(BlockSheet(1, 1)) << "no tiles of the second and third colours" << QSize();
    // The third colour starts at pixel row 80, so a height of 81 is the smallest that gives it any
    // pixels.
    QTest::newRow("81 high: the third row cut short still loads") << bmpOf(BlockSheet(320, 81)) << ""
                                                                  << QSize(320, 81);
    QTest::newRow("narrower than a cell still loads") << bmpOf(BlockSheet(1, 120)) << "" << QSize(1, 120);
}

void TestView::themeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("theme.bmp");
    // Tests for null, not for empty: the zero-length file has to be written, and only the
    // "missing" row goes without one.
    if (!bytes.isNull())
        WriteBytes(path, bytes);
    const ThemeLoad load = LoadThemeSheet(path);
    if (reason.isEmpty()) {
        QCOMPARE(load.sheet.size(), size);
        // Holds only if the loaded sheet has the format BlockSheet uses, as well as its pixels.
        QCOMPARE(load.sheet, BlockSheet(size.width(), size.height()));
    } else {
        QVERIFY(load.sheet.isNull());
        QVERIFY2(load.error.contains(reason), qPrintable(load.error));
    }
}

void TestView::themeLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    // 41 pixels of 3 bytes: 123 bytes a row, padded to 124.
    const QImage sheet = BlockSheet(41, 120);
    const QByteArray bottomUp = Bmp24(sheet, BmpLayout::BottomUp);
    const QByteArray topDown = Bmp24(sheet, BmpLayout::TopDown);
    const QByteArray os2 = Bmp24(sheet, BmpLayout::Os2);
    QTest::newRow("41 wide") << bottomUp << true;
    // The last byte of the file is row padding, not colour. A file lacking just that still counts
    // as incomplete.
    QTest::newRow("41 wide, a byte short") << bottomUp.chopped(1) << false;
    QTest::newRow("top-down") << topDown << true;
    QTest::newRow("top-down, a byte short") << topDown.chopped(1) << false;
    QTest::newRow("OS/2 header") << os2 << true;
    QTest::newRow("OS/2 header, a byte short") << os2.chopped(1) << false;
    // 26 bytes of headers and 60 of the 120 rows: the cut falls exactly between two rows, so no
    // row is left partial to give it away.
    QTest::newRow("OS/2 header, half its rows") << os2.left(26 + 124 * 60) << false;
}

// Whole files load to the same sheet whichever way their rows run; one cut
// short anywhere in its pixels is refused, not filled with garbage.
void TestView::themeLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ThemeLoad load = LoadThemeSheet(buffer);
    if (complete) {
        // Compared before the sheet, so that a refused file fails with its message in the log.
        QCOMPARE(load.error, QString());
        QCOMPARE(load.sheet, BlockSheet(41, 120));
    } else {
        QVERIFY(load.sheet.isNull());
        QVERIFY2(load.error.contains("incomplete"), qPrintable(load.error));
    }
}

void TestView::themeOverTheReadersLimitSaysSo()
{
    // A whole file whose picture the reader refuses to allocate; sparse, so
    // it costs no disk.
    constexpr int Side = 6000;
    QTemporaryDir dir;
    const QString path = WriteBytes(dir.filePath("huge.bmp"), BmpHeaderOnly(Side, Side));
    QFile file(path);
    // Rows of 18000 bytes are already whole words, so no padding enters the sum: 54 + 108000000
    // bytes. A different Side would need a multiple of four and has to stay above the reader's
    // limit.
    QVERIFY(file.resize(54 + qint64(Side) * Side * 3));
    file.close();
    const ThemeLoad load = LoadThemeSheet(path);
    QVERIFY(load.sheet.isNull());
    QVERIFY2(load.error.contains("too large") && load.error.contains("6000 x 6000"), qPrintable(load.error));
}

void TestView::themePathTooLongSaysSo()
{
    QTemporaryDir dir;
    // The name has 304 characters, more than the 255 that common file systems allow. Nothing is
    // created under it; the load itself has to report the problem.
    const QString path = dir.filePath(QString(300, 'a') + ".bmp");
    const ThemeLoad load = LoadThemeSheet(path);
    QVERIFY(load.sheet.isNull());
    QVERIFY2(load.error.contains("longer than the system allows"), qPrintable(load.error));
}

void TestView::builtInSheetIsThere()
{
    const QImage sheet = BuiltInThemeSheet();
    // Eight phases across and three colours down, at 40 pixels each.
    QCOMPARE(sheet.size(), QSize(320, 120));
}

void TestView::pointerMapping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("mouseCol");
    QTest::addColumn<int>("mouseRow");
    QTest::addColumn<bool>("onBoard");
    // The position is rounded to a whole pixel first and then divided by 40, truncating towards
    // zero. That is why -39 still counts as column 0 while -40 gives -1.
    QTest::newRow("39.5 rounds to 40: column 1") << 39.5 << 5.0 << 1 << 0 << true;
    QTest::newRow("38.5 rounds to 38: column 0") << 38.5 << 5.0 << 0 << 0 << true;
    QTest::newRow("79.5 rounds to 80: column 2") << 79.5 << 5.0 << 2 << 0 << true;
    QTest::newRow("599: last column") << 599.0 << 5.0 << 14 << 0 << true;
    QTest::newRow("600: off the board") << 600.0 << 5.0 << 15 << 0 << false;
    QTest::newRow("-39 truncates to column 0") << -39.0 << 5.0 << 0 << 0 << true;
    QTest::newRow("-40: off the board") << -40.0 << 5.0 << -1 << 0 << false;
    QTest::newRow("row 39.5 rounds up") << 5.0 << 39.5 << 0 << 1 << true;
    QTest::newRow("399: last row") << 5.0 << 399.0 << 0 << 9 << true;
    QTest::newRow("400: off the board") << 5.0 << 400.0 << 0 << 10 << false;
    QTest::newRow("-39 truncates to row 0") << 5.0 << -39.0 << 0 << 0 << true;
    QTest::newRow("-40 row: off the board") << 5.0 << -40.0 << 0 << -1 << false;
}

void TestView::pointerMapping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, mouseCol);
    QFETCH(int, mouseRow);
    QFETCH(bool, onBoard);
    GameState state;
    state.PhaseCount = 8;
    // All zeros means one colour and no empty cell, as empty is phase -1. The group under any cell
    // is then the whole board, 15 * 10 = 150.
    state.Board.Color = {};
    state.Board.Phase = {};
    state.TrackedCol = -1;
    state.TrackedRow = -1;
    HoverRule(state, CellAtPixel(x, y));
    QCOMPARE(state.MouseCol, mouseCol);
    QCOMPARE(state.MouseRow, mouseRow);
    // Off the board the mouse cell still takes the outside value, such as column 15, but tracking
    // stays at the -1 set above and the group counts 0.
    QCOMPARE(state.TrackedCol, onBoard ? mouseCol : -1);
    QCOMPARE(state.GroupSize, onBoard ? 150 : 0);
}

enum class Gesture {
    Click,
    ReleaseOffSurface,
    RightClick,
    DoubleClick,
    DoubleClickAtTheInterval,
    DoubleClickPastTheInterval,
    PairedElsewhere,
    TwoSlowClicks,
};
// Lets the test table store the enum in a QVariant; it has to come before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Gesture)

void TestView::surfaceClicks_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::newRow("press and release on it") << Gesture::Click << 1;
    QTest::newRow("release off it") << Gesture::ReleaseOffSurface << 0;
    QTest::newRow("right button") << Gesture::RightClick << 0;
    QTest::newRow("a double-click is one click") << Gesture::DoubleClick << 1;
    QTest::newRow("its second press at exactly the interval after the click: one click")
        << Gesture::DoubleClickAtTheInterval << 1;
    QTest::newRow("a millisecond later: two clicks") << Gesture::DoubleClickPastTheInterval << 2;
    QTest::newRow("paired with a press on a menu: a click") << Gesture::PairedElsewhere << 1;
    QTest::newRow("a click, then one paired with a menu's later") << Gesture::TwoSlowClicks << 2;
}

void TestView::surfaceClicks()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);
    BoardSurface surface;
    surface.resize(601, 401);
    // Connected before any event is sent, since a spy records only signals emitted after it is
    // made.
    QSignalSpy spy(&surface, &BoardSurface::clicked);
    const QPoint at(100, 100);
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(&surface, Qt::LeftButton, {}, at);
        break;
    case Gesture::ReleaseOffSurface:
        QTest::mousePress(&surface, Qt::LeftButton, {}, at);
        // The press lands on the surface, but x = 700 is past its width of 601, so no click may be
        // counted.
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(700, 100));
        break;
    case Gesture::RightClick:
        QTest::mouseClick(&surface, Qt::RightButton, {}, at);
        break;
    case Gesture::DoubleClick:
        DoubleClick(&surface, at);
        break;
    case Gesture::DoubleClickAtTheInterval:
    case Gesture::DoubleClickPastTheInterval: {
        // Counted from the release that ended the first click.
        const quint64 second = 1080 + quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())
                               + (gesture == Gesture::DoubleClickPastTheInterval ? 1 : 0);
        SendMouse(&surface, QEvent::MouseButtonPress, at, 1000);
        SendMouse(&surface, QEvent::MouseButtonRelease, at, 1080);
        // The second press arrives as a press and a double-click event with the same timestamp,
        // and together they may add one click at most.
        SendMouse(&surface, QEvent::MouseButtonPress, at, second);
        SendMouse(&surface, QEvent::MouseButtonDblClick, at, second);
        SendMouse(&surface, QEvent::MouseButtonRelease, at, second + 80);
        break;
    }
    case Gesture::PairedElsewhere:
        ClickPairedElsewhere(&surface, at);
        break;
    case Gesture::TwoSlowClicks:
        SendMouse(&surface, QEvent::MouseButtonPress, at, 10);
        SendMouse(&surface, QEvent::MouseButtonRelease, at, 90);
        ClickPairedElsewhere(&surface, at);
        break;
    }
    QCOMPARE(spy.count(), clicks);
}

// The monkey and hostile tests lean on this check, so it must see a wrong cell.
void TestView::screenCheckSeesMisdrawnTiles_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("fault");
    // Only the colour has to agree, since the board's phase may have moved on after the picture
    // was drawn.
    QTest::newRow("another phase of its colour: an older picture") << 5 << 1 << false;
    QTest::newRow("another colour") << 0 << 2 << true;
    QTest::newRow("painted empty") << EmptyMark << 1 << true;
}

void TestView::screenCheckSeesMisdrawnTiles()
{
    QFETCH(int, phase);
    QFETCH(int, color);
    QFETCH(bool, fault);
    // The 300-pixel sheet ends in half a column, so the check has to hold for a sheet whose
    // columns go round early as well.
    for (const int width : {320, 300}) {
        const QImage sheet = BlockSheet(width, 120);
        Board board;
        BoardSurface surface;
        for (int col = 0; col < BoardCols; ++col) {
            for (int row = 0; row < BoardRows; ++row) {
                board.Color[col][row] = 1;
                board.Phase[col][row] = 0;
                PaintCell(surface, sheet, qRgb(9, 9, 9), 0, 1, col, row);
            }
        }
        // The untouched picture must pass first; otherwise a fault reported below could come from
        // something other than the repainted cell.
        QCOMPARE(screenFault(pixelsOf(surface), sheet, board), QString());
        // Only the picture changes here, while the board still says colour 1, phase 0 for this
        // cell.
        PaintCell(surface, sheet, qRgb(9, 9, 9), phase, color, 4, 2);
        QCOMPARE(!screenFault(pixelsOf(surface), sheet, board).isEmpty(), fault);
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestView)
#include "tst_view.moc"
