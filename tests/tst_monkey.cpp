// A seeded monkey on the real main window: pointer moves on, off and at the edges
// of the board, clicks, drags, New Game, Hint, theme choices, the real high-score
// window and About box, ticks and the close box, some of them delivered inside
// the drawing pump. After every event the game's invariants must hold.
//   MARBELLAN_MONKEY_EVENTS  how many events (default a few thousand)
//   MARBELLAN_MONKEY_SEED    which run to replay, as a failure prints it
#include "aboutservices.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "mainwindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "moveinvariants.h"
#include "numbertext.h"
#include "recordinglauncher.h"
#include "screencheck.h"
#include "scriptedprompts.h"
#include "seededrandom.h"
#include "settingsstore.h"
#include "showabout.h"
#include "themefiles.h"
#include "themesheet.h"
#include "windowplayer.h"
#include "windowsight.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

constexpr int DefaultEvents = 4000;
constexpr std::uint64_t DefaultSeed = 20240611;

// An unset, empty or non-numeric variable fails the conversion and gives the fallback. A plain 0
// converts, so it counts as a chosen value.
std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Deals from a seeded sequence and tells the monkey when a new game begins.
class DealingRandom : public RandomSource
{
public:
    explicit DealingRandom(std::uint64_t seed) : m_source(seed) {}
    // Reports the deal but leaves m_source where it is, so the sequence runs on from game to game
    // and a whole run depends on the one starting seed.
    void reseed() override
    {
        if (onDeal)
            onDeal();
    }
    double draw() override { return m_source.draw(); }
    std::function<void()> onDeal;

private:
    SeededRandom m_source;
};

class Monkey
{
public:
    // The deals get a different seed from the event picks, so how many events are drawn does not
    // alter which boards come up. onDeal is set before startProgram so that a deal made while the
    // window loads already resets the expected score and tile count.
    explicit Monkey(std::uint64_t seed)
        : m_pick(seed)
        , m_deals(seed ^ 0x9e3779b97f4a7c15u)
        , m_store(m_dir.path())
        , m_scores(m_store)
    {
        m_store.setFailureReporter([this](const QString &message) { m_prompts.messageBox(nullptr, message); });
        makeThemes();
        m_deals.onDeal = [this] {
            m_expectedScore = 0;
            m_tiles = BoardCols * BoardRows;
        };
        startProgram();
    }

    // One event and whatever it sets off; the log names it.
    void step();
    // Empty when every invariant holds.
    QString fault() const;
    QString lastEvents() const { return m_log.join(QStringLiteral("; ")); }
    bool storeStillGood() const;
    QString summary() const;

private:
    // The bound must be positive, since it is the divisor; the result runs from 0 to bound - 1.
    // Each call consumes one number, so adding or removing a call changes what a given seed
    // replays.
    int below(int bound) { return int(m_pick() % std::uint64_t(bound)); }
    // Keeps the top 53 bits, which a double holds exactly, and scales them by 2^-53 to a fraction
    // from 0 up to but not including 1.
    double between(double low, double high)
    {
        return low + (high - low) * double(m_pick() >> 11) * 0x1.0p-53;
    }
    // Holds the last 12 events, enough for the failure message without the log growing over a long
    // run.
    void note(const QString &event)
    {
        m_log.append(event);
        if (m_log.size() > 12)
            m_log.removeFirst();
    }

    void makeThemes();
    void startProgram();
    MainServices services();
    WindowPlayer player() { return WindowPlayer(*m_window); }
    QWidget *surface() const { return SurfaceOf(*m_window); }
    void closeModalSoon(int ticksFirst);

    QPointF anyPoint();
    void move(QPointF at, Qt::MouseButtons held = Qt::NoButton);
    void click(QPointF at);
    void drag();
    void clickAGroup();
    void tick();
    void action(const char *name);
    void newGameWithEventsInThePump();
    void chooseTheme();
    void closeBox();
    void pumpStep(int left);

    std::mt19937_64 m_pick;
    QTemporaryDir m_dir;
    DealingRandom m_deals;
    ScriptedPrompts m_prompts;
    SettingsStore m_store;
    HighScoreTable m_scores;
    MemoryRegistry m_registry;
    RecordingLauncher m_launcher;
    MemoryMail m_mail;
    QStringList m_themes;
    // The sheet the board is drawn from: the built-in one until a theme loads.
    QImage m_sheet = BuiltInThemeSheet();
    std::unique_ptr<MainWindow> m_window;
    int m_expectedScore = 0;
    int m_tiles = 0;
    QStringList m_log;
    int m_modalWindows = 0;
    int m_restarts = 0;
};

