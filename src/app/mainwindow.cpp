#include "mainwindow.h"

#include "boardkeys.h"
#include "boardnarrator.h"
#include "boardsurface.h"
#include "cellrenderer.h"
#include "dialogfont.h"
#include "highscoretable.h"
#include "menualtguard.h"
#include "pointercell.h"
#include "programfacts.h"
#include "prompts.h"
#include "scorepanel.h"
#include "screenplace.h"
#include "settingsstore.h"
#include "themesheet.h"
#include "toolkit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

namespace Marbellan {

static const QString ThemeKey = QStringLiteral("Theme");
// One group of the whole board and the clearing bonus: no game scores more.
static constexpr int HighestScore = PointsFor(BoardCols * BoardRows) + ClearBonus;

MainWindow::MainWindow(MainServices services, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
{
    m_services.store.addKeys({ThemeKey});
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle());
    createActions();
    createMenus();
    createBoard();
    createStatusBar();
    placeWindow();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(FirstInterval);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
}

void MainWindow::createActions()
{
    const auto action = [this](const QString &name, const QString &caption, auto handler) {
        auto *entry = new QAction(caption, this);
        entry->setObjectName(name);
        connect(entry, &QAction::triggered, this, handler);
        return entry;
    };
    mnuNewGame = action(QStringLiteral("mnuNewGame"), tr("&New Game"),
                        &MainWindow::mnuNewGameClick);
    mnuLoad = action(QStringLiteral("mnuLoad"), tr("&Load Theme..."),
                     &MainWindow::mnuLoadClick);
    mnuHint = action(QStringLiteral("mnuHint"), tr("&Hint"), &MainWindow::mnuHintClick);
    mnuExit = action(QStringLiteral("mnuExit"), tr("E&xit"), &MainWindow::mnuExitClick);
    mnuHighScores = action(QStringLiteral("mnuHighScores"), tr("&High Scores..."),
                           [this] { m_services.showHighScores(this); });
    mnuAbout = action(QStringLiteral("mnuAbout"), tr("&About Marbellan..."),
                      [this] { m_services.showAbout(this); });
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(mnuNewGame);
    file->addAction(mnuLoad);
    file->addAction(mnuHint);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    file->addAction(mnuExit);

    QMenu *scores = menuBar()->addMenu(tr("&Scores"));
    scores->setObjectName(QStringLiteral("mnuScores"));
    scores->addAction(mnuHighScores);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(mnuAbout);

    auto *altGuard = new MenuAltGuard(this);
    for (QMenu *menu : {file, scores, help})
        menu->installEventFilter(altGuard);

    // F10 opens the first menu on its first entry, as in GNOME programs and as
    // its access key does; the key belongs to the window, not to a menu entry.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("F10"));
    connect(menuKey, &QShortcut::activated, this, [this, file] {
        menuBar()->setActiveAction(file->menuAction());
        file->setActiveAction(mnuNewGame);
    });
}

void MainWindow::createBoard()
{
    auto *client = new QWidget(this);
    Picture1 = new BoardSurface(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);
    m_keys = new BoardKeys(Picture1);
    // Before anything asks for the board's interface, which reads the narrator.
    m_narrator = new BoardNarrator(Picture1, m_keys->cursor());
    connect(Picture1, &BoardSurface::pointerMoved, this, &MainWindow::Picture1MouseMove);
    connect(Picture1, &BoardSurface::clicked, this, &MainWindow::Picture1Click);
    connect(m_keys, &BoardKeys::stepped, this, &MainWindow::Picture1KeyCursorMove);
    // After the window has marked the group the cursor came to.
    connect(m_keys, &BoardKeys::cursorMoved, m_narrator, &BoardNarrator::cursorMoved);
    connect(m_keys, &BoardKeys::edgeMet, m_narrator, &BoardNarrator::tellEdge);
    connect(m_keys, &BoardKeys::keyListPressed, m_narrator, &BoardNarrator::tellKeyList);
    connect(m_keys, &BoardKeys::jumpPressed, this, &MainWindow::Picture1Jump);
    connect(m_keys, &BoardKeys::groupStepPressed, this, &MainWindow::Picture1GroupStep);
    connect(m_keys, &BoardKeys::readingPressed, this, &MainWindow::Picture1Reading);
    connect(m_keys, &BoardKeys::nextLinePressed, this, &MainWindow::Picture1NextLine);
    connect(m_keys, &BoardKeys::rankPressed, this, &MainWindow::Picture1GroupRank);
    connect(m_keys, &BoardKeys::joinPressed, this, &MainWindow::Picture1Join);
    connect(m_keys, &BoardKeys::hintPressed, this, &MainWindow::Picture1HintKey);
    connect(m_keys, &BoardKeys::removePressed, this, &MainWindow::Picture1Click);
    setCentralWidget(client);
    // The board has the keys from the first show on, and again whenever a window
    // that covered it closes.
    Picture1->setFocus();
}

void MainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(StatusBarHeight);
    const auto panel = [bar](auto *label, int width) {
        label->setFixedWidth(width);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(label);
        return label;
    };
    //: The caption beside the score, in a panel 40 pixels wide: the shortest word.
    m_scoreCaption = panel(new QLabel(tr("Score"), bar), 40);
    m_scorePanel = panel(new ScorePanel(bar), 50);
}

