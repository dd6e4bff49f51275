#pragma once

class QFrame;
class QString;
class QWidget;

namespace Marbellan {

class HighScoreWindow;

// What assistive technology reads of window's rows, which the frame rows holds:
// a list of ten items, each its place, name and score. Called before anything
// asks for the frame's interface, as is ShowAsNotification.
void ShowRowsAsList(QFrame *rows, HighScoreWindow *window);
// What assistive technology reads of the window's notice of a reset: a
// notification, told each time it is shown.
void ShowAsNotification(QWidget *notice);

// The object name of the window's notice of a reset.
inline constexpr char ResetNoticeName[] = "ResetNotice";

// Tells assistive technology that row k of the list in rows has a new text.
void TellRowChanged(QWidget *rows, int k);

// What a screen reader says of row k of window, as its labels show it.
QString HighScoreRowText(const HighScoreWindow &window, int k);

} // namespace Marbellan