// chooseTheme picks from this list by index, so adding, removing or reordering entries changes
// which file a seed loads.
void Monkey::makeThemes()
{
    // Good, small, fractional and one-row sheets, and files that cannot be loaded.
    m_themes << WriteBmp(m_dir.filePath("good.bmp"), BlockSheet());
    m_themes << WriteBmp(m_dir.filePath("wide300.bmp"), BlockSheet(300, 120));
    m_themes << WriteBmp(m_dir.filePath("row40.bmp"), BlockSheet(40, 40));
    m_themes << WriteBmp(m_dir.filePath("dot.bmp"), BlockSheet(1, 1));
    m_themes << m_dir.filePath("missing.bmp");
    m_themes << WriteBytes(m_dir.filePath("truncated.bmp"), BmpHeaderOnly(320, 120));
    m_themes << WriteBytes(m_dir.filePath("huge.bmp"), BmpHeaderOnly(100000, 100000));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    BlockSheet().save(&buffer, "PNG");
    // PNG data under a .bmp name, so the extension and the contents disagree.
    m_themes << WriteBytes(m_dir.filePath("png.bmp"), png);
    m_themes << QString(); // cancelled
}

MainServices Monkey::services()
{
    MainServices services{m_store, m_prompts, m_deals, m_scores};
    services.showHighScores = [this](QWidget *owner) {
        closeModalSoon(below(3));
        ShowHighScores(owner, m_scores);
    };
    services.showNewHighScore = [this](QWidget *owner, int k) {
        closeModalSoon(below(3));
        ShowNewHighScore(owner, m_scores, k, m_prompts);
    };
    services.showAbout = [this](QWidget *owner) {
        closeModalSoon(below(3));
        ShowAbout(owner, AboutServices {m_prompts, m_registry, m_launcher, m_mail, m_mail});
    };
    return services;
}

void Monkey::startProgram()
{
    m_window = std::make_unique<MainWindow>(services());
    // Ticks come only from the monkey, so a seed replays exactly.
    player().holdTicks();
    m_window->Load();
}

// Closes the modal window that is about to open, after a few ticks under it.
// A new entry's window sometimes gets a name and OK instead.
void Monkey::closeModalSoon(int ticksFirst)
{
    ++m_modalWindows;
    const bool name = below(2) == 0;
    QTimer::singleShot(0, [this, ticksFirst, name] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            closeModalSoon(ticksFirst);
            return;
        }
        for (int i = 0; i < ticksFirst; ++i)
            player().tick();
        auto *scores = qobject_cast<HighScoreWindow *>(modal);
        if (name && scores && scores->NewName()->isVisible()) {
            scores->NewName()->setText(QStringLiteral("Monkey"));
            scores->cmdOK()->click();
        } else {
            modal->close();
        }
    });
}

QPointF Monkey::anyPoint()
{
    // Values on and around the borders of the 600 by 400 board and its 40-pixel cells. The
    // fractions below zero matter: -0.5 / 40 truncates to cell 0 but floors to -1. The same list
    // serves x and y, so 400 also occurs as an ordinary x.
    static const double edges[] = {-40.0, -39.5, -39.0, -0.5, 0.0, 38.5, 39.5, 79.5, 399.0, 399.5, 400.0, 599.0, 599.5, 600.0, 600.5};
    const auto coordinate = [&](double high) {
        return below(4) == 0 ? edges[below(std::size(edges))] : between(-60.0, high + 60.0);
    };
    // Inside braces the arguments are evaluated left to right, so x is drawn before y and a replay
    // gets the same point.
    return {coordinate(600.0), coordinate(400.0)};
}

void Monkey::move(QPointF at, Qt::MouseButtons held)
{
    QMouseEvent event(QEvent::MouseMove, at, surface()->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(surface(), &event);
}

// A press and a release at one place over the board are a click, which removes
// the marked group when it has two tiles or more: the score it makes is counted
// from the marks seen before it.
void Monkey::click(QPointF at)
{
    QWidget *board = surface();
    const bool clicks = board->rect().contains(at.toPoint());
    const int marked = SeenGroupSize(*m_window);
    QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, board->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &release);
    if (clicks && marked >= 2) {
        m_tiles -= marked;
        m_expectedScore += PointsFor(marked) + (m_tiles == 0 ? ClearBonus : 0);
    }
}

