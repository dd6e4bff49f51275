// Runs with QT_SCALE_FACTOR=2: two device pixels to every board pixel.
#include "boards.h"
#include "boardtext.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "settingsstore.h"
#include "textdeal.h"
#include "themefiles.h"
#include "themesheet.h"
#include "windowplayer.h"
#include "windowsight.h"

#include <QBackingStore>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Every tile a single one: the group under the pointer is its own cell.
QStringList checkerboard()
{
    QStringList rows;
    for (int row = 0; row < BoardRows; ++row) {
        QString line;
        for (int col = 0; col < BoardCols; ++col)
            line += (col + row) % 2 ? u'1' : u'0';
        rows.append(line);
    }
    return rows;
}

struct Fixture
{
    explicit Fixture(const QStringList &board = RingsBoard)
        : store(dir.path())
        , scores(store)
        , window({store, prompts, random, scores})
    {
        store.WriteSetting("Theme", WriteBmp(dir.filePath("theme.bmp"), BuiltInThemeSheet()));
        random.dealNext(board);
        window.Load();
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    TextDeal random;
    SettingsStore store;
    HighScoreTable scores;
    MainWindow window;
};

// Each board pixel as a 2 x 2 block of itself: what a crisp picture looks like.
QImage doubled(const QImage &image)
{
    // The fast transformation copies the nearest pixel; a smooth one would blend neighbours and
    // produce colours the board does not contain.
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage plain(const QPixmap &pixmap)
{
    // QCOMPARE looks at an image's format and device pixel ratio as well as its pixels, so both
    // are brought to one form first.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowKeepsItsLogicalSize();
    void boardIsDrawnCrisp();
    void repaintedCellsStayCrisp();
    void pointerMapsToLogicalPixels_data();
    void pointerMapsToLogicalPixels();
};

void TestHighDpi::initTestCase()
{
    // Qt reads the variable when the application object is created, too early to set it here. A
    // failure in initTestCase() keeps the other tests from running.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
}

void TestHighDpi::windowKeepsItsLogicalSize()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.window.devicePixelRatio(), 2.0);
    QCOMPARE(f.window.width(), 600);
    QCOMPARE(f.window.height() - f.window.menuBar()->height(), 427);
    QCOMPARE(f.window.windowHandle()->size(), f.window.size());
    QCOMPARE(SurfaceOf(f.window)->size(), QSize(601, 401));
    QCOMPARE(f.window.grab().size(), f.window.size() * 2);
}

void TestHighDpi::boardIsDrawnCrisp()
{
    Fixture f;
    const QPixmap shot = SurfaceOf(f.window)->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    const QImage board = BoardPicture(f.window);
    QCOMPARE(plain(shot), doubled(board));
    QCOMPARE(PictureFault(board, BuiltInThemeSheet(), RingsBoard), QString());
}

void TestHighDpi::repaintedCellsStayCrisp()
{
    Fixture f(TwoGroupsBoard);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Cells drawn after the first board reach the window through partial repaints:
    // an animation's steps, a removal's emptied cells and the tiles that moved.
    // The window's backing store holds what the screen is given, in device pixels.
    WindowPlayer player(f.window);
    player.holdTicks();
    player.play("point:3,9 tick*3 point:0,9 click");
    QCOMPARE(SeenBoard(f.window).last(), QStringLiteral("120............"));
    const QImage expected = doubled(BoardPicture(f.window));
    QCOMPARE(plain(SurfaceOf(f.window)->grab()), expected);
    const QWidget *surface = SurfaceOf(f.window);
    const QPoint origin = surface->mapTo(&f.window, QPoint(0, 0)) * 2;
    const auto shown = [&] {
        const auto *store = dynamic_cast<const QImage *>(f.window.backingStore()->paintDevice());
        // The surface is one pixel wider than the window; that column is never seen.
        QImage image = store->copy(QRect(origin, surface->size() * 2).intersected(store->rect()));
        image.setDevicePixelRatio(1);
        return image;
    };
    QTRY_COMPARE(shown(), expected.copy(0, 0, shown().width(), shown().height()));
}

void TestHighDpi::pointerMapsToLogicalPixels_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("first cell") << QPoint(20, 20) << 0 << 0;
    // With 40 pixels to a cell, 300 / 40 gives column 7 and 200 / 40 row 5. Taken as device
    // pixels, x would be 600 and fall in column 15, off the board.
    QTest::newRow("middle of the board, past half of it in device pixels") << QPoint(300, 200) << 7 << 5;
    QTest::newRow("last pixel of the last cell") << QPoint(599, 399) << 14 << 9;
}

void TestHighDpi::pointerMapsToLogicalPixels()
{
    QFETCH(QPoint, position);
    QFETCH(int, col);
    QFETCH(int, row);
    Fixture f(checkerboard());
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QStringList marked = filled(u'.');
    marked[row][col] = u'x';
    // Through the window system: device pixels in, logical pixels out, and the
    // tile under them marked.
    QTest::mouseMove(f.window.windowHandle(), SurfaceOf(f.window)->mapTo(&f.window, position));
    QTRY_COMPARE(SeenGroup(f.window), marked);
}

QTEST_MAIN(TestHighDpi)
#include "tst_hidpi.moc"
