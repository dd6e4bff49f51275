#pragma once

// A main window on scripted services and a temporary settings store, for tests.
// It starts on a board written as text, dealt by the window's own New Game, and
// reads the window as a player or a screen reader does (windowsight.h).
#include "boards.h"
#include "boardsurface.h"
#include "boardtext.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "settingsstore.h"
#include "textdeal.h"
#include "themefiles.h"
#include "windowplayer.h"
#include "windowsight.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace Marbellan::Testing {

struct Fixture
{
    // draws: what deals with no board queued take.
    explicit Fixture(QList<double> draws = {0.1, 0.5, 0.7, 0.2, 0.4, 0.9})
        : random(std::move(draws))
        , store(dir.path())
        , scores(store)
        , window({store, prompts, random, scores,
                  [this](QWidget *owner) {
                      if (showHighScores)
                          showHighScores(owner);
                  },
                  [this](QWidget *owner, int k) {
                      if (showNewHighScore)
                          showNewHighScore(owner, k);
                  },
                  [this](QWidget *owner) {
                      if (showAbout)
                          showAbout(owner);
                  }})
        , player(window)
    {
    }

    QString storeTheme(const QImage &sheet)
    {
        const QString path = WriteBmp(dir.filePath("theme.bmp"), sheet);
        store.WriteSetting("Theme", path);
        return path;
    }
    QString settingsFile() const { return store.filePath(); }

    // Starts the window as the program does, its first deal giving board, and
    // waits until the window is active and the board has the keys: use it as
    // QVERIFY(f.startOn(board)).
    [[nodiscard]] bool startOn(const QStringList &board)
    {
        random.dealNext(board);
        window.Load();
        return QTest::qWaitForWindowActive(&window)
               && QTest::qWaitFor([this] { return QApplication::focusWidget() == surface(); });
    }
    // File, New Game, dealing board.
    void newGame(const QStringList &board)
    {
        random.dealNext(board);
        player.trigger("mnuNewGame");
    }
    void play(const QString &script) { player.play(script); }
    // The theme file that File, Load Theme... opens its dialog on, as the player
    // sees it there; the dialog is cancelled.
    QString offeredTheme()
    {
        player.trigger("mnuLoad");
        return prompts.fileRequests.isEmpty() ? QString() : prompts.fileRequests.last().fileName;
    }

    QWidget *surface() const { return SurfaceOf(window); }
    QTimer *timer() const { return TimerOf(window); }
    QString score() const { return ScoreOf(window); }
    QImage picture() const { return BoardPicture(window); }
    QStringList seenBoard() const { return SeenBoard(window); }
    QStringList seenGroup() const { return SeenGroup(window); }
    int groupSize() const { return SeenGroupSize(window); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    TextDeal random;
    SettingsStore store;
    HighScoreTable scores;
    std::function<void(QWidget *)> showHighScores;
    std::function<void(QWidget *, int)> showNewHighScore;
    std::function<void(QWidget *)> showAbout;
    MainWindow window;
    WindowPlayer player;
};

} // namespace Marbellan::Testing