// Pressed on the board, moved out with the button held, released outside: no click.
void Monkey::drag()
{
    QWidget *board = surface();
    const QPointF from(between(0, 600), between(0, 400));
    const QPointF to(between(-80, -1), between(-80, 480));
    QMouseEvent press(QEvent::MouseButtonPress, from, board->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &press);
    move(to, Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, to, board->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &release);
}

// Points at a tile of some removable group and clicks, so games reach their end.
void Monkey::clickAGroup()
{
    const std::vector<CellPos> tiles = removableTiles(SeenState(*m_window));
    if (tiles.empty()) {
        click(anyPoint());
        return;
    }
    const CellPos cell = tiles[below(int(tiles.size()))];
    move({40.0 * cell.col + between(0, 39), 40.0 * cell.row + between(0, 39)});
    click({300, 200});
}

void Monkey::tick()
{
    // Only while the timer runs, as a real tick would.
    player().tick();
}

// The name must be the objectName of an action under the window, since the result of findChild is
// used without a test. trigger returns after the handlers have run, including any event loop they
// spin.
void Monkey::action(const char *name)
{
    m_window->findChild<QAction *>(QLatin1String(name))->trigger();
}

// Events that arrive while the new board is being drawn, one per pass of the pump.
void Monkey::pumpStep(int left)
{
    // Ends the chain when its count is used up or an earlier event closed the window.
    if (left == 0 || !m_window || m_window->isUnloaded())
        return;
    // The main window takes no input while a modal window is open.
    if (!QApplication::activeModalWidget()) {
        // Out of ten: three moves, one click, one group click, two ticks and one hint. New Game
        // comes about once in 80 passes and Exit about once in 400, so that most deals run to
        // their end.
        switch (below(10)) {
        case 0: case 1: case 2: move(anyPoint()); break;
        case 3: click(anyPoint()); break;
        case 4: clickAGroup(); break;
        case 5: case 6: tick(); break;
        case 7: action("mnuHint"); break;
        case 8: if (below(8) == 0) action("mnuNewGame"); break;
        default: if (below(40) == 0) action("mnuExit"); break;
        }
    }
    // Queued only after the event has returned, so a chain has one timer pending at most, and a
    // nested event loop gets no further events from the same chain. A pass under a modal window
    // does nothing but still uses up its count.
    QTimer::singleShot(0, m_window.get(), [this, left] { pumpStep(left - 1); });
}

void Monkey::newGameWithEventsInThePump()
{
    // From 0 to 11 events. The first is queued before the action, because the drawing pump runs
    // inside trigger.
    const int events = below(12);
    QTimer::singleShot(0, m_window.get(), [this, events] { pumpStep(events); });
    action("mnuNewGame");
}

void Monkey::chooseTheme()
{
    const QString chosen = m_themes[below(int(m_themes.size()))];
    m_prompts.fileAnswers = {chosen};
    note(QStringLiteral("theme %1").arg(QFileInfo(chosen).fileName()));
    if (!chosen.isEmpty()) {
        const ThemeLoad load = LoadThemeSheet(chosen);
        m_sheet = load.sheet.isNull() ? BuiltInThemeSheet() : load.sheet;
    }
    action("mnuLoad");
}

void Monkey::closeBox()
{
    // A posted event must be on the heap, as Qt deletes it after delivery. processEvents delivers
    // it along with whatever else is waiting.
    QCoreApplication::postEvent(m_window->windowHandle(), new QCloseEvent);
    QCoreApplication::processEvents();
}

