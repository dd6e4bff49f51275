#pragma once

#include "gamesession.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QWindow;

namespace Marbellan {

class BoardKeys;
class BoardNarrator;
class BoardSurface;
class HighScoreTable;
class Prompts;
class ScorePanel;
class RandomSource;
class SettingsStore;

// What the main window needs from outside; tests pass scripted ones.
struct MainServices
{
    SettingsStore &store;
    Prompts &prompts;
    RandomSource &random;
    HighScoreTable &scores;
    // The modal windows; tests stand in for them.
    std::function<void(QWidget *owner)> showHighScores = [](QWidget *) {};
    std::function<void(QWidget *owner, int k)> showNewHighScore = [](QWidget *, int) {};
    std::function<void(QWidget *owner)> showAbout = [](QWidget *) {};
};

// frmMain: owns the game session, the board surface, the score panel and Timer1.
// What the player does goes to the session; what it answers goes out to the
// board, the score panel, the screen reader's news and the high-score flow.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 427;
    static constexpr int StatusBarHeight = 25;
    // The client area's top-left corner on the screen, where it fits.
    static constexpr QPoint ClientPlace{199, 179};

    explicit MainWindow(MainServices services, QWidget *parent = nullptr);

    // The start-up sequence: empty board, show, one pump, first new game.
    void Load();

    // Puts the window at its place, or as near it as keeps it wholly within available.
    void placeWithin(const QRect &available);

    // True once the window has been closed; the process is then to end.
    bool isUnloaded() const { return m_unloaded; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartNewGame();
    void DrawBoard();
    void mnuNewGameClick();
    void mnuLoadClick();
    void mnuHintClick();
    void Picture1HintKey();
    void mnuExitClick();
    void Picture1MouseMove(double x, double y);
    void Picture1KeyCursorMove(int col, int row);
    void Picture1Jump(Jump jump);
    void Picture1GroupStep(GroupOrder order);
    void Picture1Reading(BoardReading reading);
    void Picture1NextLine(BoardReading line);
    void Picture1GroupRank(int rank);
    void Picture1Join(JoinStep step);
    void Picture1Click();
    void Timer1Timer();

    void createActions();
    void createMenus();
    void createBoard();
    void createStatusBar();
    void placeWindow();
    void loadTheme(const QString &path);
    void fanOut(const BoardUpdate &update);
    void showLanding(const BoardUpdate &update, std::optional<CellPos> landed);
    // The menu's Hint moves only a key cursor in use; the board's H always does.
    enum class HintBy { Menu, Key };
    void showHint(HintBy by);
    void applyTickInterval(int interval);
    void updateTimer();
    bool isSeen() const;
    void markGroupUnderKeys();
    QString themePath() const;

    MainServices m_services;
    GameSession m_session;
    QImage ThemeSheet;
    BoardSurface *Picture1 = nullptr;
    BoardKeys *m_keys = nullptr;
    BoardNarrator *m_narrator = nullptr;
    QLabel *m_scoreCaption = nullptr;
    ScorePanel *m_scorePanel = nullptr;
    QTimer *Timer1 = nullptr;
    // Off while StartNewGame deals and draws; while on, Timer1 runs whenever a
    // group is current and the window can be seen.
    bool m_animationEnabled = false;
    bool m_groupCurrent = false;
    // The native window whose exposure is watched; made at the first show.
    QPointer<QWindow> m_watchedWindow;
    QAction *mnuNewGame = nullptr;
    QAction *mnuLoad = nullptr;
    QAction *mnuHint = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuHighScores = nullptr;
    QAction *mnuAbout = nullptr;
    // Set while the stored theme keeps failing, so it is reported once; the empty
    // path is a path too.
    std::optional<QString> m_lastFailedTheme;
    // The theme chosen in this run when the store could not keep it.
    std::optional<QString> m_unsavedTheme;
    bool m_unloaded = false;
};

} // namespace Marbellan
