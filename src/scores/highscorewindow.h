#pragma once

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Marbellan {

class HighScoreTable;
class Prompts;
struct HighScoreSlot;

// Opens the window modally over owner and returns once it has closed and is gone.
void ShowHighScores(QWidget *owner, HighScoreTable &table);
// As ShowHighScores, with the name box over row k - 1; OK gives the name to the
// entry the table made at slot k, and tells the player through prompts when that
// entry has left the table. A k outside 1 to 10 (AddHighScore's NoSlot) opens
// the window for viewing.
void ShowNewHighScore(QWidget *owner, HighScoreTable &table, int k, Prompts &prompts);

// frmHigh: the ten slots, a name box for a new entry, OK and Reset Scores.
// Neither button is a default or cancel button: Enter and Esc press nothing.
class HighScoreWindow : public QDialog
{
    Q_OBJECT

public:
    // Builds the controls and shows the table as stored; the name box is hidden.
    HighScoreWindow(HighScoreTable &table, QWidget *owner);

    // Puts the window at its place on the screen whose top-left corner is
    // screenOrigin, or as near it as keeps it wholly within available.
    void placeWithin(const QPoint &screenOrigin, const QRect &available);

    // Puts an empty name box over row k - 1 with the focus in it; 1 <= k <= 10.
    // OK then names slot k's entry, or tells the player through prompts that it
    // has left the table meanwhile.
    void prepareNewEntry(int k, Prompts &prompts);

    QFrame *Frame1() const { return m_Frame1; }
    QFrame *Frame2() const { return m_Frame2; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QLabel *HSName(int i) const { return m_HSName.at(i); }
    QLabel *Score(int i) const { return m_Score.at(i); }
    QLineEdit *NewName() const { return m_NewName; }
    QPushButton *cmdOK() const { return m_cmdOK; }
    QPushButton *cmdReset() const { return m_cmdReset; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createHeadings();
    void createRows();
    void createNameBox();
    void createButtons();
    void Load();
    void showSlot(int k, const HighScoreSlot &slot);
    void describeRows();
    void tellReset();
    void cmdOKClick();
    void cmdResetClick();

    HighScoreTable &m_table;
    // Set with the name box.
    Prompts *m_prompts = nullptr;
    int m_newEntry = 0;
    QFrame *m_Frame1 = nullptr;
    QFrame *m_Frame2 = nullptr;
    QLabel *m_Label1 = nullptr;
    QLabel *m_Label2 = nullptr;
    std::array<QLabel *, 10> m_HSName {};
    std::array<QLabel *, 10> m_Score {};
    QLineEdit *m_NewName = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdReset = nullptr;
    // What a screen reader tells after a reset.
    QWidget *m_resetNotice = nullptr;
};

} // namespace Marbellan
