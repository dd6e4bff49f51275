#pragma once

#include <QPointF>
#include <QtCore/qnamespace.h>
#include <QString>

#include <functional>

class QWidget;

namespace Marbellan::Testing {

// Plays a script on the main window as a player would. Words apart by spaces;
// "word*n" plays a word n times.
//   left right up down space enter home end pgup pgdn tab backtab h r c s f1 x
//   b g w j 1 2 3 4 5 6 7 8 9   (and shift-r, shift-c: the next row and column)
//       a key click through the window, so it reaches the widget with the focus
//       as a key of the window system does; "shift-" before a key holds Shift;
//       "held-" before one holds it down: a press, two auto-repeated presses
//       (each after an auto-repeated release, as X11 sends them), a release
//   keypad-enter   Enter on the keypad
//   point:col,row  the pointer moves to the centre of that cell (40*col+20, 40*row+20)
//   at:x,y         the pointer moves to surface pixel (x, y), which may lie off the board
//   click          a left press and release on the surface, with no move first: at
//                  the pointer's last place on the board, its centre before any
//   tick           one timeout of Timer1 while it runs, as its event loop delivers it
//   hint new-game load exit high-scores about
//                  that menu entry, triggered as a player chooses it
// After each word played, afterEach(word) runs; an unknown word fails the test.
class WindowPlayer
{
public:
    explicit WindowPlayer(QWidget &window) : m_window(window) {}

    void play(const QString &script, const std::function<void(const QString &word)> &afterEach = {});

    // Single words, for a test that builds its own steps.
    void moveTo(QPointF at);
    void pointAt(int col, int row);
    void click();
    void trigger(const char *action);
    // From now on Timer1's own timeouts do not reach the window, so pictures
    // stay put between two looks; only tick words step the animation.
    void holdTicks();
    void tick();

private:
    bool playWord(const QString &word);
    void holdKey(Qt::Key key);

    QWidget &m_window;
    QPointF m_pointer{300, 200};
};

} // namespace Marbellan::Testing
