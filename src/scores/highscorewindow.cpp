#include "highscorewindow.h"

#include "contrast.h"
#include "dialogfont.h"
#include "highscoreaccessible.h"
#include "highscoretable.h"
#include "prompts.h"
#include "screenplace.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace Marbellan {

// The window is laid out in twips, 15 to a pixel at 96 dots per inch.
static constexpr int pixels(int twips)
{
    return (2 * twips + 15) / 30;
}

static QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

static constexpr int RowCount = HighScoreTable::SlotCount;
static constexpr int RowLeftName = 120;
static constexpr int RowLeftScore = 1920;
static constexpr int NameWidth = 1575;
static constexpr int ScoreWidth = 1455;
static constexpr int RowHeight = 300;
static constexpr int RowPitch = 360;
static constexpr QPoint ScreenPlace {384, 218};
static constexpr QSize ClientSize {251, 341};

static int rowTop(int r)
{
    return 120 + RowPitch * r;
}

static QFrame *frame(QWidget *parent, const char *name, const QRect &geometry)
{
    // A plain etched frame: a group box would shade its inside and show the name box's edges.
    auto *box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    box->setGeometry(geometry);
    return box;
}

static QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *text = new QLabel(parent);
    text->setObjectName(name);
    text->setGeometry(geometry);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    // Names and scores are shown as stored, never as markup.
    text->setTextFormat(Qt::PlainText);
    return text;
}

static QPushButton *button(QWidget *parent, const char *name, const QString &caption,
                           const QRect &geometry)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(QLatin1String(name));
    push->setGeometry(geometry);
    push->setAutoDefault(false);
    push->setDefault(false);
    return push;
}