void MainWindow::placeWindow()
{
    placeWithin(AvailableAreaAt(ClientPlace));
}

void MainWindow::placeWithin(const QRect &available)
{
    // The client area below the menu bar is what has a fixed size and place.
    const int menuHeight = menuBar()->sizeHint().height();
    const QRect wanted(ClientPlace - QPoint(0, menuHeight), QSize(ClientWidth, menuHeight + ClientHeight));
    // Before the first show, move() would place the window manager's frame there.
    setGeometry(PlaceWithin(wanted, available, FrameMargins(this)));
    setFixedSize(wanted.size());
}

QString MainWindow::themePath() const
{
    if (m_unsavedTheme)
        return *m_unsavedTheme;
    return m_services.store.ReadSetting(ThemeKey,
                                        ProgramFolder() + QStringLiteral("/planets.bmp"));
}

void MainWindow::Load()
{
    m_session.reset();
    show();
    // Without a window manager nothing makes a new window active, and the keys
    // would reach neither the board nor the menus.
    activateWindow();
    PumpEvents();
    if (m_unloaded)
        return;
    StartNewGame();
}

// The order is the point: the timer stays off while the board is dealt and
// drawn, and the empty cells' colour is read from what was drawn.
void MainWindow::StartNewGame()
{
    m_animationEnabled = false;
    fanOut(m_session.startNewGame());
    loadTheme(themePath());
    if (m_unloaded)
        return;
    fanOut(m_session.deal(static_cast<float>(ThemeSheet.width()) / CellSize, m_services.random));
    m_narrator->forgetNews();
    m_scorePanel->showScore(0);
    DrawBoard();
    if (m_unloaded)
        return;
    m_session.setEmptyCellColor(ColorValueFromRgb(Picture1->pixel(0, 0)));
    m_animationEnabled = true;
    updateTimer();
    markGroupUnderKeys();
    m_narrator->newGame();
}

// While the keys are in use, the group under the key cursor is marked as if the
// cursor had just arrived, so that Space removes the group just told.
void MainWindow::markGroupUnderKeys()
{
    const KeyCursor &cursor = m_keys->cursor();
    if (cursor.isShown())
        fanOut(m_session.keyCursorAt(*cursor.cell()));
}

void MainWindow::loadTheme(const QString &path)
{
    ThemeLoad load = LoadThemeSheet(path);
    if (!load.sheet.isNull()) {
        ThemeSheet = load.sheet;
        Picture1->setThemeSheet(ThemeSheet);
        m_narrator->setThemeSheet(ThemeSheet);
        m_lastFailedTheme.reset();
        return;
    }
    // The stored path stays: the file may come back (a drive mounted again).
    ThemeSheet = BuiltInThemeSheet();
    Picture1->setThemeSheet(ThemeSheet);
    m_narrator->setThemeSheet(ThemeSheet);
    if (path == m_lastFailedTheme)
        return;
    m_lastFailedTheme = path;
    m_services.prompts.messageBox(
        this, tr("The theme \"%1\" could not be loaded: %2.\n\nThe built-in theme is used instead.")
                  .arg(path, load.error));
}

