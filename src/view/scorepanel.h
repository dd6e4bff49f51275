#pragma once

#include <QLabel>

namespace Marbellan {

// The score panel's object name, by which the status bar's panel is found.
inline constexpr const char *ScorePanelName = "lblScore";

// The status bar's second panel: it shows the score as a number, and assistive
// technology reads it as a value and in its name ("Score: 459").
class ScorePanel : public QLabel
{
    Q_OBJECT

public:
    explicit ScorePanel(QWidget *parent = nullptr);

    // Shows score; while assistive technology listens, it is told the change.
    void showScore(int score);
};

} // namespace Marbellan
