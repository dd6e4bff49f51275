#include "aboutbox.h"
#include "aboutservices.h"
#include "highscorewindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "moveinvariants.h"
#include "recordinglauncher.h"
#include "screencheck.h"
#include "seededrandom.h"
#include "showabout.h"
#include "themesheet.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void oddThemeSettingPlaysOnBuiltIn_data();
    void oddThemeSettingPlaysOnBuiltIn();
    void brokenThemeChosenTwiceIsReportedTwice();
    void smallSheetsPlay_data();
    void smallSheetsPlay();
    void sheetWithoutAColourPlaysOnBuiltIn();
    void closeBoxInsideThePump();
    void clickWhileDrawing();
    void ticksUnderModalWindows_data();
    void ticksUnderModalWindows();
};

void TestHostile::oddThemeSettingPlaysOnBuiltIn_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QByteArray("Theme=") << "";
    QTest::newRow("spaces") << QByteArray("Theme=\"   \"") << "   ";
    QTest::newRow("a folder") << QByteArray("Theme=/") << "/";
    QTest::newRow("line break") << QByteArray("Theme=a\\nb.bmp") << "a\nb.bmp";
    QTest::newRow("not UTF-8") << QByteArray("Theme=/t\xff.bmp") << QString::fromUtf8("/t\uFFFD.bmp");
}

void TestHostile::oddThemeSettingPlaysOnBuiltIn()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, path);
    Fixture f;
    QVERIFY(QDir().mkpath(QFileInfo(f.settingsFile()).path()));
    const QByteArray content = "[Settings]\n" + line + "\n";
    WriteBytes(f.settingsFile(), content);
    f.window.Load();
    QCOMPARE(f.window.themePath(), path);
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.window.themeSheet(), BuiltInThemeSheet());
    QVERIFY(f.window.animationEnabled());
    f.window.mnuHintClick();
    f.window.Picture1Click();
    QVERIFY(f.window.state().GameScore >= 0);
    QVERIFY(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), f.window.state().Board).isEmpty());
    // Whatever the game wrote since, the hand-edited line is still there as it was.
    QFile file(f.settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(content));
}

void TestHostile::brokenThemeChosenTwiceIsReportedTwice()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    const QString broken = WriteBytes(f.dir.filePath("broken.bmp"), "not a picture");
    f.prompts.fileAnswers = {broken, broken};
    f.window.mnuLoadClick();
    f.window.mnuLoadClick();
    QCOMPARE(f.prompts.messages.size(), 2);
    for (const auto &message : f.prompts.messages)
        QVERIFY2(message.text.contains(broken), qPrintable(message.text));
    // New Game reloads the failing stored choice by itself: that stays quiet.
    f.window.mnuNewGameClick();
    f.window.mnuNewGameClick();
    QCOMPARE(f.prompts.messages.size(), 2);
    QCOMPARE(f.window.themeSheet(), BuiltInThemeSheet());
}

void TestHostile::smallSheetsPlay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("phaseCount");
    QTest::newRow("1 x 120: narrower than a cell") << QSize(1, 120) << 0.025f;
    QTest::newRow("300 wide: the last phase half there") << QSize(300, 120) << 7.5f;
    QTest::newRow("40 x 81: the third row one pixel high") << QSize(40, 81) << 1.0f;
}

void TestHostile::smallSheetsPlay()
{
    QFETCH(QSize, size);
    QFETCH(float, phaseCount);
    Fixture f;
    SeededRandom random(3);
    f.storeTheme(BlockSheet(size.width(), size.height()));
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(f.window.state().PhaseCount, phaseCount);
    QCOMPARE(f.window.themeSheet().size(), size);
    GameState &state = f.window.state();
    for (int step = 0; step < 300; ++step) {
        if (step % 3 == 0)
            f.window.mnuHintClick();
        else
            f.window.Picture1MouseMove(random.draw() * 640 - 20, random.draw() * 440 - 20);
        for (int tick = random.below(12); tick > 0; --tick)
            f.window.Timer1Timer();
        if (random.below(2))
            f.window.Picture1Click();
        const QString fault = shapeFault(state.Board) + groupFault(state)
                              + screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), state.Board);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(fault)));
        if (!f.prompts.messages.isEmpty())
            break; // the game is over
    }
    QVERIFY(state.GameScore > 0);
    QCOMPARE(f.store.ReadSetting("Theme", ""), f.dir.filePath("theme.bmp"));
}

// A colour with no pixels would be drawn as empty cells, and the board would
// look cleared before the game began.
void TestHostile::sheetWithoutAColourPlaysOnBuiltIn()
{
    Fixture f;
    const QString path = f.storeTheme(BlockSheet(320, 80));
    f.window.Load();
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.front().text,
             QString("The theme \"%1\" could not be loaded: it is only 80 pixels high, so it has no tiles of the "
                     "third colour.\n\nThe built-in theme is used instead.")
                 .arg(path));
    QCOMPARE(f.window.themeSheet(), BuiltInThemeSheet());
    QCOMPARE(f.window.state().PhaseCount, 8.0f);
    QVERIFY(surfaceShowsBoard(f.window));
    // The choice stays, in case a whole sheet takes its place.
    QCOMPARE(f.store.ReadSetting("Theme", ""), path);
}

void TestHostile::closeBoxInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.random.onReseed = [&] {
        // The window system's close box: a close event for the window, not Exit.
        QCoreApplication::postEvent(f.window.windowHandle(), new QCloseEvent);
    };
    f.window.Load();
    QVERIFY(f.window.isUnloaded());
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.timer()->isActive());
    QCOMPARE(f.window.surface()->backBuffer().pixel(0, 40), qRgb(0, 0, 0));
    QCOMPARE(f.random.reseeds, 1);
}

