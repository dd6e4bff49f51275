/*
 * Turns a script of words into key, mouse, menu and timer events on the window under test. play
 * splits the script and repeats each word; playWord finds the helper that carries it out. Keys go
 * through the window, which passes them to the widget with the focus, while mouse and timer events
 * go straight to their object and are handled before the call returns. The mouse words share
 * m_pointer: a move sets it and a click uses it, so the order of words matters.
 */
#include "windowplayer.h"

#include "windowsight.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

namespace Marbellan::Testing {

// Looked up after any "shift-" or "held-" is cut off. "enter" is the main Return key; the keypad's
// Enter is a different key code with its own branch in playWord.
static const QHash<QString, Qt::Key> Keys = {
    {"left", Qt::Key_Left}, {"right", Qt::Key_Right}, {"up", Qt::Key_Up},         {"down", Qt::Key_Down},
    {"space", Qt::Key_Space}, {"enter", Qt::Key_Return}, {"home", Qt::Key_Home}, {"end", Qt::Key_End},
    {"pgup", Qt::Key_PageUp}, {"pgdn", Qt::Key_PageDown}, {"tab", Qt::Key_Tab},  {"backtab", Qt::Key_Backtab},
    {"h", Qt::Key_H},       {"r", Qt::Key_R},         {"c", Qt::Key_C},           {"s", Qt::Key_S},
    {"f1", Qt::Key_F1},     {"x", Qt::Key_X},
    {"b", Qt::Key_B},       {"g", Qt::Key_G},         {"w", Qt::Key_W},         {"j", Qt::Key_J},
    {"1", Qt::Key_1},       {"2", Qt::Key_2},         {"3", Qt::Key_3},           {"4", Qt::Key_4},
    {"5", Qt::Key_5},       {"6", Qt::Key_6},         {"7", Qt::Key_7},           {"8", Qt::Key_8},
    {"9", Qt::Key_9},
};

static const QHash<QString, const char *> Actions = {
    {"hint", "mnuHint"}, {"new-game", "mnuNewGame"},       {"load", "mnuLoad"},
    {"exit", "mnuExit"}, {"high-scores", "mnuHighScores"}, {"about", "mnuAbout"},
};

// As in Qt's own events, buttons() tells what is down after the event: the left button after a
// press, nothing after a release.
static void sendMouse(QWidget *surface, QEvent::Type type, QPointF at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

void WindowPlayer::play(const QString &script, const std::function<void(const QString &)> &afterEach)
{
    for (const QString &entry : script.split(u' ', Qt::SkipEmptyParts)) {
        // "tick*3" gives the word "tick" and 3 times; a word without "*" is played once.
        const QString word = entry.section(u'*', 0, 0);
        const int times = entry.contains(u'*') ? entry.section(u'*', 1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            if (!playWord(word)) {
                // QFAIL returns from play alone: the rest of the script is dropped, but the
                // calling test runs on.
                QFAIL(qPrintable("unknown word " + word));
            }
            if (afterEach)
                afterEach(word);
        }
    }
}

bool WindowPlayer::playWord(const QString &word)
{
    const bool shift = word.startsWith(QLatin1String("shift-"));
    const bool held = word.startsWith(QLatin1String("held-"));
    // The prefixes are 6 and 5 characters long, so "shift-r" looks up "r". They work for keys
    // only: "held-hint" matches no branch and is unknown.
    if (const auto key = Keys.find(word.mid(shift ? 6 : held ? 5 : 0)); key != Keys.end()) {
        if (held)
            holdKey(*key);
        else
            QTest::keyClick(m_window.windowHandle(), *key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (word == QLatin1String("keypad-enter")) {
        QTest::keyClick(m_window.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    } else if (word.startsWith(QLatin1String("point:"))) {
        // "point:3,9" leaves "3,9" after the 6 characters, so column 3 and row 9.
        pointAt(word.mid(6).section(u',', 0, 0).toInt(), word.mid(6).section(u',', 1).toInt());
    } else if (word.startsWith(QLatin1String("at:"))) {
        moveTo({word.mid(3).section(u',', 0, 0).toDouble(), word.mid(3).section(u',', 1).toDouble()});
    } else if (word == QLatin1String("click")) {
        click();
    } else if (word == QLatin1String("tick")) {
        tick();
    } else if (const auto action = Actions.find(word); action != Actions.end()) {
        trigger(*action);
    } else {
        return false;
    }
    return true;
}

void WindowPlayer::holdKey(Qt::Key key)
{
    QWindow *window = m_window.windowHandle();
    // A key without an ASCII character is sent with empty text.
    const QString text = QTest::keyToAscii(key) ? QString(QChar(QTest::keyToAscii(key))) : QString();
    QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
    for (int i = 0; i < 2; ++i) {
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
}

void WindowPlayer::moveTo(QPointF at)
{
    sendMouse(SurfaceOf(m_window), QEvent::MouseMove, at);
    // A move off the board is sent but not remembered, so a later click still lands on the last
    // place on the board.
    if (QRectF(SurfaceOf(m_window)->rect()).contains(at))
        m_pointer = at;
}

void WindowPlayer::pointAt(int col, int row)
{
    moveTo(CellCentre(col, row));
}

void WindowPlayer::click()
{
    QWidget *surface = SurfaceOf(m_window);
    sendMouse(surface, QEvent::MouseButtonPress, m_pointer);
    sendMouse(surface, QEvent::MouseButtonRelease, m_pointer);
}

void WindowPlayer::trigger(const char *action)
{
    m_window.findChild<QAction *>(QLatin1String(action))->trigger();
}

void WindowPlayer::holdTicks()
{
    // Blocking the signals leaves the timer running, so isActive() still tells tick whether the
    // window wants the animation.
    TimerOf(m_window)->blockSignals(true);
}

void WindowPlayer::tick()
{
    QTimer *timer = TimerOf(m_window);
    if (!timer->isActive())
        return;
    // Lets this one timeout through even after holdTicks, then puts back whatever state was found.
    const bool held = timer->blockSignals(false);
    // The id is read at each tick because a restarted timer gets a new one, and QTimer ignores an
    // event with another id.
    QTimerEvent timeout(timer->timerId());
    QCoreApplication::sendEvent(timer, &timeout);
    timer->blockSignals(held);
}

} // namespace Marbellan::Testing