void Monkey::step()
{
    // Rolls out of 1000, so the width of each band is its share: 350 moves, 250 group clicks, 200
    // ticks, down to 3 for the close box. Shifting a limit changes what existing seeds replay.
    const int roll = below(1000);
    if (roll < 350) {
        const QPointF at = anyPoint();
        note(QStringLiteral("move %1,%2").arg(at.x()).arg(at.y()));
        move(at);
    } else if (roll < 430) {
        note(QStringLiteral("click"));
        click(anyPoint());
    } else if (roll < 680) {
        note(QStringLiteral("click a group"));
        clickAGroup();
    } else if (roll < 700) {
        note(QStringLiteral("drag"));
        drag();
    } else if (roll < 900) {
        note(QStringLiteral("tick"));
        tick();
    } else if (roll < 930) {
        note(QStringLiteral("hint"));
        action("mnuHint");
    } else if (roll < 942) {
        note(QStringLiteral("new game"));
        newGameWithEventsInThePump();
    } else if (roll < 950) {
        chooseTheme();
    } else if (roll < 960) {
        note(QStringLiteral("high scores"));
        action("mnuHighScores");
    } else if (roll < 970) {
        note(QStringLiteral("about"));
        action("mnuAbout");
    } else if (roll < 997) {
        note(QStringLiteral("pump"));
        // Delivers whatever is still queued, such as timers left over from an earlier event.
        QCoreApplication::processEvents();
    } else {
        note(QStringLiteral("close box"));
        closeBox();
    }
    // Closed, by the close box or by Exit inside the pump: start the program again.
    if (m_window->isUnloaded()) {
        note(QStringLiteral("restart"));
        ++m_restarts;
        // Done within the same step, so fault looks at a loaded window and not at a closed one.
        startProgram();
    }
}

QString Monkey::fault() const
{
    const MainWindow &window = *m_window;
    const GameState seen = SeenState(window);
    QString fault = shapeFault(seen.Board);
    if (fault.isEmpty())
        fault = SeenGroupFault(seen);
    if (fault.isEmpty() && seen.Board.tileCount() != m_tiles)
        fault = QStringLiteral("%1 tiles seen, removed groups leave %2").arg(seen.Board.tileCount()).arg(m_tiles);
    if (fault.isEmpty() && ScoreOf(window) != QString::number(m_expectedScore))
        fault = QStringLiteral("score panel shows %1, removed groups make %2").arg(ScoreOf(window)).arg(m_expectedScore);
    if (fault.isEmpty() && seen.GroupSize > 0 && !TimerOf(window)->isActive())
        fault = QStringLiteral("Timer1 rests with a group of %1").arg(seen.GroupSize);
    if (fault.isEmpty())
        fault = screenFault(BoardPicture(window), m_sheet, seen.Board);
    return fault;
}

QString Monkey::summary() const
{
    int gamesOver = 0;
    for (const ScriptedPrompts::Message &message : m_prompts.messages)
        gamesOver += message.title == QLatin1String("Game Over");
    return QStringLiteral("%1 games over, %2 modal windows, %3 restarts, %4 messages")
        .arg(gamesOver).arg(m_modalWindows).arg(m_restarts).arg(m_prompts.messages.size());
}

// The table stays in order and every slot readable; the file stays whole.
bool Monkey::storeStillGood() const
{
    // Slots count from 1, and the last comparison is SlotCount - 1 against SlotCount. Equal scores
    // may stand next to each other.
    for (int k = 1; k < HighScoreTable::SlotCount; ++k) {
        if (m_scores.SlotScore(k) < m_scores.SlotScore(k + 1))
            return false;
    }
    return true;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void invariantsHoldUnderAStorm();
};

void TestMonkey::invariantsHoldUnderAStorm()
{
    const std::uint64_t seed = environmentNumber("MARBELLAN_MONKEY_SEED", DefaultSeed);
    const std::uint64_t events = environmentNumber("MARBELLAN_MONKEY_EVENTS", DefaultEvents);
    qInfo("monkey: seed %llu, %llu events (replay with MARBELLAN_MONKEY_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
          static_cast<unsigned long long>(seed));
    Monkey monkey(seed);
    // Checks the freshly loaded game first, so a fault present from the start is not blamed on
    // event 1.
    QVERIFY2(monkey.fault().isEmpty(), qPrintable(monkey.fault()));
    for (std::uint64_t event = 1; event <= events; ++event) {
        monkey.step();
        const QString fault = monkey.fault();
        // Both texts go into one arg call, so a percent sign followed by a digit in the first is
        // not taken for a placeholder of the second.
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events: %4")
                                                  .arg(seed).arg(event).arg(fault, monkey.lastEvents())));
        if (event % 100 == 0)
            QVERIFY2(monkey.storeStillGood(), qPrintable(QStringLiteral("seed %1, event %2: table out of order").arg(seed).arg(event)));
    }
    qInfo("monkey: %s", qPrintable(monkey.summary()));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