void TestHostile::clickWhileDrawing()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int highScoreWindows = 0;
    f.showNewHighScore = [&](QWidget *, int) { ++highScoreWindows; };
    f.random.onReseed = [&] {
        // Delivered by the first pump of the drawing, on the board just dealt.
        QTimer::singleShot(0, &f.window, &MainWindow::mnuHintClick);
        QTimer::singleShot(0, f.window.surface(), [&] {
            QWidget *surface = f.window.surface();
            QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(300, 200));
            QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(300, 200));
        });
    };
    f.window.Load();
    GameState &state = f.window.state();
    int tiles = 0;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            tiles += state.Board.Phase[col][row] != EmptyMark;
    }
    const int removed = BoardCols * BoardRows - tiles;
    QVERIFY(removed >= 2);
    QCOMPARE(state.GameScore, (removed - 2) * (removed - 2) + (tiles == 0 ? ClearBonus : 0));
    QCOMPARE(f.window.scoreText(), QString::number(state.GameScore));
    QCOMPARE(shapeFault(state.Board), QString());
    QCOMPARE(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), state.Board), QString());
    QVERIFY(f.window.animationEnabled());
    QCOMPARE(highScoreWindows, int(f.prompts.messages.size()));
}

// Runs from inside a modal window's event loop: waits until the main window's
// own timer has stepped the watched tile's phase a few times, then closes it.
class ModalWatch : public QObject
{
public:
    ModalWatch(MainWindow &window, QPoint tile, std::function<void(QWidget *)> close)
        : m_window(window), m_tile(tile), m_close(std::move(close))
    {
        m_last = phase();
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(1);
    }

    int steps = 0;
    bool sawModal = false;
    bool mainWindowBlocked = false;

private:
    int phase() const { return m_window.state().Board.Phase[m_tile.x()][m_tile.y()]; }
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        sawModal = true;
        mainWindowBlocked = modal != &m_window && modal->isModal();
        if (phase() != m_last) {
            m_last = phase();
            ++steps;
        }
        if (steps >= 3 || ++m_polls > 20000) {
            m_poll.stop();
            m_close(modal);
        }
    }

    MainWindow &m_window;
    QPoint m_tile;
    std::function<void(QWidget *)> m_close;
    QTimer m_poll;
    int m_last = 0;
    int m_polls = 0;
};

void TestHostile::ticksUnderModalWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("high scores") << "high scores";
    QTest::newRow("About box") << "about";
}

void TestHostile::ticksUnderModalWindows()
{
    QFETCH(QString, window);
    Fixture f;
    f.storeTheme(BlockSheet());
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    f.showHighScores = [&](QWidget *owner) { ShowHighScores(owner, f.scores); };
    f.showAbout = [&](QWidget *owner) { ShowAbout(owner, AboutServices {f.prompts, registry, launcher, mail, mail}); };
    f.window.Load();
    f.window.Picture1MouseMove(5, 5);
    QVERIFY(f.window.state().GroupSize >= 1);
    ModalWatch watch(f.window, {0, 0}, [](QWidget *modal) { modal->close(); });
    const QString action = window == "about" ? "mnuAbout" : "mnuHighScores";
    f.window.findChild<QAction *>(action)->trigger();
    QVERIFY(watch.sawModal);
    QVERIFY(watch.mainWindowBlocked);
    QVERIFY(watch.steps >= 3);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), f.window.state().Board), QString());
    QCOMPARE(groupFault(f.window.state()), QString());
    QVERIFY(f.window.timer()->isActive());

    // After a game that enters the table the group is gone: under the new entry's
    // window the timer comes at most once more, draws nothing and rests, and OK
    // still stores the name.
    f.showNewHighScore = [&](QWidget *owner, int k) { ShowNewHighScore(owner, f.scores, k, f.prompts); };
    setBoard(f.window, {"...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "00.............", });
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    int ticks = 0;
    connect(f.window.timer(), &QTimer::timeout, &f.window, [&] { ++ticks; });
    QImage screenWhileOpen;
    Board boardWhileOpen;
    bool timerRestsAtClose = false;
    QElapsedTimer open;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *entry = qobject_cast<HighScoreWindow *>(QApplication::activeModalWidget());
        if (!entry)
            return;
        if (screenWhileOpen.isNull()) {
            screenWhileOpen = f.window.surface()->backBuffer();
            boardWhileOpen = f.window.state().Board;
            ticks = 0;
            open.start();
        } else if (open.elapsed() >= 3 * 72) {
            timerRestsAtClose = !f.window.timer()->isActive();
            poll.stop();
            entry->NewName()->setText("Eve");
            entry->cmdOK()->click();
        }
    });
    poll.start(1);
    f.window.Picture1Click();
    QVERIFY(!screenWhileOpen.isNull());
    QVERIFY(ticks <= 1);
    QVERIFY(timerRestsAtClose);
    QCOMPARE(f.window.surface()->backBuffer(), screenWhileOpen);
    QCOMPARE(BoardToText(f.window.state().Board), BoardToText(boardWhileOpen));
    QCOMPARE(f.scores.ReadSlot(2).name, QStringLiteral("Eve"));
    QCOMPARE(f.scores.ReadSlot(2).score, QStringLiteral("1000"));
    QVERIFY(f.window.animationEnabled());
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
