// Runs with QT_SCALE_FACTOR=2: two device pixels to every board pixel.
#include "boardsurface.h"
#include "gamestate.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "seededrandom.h"
#include "settingsstore.h"
#include "themefiles.h"
#include "themesheet.h"

#include <QBackingStore>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

struct Fixture
{
    Fixture()
        : store(dir.path())
        , scores(store)
        , window({store, prompts, random, scores})
    {
        store.WriteSetting("Theme", WriteBmp(dir.filePath("theme.bmp"), BuiltInThemeSheet()));
        window.Load();
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    SeededRandom random{7};
    SettingsStore store;
    HighScoreTable scores;
    MainWindow window;
};

// Each board pixel as a 2 x 2 block of itself: what a crisp picture looks like.
QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage plain(const QPixmap &pixmap)
{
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
    QCOMPARE(f.window.surface()->size(), QSize(601, 401));
    QCOMPARE(f.window.grab().size(), f.window.size() * 2);
}

void TestHighDpi::boardIsDrawnCrisp()
{
    Fixture f;
    const QPixmap shot = f.window.surface()->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(plain(shot), doubled(f.window.surface()->backBuffer()));
}

// One cell painted on the board as a move or a tick paints it.
static void showCell(MainWindow &window, const CellLook &look)
{
    window.surface()->showCells({&look, 1}, CellChange::Tile);
}

void TestHighDpi::repaintedCellsStayCrisp()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Cells drawn after the first board reach the window through partial repaints;
    // the window's backing store holds what the screen is given, in device pixels.
    showCell(f.window, {{3, 4}, -1, -1});
    showCell(f.window, {{14, 9}, 2, 7});
    const BoardSurface *surface = f.window.surface();
    const QPoint origin = surface->mapTo(&f.window, QPoint(0, 0)) * 2;
    const auto shown = [&] {
        const auto *store = dynamic_cast<const QImage *>(f.window.backingStore()->paintDevice());
        // The surface is one pixel wider than the window; that column is never seen.
        QImage image = store->copy(QRect(origin, surface->size() * 2).intersected(store->rect()));
        image.setDevicePixelRatio(1);
        return image;
    };
    const QImage expected = doubled(surface->backBuffer());
    QTRY_COMPARE(shown(), expected.copy(0, 0, shown().width(), shown().height()));
}

void TestHighDpi::pointerMapsToLogicalPixels_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("first cell") << QPoint(20, 20) << 0 << 0;
    QTest::newRow("middle of the board, past half of it in device pixels") << QPoint(300, 200) << 7 << 5;
    QTest::newRow("last pixel of the last cell") << QPoint(599, 399) << 14 << 9;
}

void TestHighDpi::pointerMapsToLogicalPixels()
{
    QFETCH(QPoint, position);
    QFETCH(int, col);
    QFETCH(int, row);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy moves(f.window.surface(), &BoardSurface::pointerMoved);
    // Through the window system: device pixels in, logical pixels out.
    QTest::mouseMove(f.window.windowHandle(), f.window.surface()->mapTo(&f.window, position));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toDouble(), double(position.x()));
    QCOMPARE(moves.last().at(1).toDouble(), double(position.y()));
    QCOMPARE(f.window.state().MouseCol, col);
    QCOMPARE(f.window.state().MouseRow, row);
    QCOMPARE(f.window.state().TrackedCol, col);
    QCOMPARE(f.window.state().TrackedRow, row);
    QCOMPARE(f.window.state().GroupMask[col][row], std::uint8_t(1));
}

QTEST_MAIN(TestHighDpi)
#include "tst_hidpi.moc"