// Each cell is drawn as the game holds it when its turn comes: a New Game run
// inside an earlier pump has dealt again.
void MainWindow::DrawBoard()
{
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const CellLook look = m_session.look({col, row});
            Picture1->showCells({&look, 1});
            m_narrator->showCells({&look, 1}, CellChange::Tile);
            PumpEvents();
            // Exit may have been chosen inside the pump.
            if (m_unloaded)
                return;
        }
    }
}

void MainWindow::mnuNewGameClick()
{
    StartNewGame();
}

void MainWindow::mnuLoadClick()
{
    const QString chosen = m_services.prompts.openFile(this, themePath(), tr("Select Theme"),
                                                       tr("(*.BMP)") + QStringLiteral("|*.bmp"));
    if (chosen.isEmpty())
        return;
    // A choice the store refuses to keep (it says so) still holds for this run.
    if (m_services.store.WriteSetting(ThemeKey, chosen))
        m_unsavedTheme.reset();
    else
        m_unsavedTheme = chosen;
    // A theme just chosen is reported whenever it fails; only New Game's reloads
    // of a failing stored one stay quiet after the first report.
    m_lastFailedTheme.reset();
    StartNewGame();
}

void MainWindow::mnuHintClick()
{
    showHint(HintBy::Menu);
}

// The board's H: the player is put on the hinted group, as when the cursor is
// shown, so H then Space removes what was told; the menu's Hint shows a
// pointer player nothing new.
void MainWindow::Picture1HintKey()
{
    showHint(HintBy::Key);
}

void MainWindow::showHint(HintBy by)
{
    const HintAnswer hinted = m_session.hint();
    fanOut(hinted.board);
    if (!hinted.anchor)
        return;
    if (by == HintBy::Key)
        m_keys->moveTo(NearestMarkedCell(hinted.board.group, m_keys->cell()));
    else
        m_keys->hintShown(hinted.board.group);
    m_narrator->tellHint(*hinted.anchor);
}

void MainWindow::mnuExitClick()
{
    close();
}

// The panels have their height only once the bar is laid out, as it is by now.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    QWindow *window = windowHandle();
    if (window != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window;
        if (window)
            window->installEventFilter(this);
    }
    updateTimer();
    FitTextsToBoxes({m_scoreCaption, m_scorePanel}, {{m_scorePanel, {QString::number(HighestScore)}}});
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_unloaded = true;
    m_animationEnabled = false;
    updateTimer();
    event->accept();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    updateTimer();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateTimer();
}

// Unmapped, minimised to an icon or otherwise out of sight, the native window
// loses its exposure (already known when the event comes); the animation waits
// until it comes back.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Expose)
        updateTimer();
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent *event)
{
    // A modal window over this one has closed. Without a window manager nothing
    // hands the activation back, and then the menus' access keys would not work.
    if (event->type() == QEvent::WindowUnblocked && !m_unloaded && isVisible()) {
        activateWindow();
        Picture1->setFocus();
    }
    return QMainWindow::event(event);
}

void MainWindow::Picture1MouseMove(double x, double y)
{
    const CellPos cell = CellAtPixel(x, y);
    fanOut(m_session.pointAt(cell));
    m_keys->followPointer(cell.col, cell.row);
}

// A key step marks the group under the cursor, even right after a hint.
void MainWindow::Picture1KeyCursorMove(int col, int row)
{
    fanOut(m_session.keyCursorAt({col, row}));
}

void MainWindow::Picture1Jump(Jump jump)
{
    const CursorAnswer jumped = m_session.jump(m_keys->cell(), jump);
    showLanding(jumped.board, jumped.landed);
    m_narrator->tellJump(jumped.landed.has_value(), jump);
}

void MainWindow::Picture1GroupStep(GroupOrder order)
{
    const CursorAnswer stepped = m_session.stepGroup(order);
    showLanding(stepped.board, stepped.landed);
    m_narrator->tellGroupStep(stepped.landed.has_value(), stepped.wrapped, order);
}

void MainWindow::Picture1Reading(BoardReading reading)
{
    const CellPos cell = m_keys->cell();
    if (reading == BoardReading::Row) {
        m_narrator->tellRuns(reading, m_session.rowRuns(cell.row));
    } else if (reading == BoardReading::Column) {
        m_narrator->tellRuns(reading, m_session.columnRuns(cell.col));
    } else if (reading == BoardReading::Summary) {
        const Summary summary = m_session.summary();
        m_narrator->tellSummary(summary.score, summary.tally);
    } else if (reading == BoardReading::Board) {
        m_narrator->tellBoard(m_session.boardRuns());
    } else if (reading == BoardReading::Groups) {
        m_narrator->tellGroups(m_session.groups());
    } else {
        m_narrator->tellRemovalOutlook(m_session.removalOutlook());
    }
}

