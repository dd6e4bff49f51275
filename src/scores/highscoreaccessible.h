#pragma once

class QString;
class QWidget;

namespace Marbellan {

class HighScoreWindow;

// Installs, once, what assistive technology reads of the high-score window's
// rows (a list of ten items, each its place, name and score) and of its notice
// of a reset (a notification).
void InstallHighScoreAccessibility();

// The object name of the window's notice of a reset.
inline constexpr char ResetNoticeName[] = "ResetNotice";

// Tells assistive technology that row k of the list in rows has a new text.
void TellRowChanged(QWidget *rows, int k);

// What a screen reader says of row k of window, as its labels show it.
QString HighScoreRowText(const HighScoreWindow &window, int k);

} // namespace Marbellan