// The ordinary resizable border: no control follows a resize, they keep their
// places. The lines some window managers draw below the buttons are their grips.
HighScoreWindow::HighScoreWindow(HighScoreTable &table, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_table(table)
{
    setObjectName(QStringLiteral("frmHigh"));
    setWindowTitle(tr("High Score Table"));
    QPalette buttonFace = palette();
    const QColor face = buttonFace.color(QPalette::Button);
    buttonFace.setColor(QPalette::Window, face);
    // Window text is made for the window's colour; where it does not read on the
    // button face, the text made for that does.
    const QColor text = ReadableColor(buttonFace.color(QPalette::WindowText),
                                      buttonFace.color(QPalette::ButtonText), face);
    buttonFace.setColor(QPalette::WindowText, text);
    setPalette(buttonFace);

    createHeadings();
    createRows();
    createNameBox();
    createButtons();
    setTabOrder(m_NewName, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdReset);
    m_cmdOK->setFocus();

    // The fixed place is taken on the owner's screen, so it stays beside the game.
    const QScreen *screen = owner ? owner->screen() : QWidget::screen();
    if (screen)
        placeWithin(screen->geometry().topLeft(), screen->availableGeometry());
    else
        placeWithin(QPoint(), QRect());
    Load();
    describeRows();
}

void HighScoreWindow::placeWithin(const QPoint &screenOrigin, const QRect &available)
{
    setGeometry(PlaceWithin(QRect(screenOrigin + ScreenPlace, ClientSize), available, FrameMargins(this)));
}

void HighScoreWindow::createHeadings()
{
    const QFont heading = DialogFont(12, QFont::Bold);
    m_Frame2 = frame(this, "Frame2", twipsRect(120, 120, 3495, 495));
    m_Label1 = label(m_Frame2, QStringLiteral("Label1"), twipsRect(120, 120, NameWidth, RowHeight), heading);
    m_Label1->setText(tr("Name"));
    m_Label2 = label(m_Frame2, QStringLiteral("Label2"), twipsRect(1920, 120, ScoreWidth, RowHeight), heading);
    m_Label2->setText(tr("Score"));
    FitTextsToBoxes({m_Label1, m_Label2});
}

void HighScoreWindow::createRows()
{
    const QFont row = DialogFont(9.75);
    m_Frame1 = frame(this, "Frame1", twipsRect(120, 640, 3495, 3735));
    ShowRowsAsList(m_Frame1, this);
    for (int i = 0; i < RowCount; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        m_HSName[i] = label(m_Frame1, QStringLiteral("HSName") + index,
                            twipsRect(RowLeftName, rowTop(i), NameWidth, RowHeight), row);
        m_Score[i] = label(m_Frame1, QStringLiteral("Score") + index,
                           twipsRect(RowLeftScore, rowTop(i), ScoreWidth, RowHeight), row);
    }
}

void HighScoreWindow::createNameBox()
{
    // Borderless on the window's own colour, so over a row it takes the place of the name.
    m_NewName = new QLineEdit(m_Frame1);
    m_NewName->setObjectName(QStringLiteral("NewName"));
    m_NewName->setAccessibleName(tr("Name"));
    m_NewName->setGeometry(twipsRect(960, 1920, NameWidth, RowHeight));
    m_NewName->setFrame(false);
    m_NewName->setAlignment(Qt::AlignCenter);
    m_NewName->setFont(DialogFont(9.75));
    m_NewName->setMaxLength(std::numeric_limits<int>::max());
    QPalette face = m_NewName->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    const QColor text = ReadableColor(face.color(QPalette::Text), face.color(QPalette::ButtonText),
                                      face.color(QPalette::Button));
    face.setColor(QPalette::Text, text);
    m_NewName->setPalette(face);
    m_NewName->hide();
}

void HighScoreWindow::createButtons()
{
    m_cmdOK = button(this, "cmdOK", tr("OK"), twipsRect(480, 4560, 1215, 495));
    //: Puts the ten default entries back; the button is small.
    m_cmdReset = button(this, "cmdReset", tr("Reset Scores"), twipsRect(2040, 4560, 1215, 495));
    FitTextsToBoxes({m_cmdOK, m_cmdReset});
    connect(m_cmdOK, &QPushButton::clicked, this, &HighScoreWindow::cmdOKClick);
    connect(m_cmdReset, &QPushButton::clicked, this, &HighScoreWindow::cmdResetClick);

    m_resetNotice = new QWidget(this);
    ShowAsNotification(m_resetNotice);
    m_resetNotice->setObjectName(QLatin1String(ResetNoticeName));
    m_resetNotice->setAccessibleName(tr("The high-score table is back to its ten default entries."));
    m_resetNotice->setGeometry(0, 0, 0, 0);
    m_resetNotice->hide();
}

void HighScoreWindow::prepareNewEntry(int k, Prompts &prompts)
{
    m_newEntry = k;
    m_prompts = &prompts;
    m_NewName->move(pixels(RowLeftName), pixels(rowTop(k - 1)));
    m_NewName->clear();
    // What a screen reader says when the box takes the focus: the row is only seen,
    // and Enter presses nothing here.
    m_NewName->setAccessibleDescription(
        tr("Place %1, score %2: type your name, then press Tab and Space for OK.")
            .arg(k)
            .arg(m_table.ReadSlot(k).score));
    m_NewName->show();
    m_NewName->raise();
    m_NewName->setFocus();
    // The prompt comes first; the rows stay readable in their list.
    setAccessibleDescription(QString());
}

void HighScoreWindow::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc and press a default button on Enter.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// All ten rows from one read, so they never mix the table before and after
// another instance's change.
void HighScoreWindow::Load()
{
    const QList<HighScoreSlot> table = m_table.ReadTable();
    for (int k = 1; k <= RowCount; ++k)
        showSlot(k, table[k - 1]);
}

// A screen reader speaks a dialog's description as it opens, and again before
// anything it tells inside: the table, when the window is opened to look at it.
void HighScoreWindow::describeRows()
{
    QStringList rows;
    for (int k = 1; k <= RowCount; ++k)
        rows.append(HighScoreRowText(*this, k));
    setAccessibleDescription(rows.join(u' '));
}

// A box shows the middle of a text too wide for it, at its smallest font a few
// dozen characters: a text kept by hand that is far longer is given as its middle
// alone, as many characters cut off each side, so laying it out costs only what
// can be seen (ends of unlike widths move the middle by their difference).
static QString shownPart(const QString &text)
{
    constexpr qsizetype Shown = 1000;
    if (text.size() <= Shown)
        return text;
    const qsizetype shown = Shown + (text.size() - Shown) % 2;
    qsizetype from = (text.size() - shown) / 2;
    // A character of two halves is kept whole or dropped whole.
    const qsizetype to = from + shown + (text[from + shown].isLowSurrogate() ? 1 : 0);
    from += text[from].isLowSurrogate() ? 1 : 0;
    return text.sliced(from, to - from);
}

void HighScoreWindow::showSlot(int k, const HighScoreSlot &slot)
{
    m_HSName[k - 1]->setText(shownPart(slot.name));
    m_Score[k - 1]->setText(shownPart(slot.score));
    // Each on its own: one long name shrinks only itself.
    FitTextsToBoxes({m_HSName[k - 1]});
    FitTextsToBoxes({m_Score[k - 1]});
    TellRowChanged(m_Frame1, k);
}

void HighScoreWindow::cmdOKClick()
{
    if (m_NewName->isVisibleTo(this)) {
        // A refusal has been reported by the store; a lost entry is told here.
        if (m_table.NameNewEntry(m_newEntry, m_NewName->text()) == Naming::EntryGone) {
            m_prompts->messageBox(this, tr("Your score has left the high-score table meanwhile, "
                                     "so your name was not stored."));
        }
    }
    accept();
}

// One change of the store, then every row shows what the store now holds, so a
// refused reset leaves the old entries in view; the name box stays.
void HighScoreWindow::cmdResetClick()
{
    const bool reset = m_table.ResetTable();
    Load();
    // The rows are read in their list from now on; the news comes first.
    setAccessibleDescription(QString());
    if (reset)
        tellReset();
}

// Shown anew at each reset, so a screen reader tells it each time; it has no
// size, so nothing shows on the screen.
void HighScoreWindow::tellReset()
{
    m_resetNotice->hide();
    m_resetNotice->show();
}

static void runModal(HighScoreWindow *window)
{
    // exec() deletes it on return, and copes with the owner going first.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

void ShowHighScores(QWidget *owner, HighScoreTable &table)
{
    runModal(new HighScoreWindow(table, owner));
}

void ShowNewHighScore(QWidget *owner, HighScoreTable &table, int k, Prompts &prompts)
{
    auto *window = new HighScoreWindow(table, owner);
    if (k >= 1 && k <= HighScoreTable::SlotCount)
        window->prepareNewEntry(k, prompts);
    runModal(window);
}

} // namespace Marbellan