void MainWindow::Picture1NextLine(BoardReading line)
{
    const LineAnswer moved = m_session.nextLine(m_keys->cell(), line);
    showLanding(moved.board, moved.landed);
    m_narrator->tellNextLine(line, moved.runs);
}

void MainWindow::Picture1GroupRank(int rank)
{
    const CursorAnswer reached = m_session.goToGroup(rank);
    showLanding(reached.board, reached.landed);
    m_narrator->tellGroupReached(reached.landed.has_value(), int(m_session.groups().size()));
}

void MainWindow::Picture1Join(JoinStep step)
{
    const JoinAnswer joined = m_session.join(m_keys->cell(), step);
    showLanding(joined.board, joined.landed);
    m_narrator->tellJoin(joined);
}

// What every answer of the session shows on the board and in the timer; the
// score and the news each intent shows itself, where its order matters.
void MainWindow::fanOut(const BoardUpdate &update)
{
    Picture1->showCells(update.cells());
    m_narrator->show(update);
    m_groupCurrent = update.group.size > 0;
    if (update.interval)
        applyTickInterval(*update.interval);
    updateTimer();
}

// A key that moves the key cursor: the board as the answer left it, and the
// cursor where it landed, if it moved.
void MainWindow::showLanding(const BoardUpdate &update, std::optional<CellPos> landed)
{
    fanOut(update);
    if (landed)
        m_keys->moveTo(*landed);
}

// A running timer starts counting afresh whenever its interval is set, so an
// unchanged one is left alone: sweeping the pointer over groups of one size
// must not hold the animation back.
void MainWindow::applyTickInterval(int interval)
{
    if (Timer1->interval() != interval)
        Timer1->setInterval(interval);
}

bool MainWindow::isSeen() const
{
    return isVisible() && !isMinimized() && m_watchedWindow && m_watchedWindow->isExposed();
}

// A tick draws only the current group, and only for the player to see, so the
// timer runs just then and the idle process sleeps. Stopped, it keeps its
// interval for the next run. When the group is gone the timer stops at its next
// tick, not at once: a pointer that crosses an empty cell into the next group
// finds the count going on, as it always did.
void MainWindow::updateTimer()
{
    if (!m_animationEnabled || !isSeen())
        Timer1->stop();
    else if (m_groupCurrent && !Timer1->isActive())
        Timer1->start();
}

void MainWindow::Picture1Click()
{
    const RemoveAnswer removed = m_session.remove();
    if (const auto *refusal = std::get_if<Refusal>(&removed.result)) {
        m_narrator->tellRefusal(*refusal);
        return;
    }
    const Removal &removal = std::get<Removal>(removed.result);
    m_scorePanel->showScore(removal.score);
    // No pump until the changed cells are drawn: a move is never seen half done.
    fanOut(removed.board);
    markGroupUnderKeys();
    const bool told = m_narrator->tellRemoval(removal);
    if (removal.outcome == MoveOutcome::Continue)
        return;
    const QString title = tr("Game Over");
    // The box takes the focus at once, before a screen reader has told the move.
    m_services.prompts.messageBox(this,
                                  removal.outcome == MoveOutcome::Cleared
                                      ? tr("You Have Won !")
                                      : tr("No more moves !"),
                                  title, told ? title + QStringLiteral(". ") + MoveReport(removal) : QString());
    if (m_unloaded || !m_services.scores.IsHighScore(removal.score))
        return;
    const int k = m_services.scores.AddHighScore(removal.score);
    // A refused write has already been reported; there is no entry to name.
    if (k != HighScoreTable::NoSlot)
        m_services.showNewHighScore(this, k);
}

void MainWindow::Timer1Timer()
{
    const BoardUpdate ticked = m_session.tick();
    Picture1->showCells(ticked.cells());
    m_narrator->showCells(ticked.cells(), ticked.change);
    if (ticked.group.size == 0)
        Timer1->stop();
}

} // namespace Marbellan
