// How every window reads on light and dark palettes, with the system font at
// several sizes; ctest runs it at scale 1, 1.5 and 2 (QT_SCALE_FACTOR).
#include "aboutbox.h"
#include "assetresources.h"
#include "contrast.h"
#include "dialogfont.h"
#include "fakesystem.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "program.h"
#include "prompts.h"
#include "screenplace.h"
#include "themesheet.h"
#include "windowfixture.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Opens the game's windows on a Fixture, then reads their pixels for contrast or measures their
// texts against their boxes, and checks placement, scale factors and colour choice on plain
// values. withWindow() is the hub: it builds one window, gathers its text controls in an
// OpenWindow and hands that to a callback, which passes them through TextArea() to ReadArea() or
// Misfit(). Palette and font belong to the whole application, so a test sets them before it builds
// a window, and cleanup() puts them back afterwards.
enum class Look { Light, Dark };
// withWindow() switches on these without a default: a value added here needs a case there, or
// open.window is still null when the code after the switch shows it.
enum class Shown { Main, HighScores, NewHighScore, About, Message };

// The two tests over all windows build their rows from this table, so an entry added here gets a
// light and a dark row in textsRead() and, unless it is the message box, three font sizes in
// textsFit(). The strings appear only in row names.
constexpr std::pair<const char *, Shown> EveryWindow[] = {{"main window", Shown::Main},
                                                          {"high scores", Shown::HighScores},
                                                          {"new high score", Shown::NewHighScore},
                                                          {"About box", Shown::About},
                                                          {"message box", Shown::Message}};

// A dark palette as desktops ship them: light text on dark greys, buttons a shade
// apart from the window, a light blue for links.
// Judged here on its own, not by the program's constant: small text reads from 4.5 to 1.
constexpr double Readable = 4.5;

QPalette DarkPalette()
{
    QPalette p;
    // Without a colour group, setColor() fills the active, inactive and disabled groups alike, so
    // a window that lacks the focus is drawn in the same colours.
    const auto set = [&p](QPalette::ColorRole role, QColor color) { p.setColor(role, color); };
    set(QPalette::Window, QColor(53, 53, 53));
    set(QPalette::WindowText, QColor(238, 238, 236));
    set(QPalette::Base, QColor(45, 45, 45));
    set(QPalette::AlternateBase, QColor(60, 60, 60));
    set(QPalette::Text, QColor(238, 238, 236));
    set(QPalette::Button, QColor(66, 66, 66));
    set(QPalette::ButtonText, QColor(238, 238, 236));
    set(QPalette::BrightText, Qt::white);
    set(QPalette::Light, QColor(90, 90, 90));
    set(QPalette::Midlight, QColor(75, 75, 75));
    set(QPalette::Mid, QColor(44, 44, 44));
    set(QPalette::Dark, QColor(30, 30, 30));
    set(QPalette::Shadow, Qt::black);
    set(QPalette::Highlight, QColor(53, 132, 228));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, QColor(138, 180, 248));
    set(QPalette::ToolTipBase, QColor(53, 53, 53));
    set(QPalette::ToolTipText, QColor(238, 238, 236));
    set(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

// One window of the game, open and drawn, with the controls that show its texts.
struct OpenWindow
{
    // Set only for windows made with new in withWindow(); the main window belongs to the Fixture
    // and the message box to its modal call. The OpenWindow is declared after the Fixture there,
    // so the owned window is destroyed before the scores and main window it was built on.
    std::unique_ptr<QWidget> owned;
    // Not owning, and null until a window is there; the message box case relies on that to tell
    // whether its callback got as far as the box.
    QWidget *window = nullptr;
    // What textsRead() looks at in the pixels. It is filled for the message box too, where fixed
    // stays empty.
    QList<QWidget *> texts;
    // Labels and buttons of fixed size.
    QList<QWidget *> fixed;
};

// Gives 24 controls: two captions, ten rows of name and score, two buttons. The entry field
// NewName() is left out, because TextArea() and TextOf() can handle push buttons and labels only.
QList<QWidget *> HighScoreTexts(HighScoreWindow &w)
{
    QList<QWidget *> texts{w.Label1(), w.Label2()};
    for (int i = 0; i < 10; ++i)
        texts << w.HSName(i) << w.Score(i);
    return texts << w.cmdOK() << w.cmdReset();
}

// Finds the controls by object name. findChild() returns null for a name that matches nothing, and
// the callers use the pointers unchecked, so a control renamed in AboutBox has to be renamed here
// as well.
QList<QWidget *> AboutTexts(AboutBox &box)
{
    QList<QWidget *> texts;
    for (const char *name : {"lblTitle", "lblVersion", "lblNotice", "Label2", "lblDisclaimer", "cmdOK", "cmdSysInfo"})
        texts << box.findChild<QWidget *>(QLatin1String(name));
    return texts;
}

// The board's own pixels are the theme's; what is read here is the menu bar and
// the score panels, the latter holding the widest score a game can reach.
QList<QWidget *> PanelTexts(MainWindow &window)
{
    // The order matters: withWindow() writes the widest score into the last label of this list.
    QList<QWidget *> panels;
    for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
        panels << label;
    return panels;
}

// Where a control lays out its text, in its own coordinates.
QRectF TextArea(const QWidget *control)
{
    // The style is asked for the contents rectangle, so the button's frame and padding do not
    // count as room for text. initFrom() supplies the button's size and state, which that answer
    // depends on.
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // Anything that is not a push button has to be a label, since the result of the cast is used
    // without a check.
    const auto *label = qobject_cast<const QLabel *>(control);
    QRectF area = label->contentsRect();
    // A framed label keeps half an x of space on the side its text is aligned to.
    if (label->frameWidth() > 0 && label->indent() < 0) {
        // Whole-number division, so an x 7 pixels wide costs 3. A centred label loses nothing, as
        // neither branch below applies to it.
        const int indent = QFontMetrics(label->font()).horizontalAdvance(u'x') / 2;
        if (label->alignment() & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (label->alignment() & Qt::AlignRight)
            area.setRight(area.right() - indent);
    }
    return area;
}

// Takes the same two kinds of control as TextArea(). The text comes back raw, with the & of a
// shortcut still in it.
QString TextOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return qobject_cast<const QLabel *>(control)->text();
}

// Empty when the text fits its area whole, else what does not fit.
QString Misfit(const QWidget *control)
{
    const QRectF area = TextArea(control);
    // Measured in fractions of a pixel, so that at fractional sizes a text is not rounded into
    // fitting.
    const QFontMetricsF metrics(control->font());
    const QString text = TextOf(control);
    const auto *label = qobject_cast<const QLabel *>(control);
    // False for a button, whose cast above gives null.
    const bool wraps = label && label->wordWrap();
    // A wrapping label is given its own width and a height of a million, so only the width breaks
    // lines and the height comes out as whatever the text needs. On a single line,
    // TextShowMnemonic leaves the & of a shortcut out of the width, as it is not drawn.
    const QSizeF needed = wraps ? metrics.boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::TextWordWrap, text).size()
                                : metrics.size(Qt::TextShowMnemonic, text);
    // At least one line height is required even of an empty text, so an empty control in a box too
    // low for its font is reported too.
    if (needed.width() <= area.width() && std::max(needed.height(), metrics.height()) <= area.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6 at %7 pt")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height())
        .arg(control->font().pointSizeF());
}

// The best contrast between the most common colour of the area (what is behind
// the text) and the pixels that stand out from it, with how many stand out at
// least readably.
struct Reading
{
    // A colour against itself gives 1, the lowest ratio there is, so an area of a single colour
    // keeps this value and counts as unreadable.
    double best = 1;
    // Counts pixels, not colours: one readable colour found on 40 pixels adds 40.
    int readablePixels = 0;
};

// Two passes: the first counts pixels by colour and takes the most common as the background, the
// second compares each colour with it. In an area of 1000 pixels with 900 of dark grey and 40 of
// light text, the grey is the background, and the 40 count as readable along with those edge
// pixels that still reach 4.5. The area must lie inside the image; an empty one yields the default
// Reading, which fails the callers' checks.
Reading ReadArea(const QImage &shot, const QRect &area)
{
    // Keyed by colour, so the contrast is worked out once for each distinct colour rather than for
    // each pixel.
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    // Below any possible count, so the first entry is always taken. Between equal counts the one
    // met first in the hash's order stays.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    Reading reading;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ContrastRatio(QColor(it.key()), QColor(background));
        reading.best = std::max(reading.best, contrast);
        if (contrast >= Readable)
            reading.readablePixels += it.value();
    }
    return reading;
}

// Scales from the widget's units to the pixels of the grab and rounds outwards, so no partly
// covered pixel is lost. At ratio 1.5 an area at 10.5, 4 of 20 x 9 becomes 15.75, 6 of 30 x 13.5,
// and the result is 15, 6 of 31 x 14.
QRect DeviceRect(const QRectF &logical, qreal ratio)
{
    const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
    return device.toAlignedRect();
}

// Runs act on the message box the next modal loop opens, then closes it.
void WhenMessageBoxOpens(std::function<void(QMessageBox *)> act)
{
    // Call this before the call that opens the box, since that one blocks until the box closes;
    // the timer fires inside its event loop. The timer has no parent and goes on polling until a
    // message box turns up. Whatever act captures by reference must live until then.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No modal widget, a modal widget of another kind or a box not yet shown all mean waiting
        // for the next tick.
        if (!box || !box->isVisible())
            return;
        // Stopped before act runs, because act may wait in an event loop of its own, where another
        // tick would start it a second time on the same box.
        poll->stop();
        // Deleted later and not at once, as this code is running inside the timer's own signal.
        poll->deleteLater();
        act(box);
        // Reached even when a check inside act fails, since QVERIFY and QCOMPARE merely return
        // from act. Without it the modal loop would not end and the test would hang.
        box->done(0);
    });
    poll->start(10);
}

} // namespace

// Qt Test keeps column values in its own type-erased store, so an enum used in addColumn() and
// QFETCH has to be known to the meta-type system. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Shown)

class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, cleanup()
    // after every row of every test, and a slot ending in _data fills the rows for the slot named
    // without that ending.
    void initTestCase();
    void cleanup();
    void textsRead_data();
    void textsRead();
    void textsFit_data();
    void textsFit();
    void longNameShrinksOnlyItsRow();
    void fitTextsToBoxes_data();
    void fitTextsToBoxes();
    void shrinkingEndsAtTheFloor_data();
    void shrinkingEndsAtTheFloor();
    void messageBoxHoldsItsTitle_data();
    void messageBoxHoldsItsTitle();
    void placeWithin_data();
    void placeWithin();
    void mainWindowStaysOnScreen_data();
    void mainWindowStaysOnScreen();
    void mainWindowKeepsItsPlaceOnAbsurdAreas_data();
    void mainWindowKeepsItsPlaceOnAbsurdAreas();
    void scaleFactors_data();
    void scaleFactors();
    void highScoreWindowStaysOnScreen_data();
    void highScoreWindowStaysOnScreen();
    void highScoreTextsReadOnLightButtons();
    void windowIconHasSixteenColours();
    void aboutColoursKeepWhereTheyRead_data();
    void aboutColoursKeepWhereTheyRead();
    void readableColor_data();
    void readableColor();

private:
    // Opens the window and calls check with it shown; the message box only lives
    // inside its modal loop.
    void withWindow(Shown shown, const std::function<void(OpenWindow &)> &check);

    // The palette the application started with, whatever it is; the rows called light run on it
    // unchanged.
    QPalette m_light;
    QFont m_systemFont;
};

void TestLooks::initTestCase()
{
    // Taken before any test or _data slot runs, so aboutColoursKeepWhereTheyRead_data() can
    // already build its rows on m_light.
    m_light = QApplication::palette();
    m_systemFont = QApplication::font();
}

void TestLooks::cleanup()
{
    // Runs after failed rows too, so a test that returns early from a QVERIFY does not leave its
    // dark palette or large font to the next one.
    QApplication::setPalette(m_light);
    QApplication::setFont(m_systemFont);
}

// The window is built in here, so palette and font must be set before the call. The OpenWindow and
// all it points to end with this function, and check must not keep any of it. A failed check
// inside check returns from check alone, but Qt Test still counts the row as failed.
void TestLooks::withWindow(Shown shown, const std::function<void(OpenWindow &)> &check)
{
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    f.window.Load();
    OpenWindow open;
    switch (shown) {
    case Shown::Main: {
        open.window = &f.window;
        open.fixed = PanelTexts(f.window);
        // Written after Load(), so nothing Load() puts into the panels can replace it. last()
        // needs a list that is not empty, so the status bar must hold at least one label.
        qobject_cast<QLabel *>(open.fixed.last())->setText(QStringLiteral("22904"));
        open.texts = open.fixed;
        break;
    }
    case Shown::HighScores:
    case Shown::NewHighScore: {
        auto *window = new HighScoreWindow(f.scores, &f.window);
        open.owned.reset(window);
        if (shown == Shown::NewHighScore) {
            window->prepareNewEntry(3, f.prompts);
            window->NewName()->setText(QStringLiteral("Zoe"));
            // With nothing selected, the field is drawn in its plain text colours and not in the
            // highlight pair.
            window->NewName()->deselect();
        }
        open.window = window;
        open.fixed = HighScoreTexts(*window);
        open.texts = open.fixed;
        break;
    }
    case Shown::About: {
        // Static because the box outlives this case: check runs after the switch, when a local of
        // the case would already be gone. All rows that open this window share the one object.
        static FakeSystem system;
        auto *box = new AboutBox(system.services(), &f.window);
        open.owned.reset(box);
        open.window = box;
        open.fixed = AboutTexts(*box);
        open.texts = open.fixed;
        break;
    }
    case Shown::Message: {
        QtPrompts prompts;
        // The box exists only while messageBox() runs, so the work is queued first and check is
        // called from inside the modal loop. That is why this case returns instead of going on to
        // the show() below.
        WhenMessageBoxOpens([&](QMessageBox *box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            open.window = box;
            // qt_msgbox_label is the object name Qt itself gives to the label holding the box's
            // text.
            open.texts = {box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), box->button(QMessageBox::Ok)};
            check(open);
        });
        prompts.messageBox(&f.window, QStringLiteral("No more moves !"), QStringLiteral("Game Over"));
        // Fails the row if the box closed before the callback reached it. Only the pointer is
        // tested, as the box itself may be gone by now.
        QVERIFY(open.window);
        return;
    }
    }
    // Layout and style settle when a window is shown, so the controls have their final places only
    // once it is exposed.
    open.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window));
    check(open);
}

void TestLooks::textsRead_data()
{
    // Five windows in two looks make ten rows. Values are streamed in the order in which the
    // columns are added, and with the same types.
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<Look>("look");
    for (const auto &[name, shown] : EveryWindow) {
        QTest::addRow("%s, light", name) << shown << Look::Light;
        QTest::addRow("%s, dark", name) << shown << Look::Dark;
    }
}

void TestLooks::textsRead()
{
    QFETCH(Shown, shown);
    QFETCH(Look, look);
    // Set before withWindow(), so the window picks its colours under this palette from the start.
    // A light row needs nothing, as cleanup() has restored the first palette.
    if (look == Look::Dark)
        QApplication::setPalette(DarkPalette());
    withWindow(shown, [](OpenWindow &open) {
        // Without an alpha channel, each pixel is the plain colour that ReadArea() compares.
        const QImage shot = open.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shot.devicePixelRatio();
        // The areas below are scaled by this ratio; if the grab had another one than the window,
        // they would miss the texts.
        QCOMPARE(ratio, open.window->devicePixelRatioF());
        QList<std::pair<QString, QRectF>> areas;
        for (QWidget *control : open.texts) {
            // TextArea() answers in the control's own coordinates, while the shot starts at the
            // window's corner.
            const QRectF area = TextArea(control).translated(control->mapTo(open.window, QPoint(0, 0)));
            areas.append({control->objectName() + " \"" + TextOf(control) + '"', area});
        }
        if (auto *main = qobject_cast<MainWindow *>(open.window)) {
            // Menu titles are not widgets, so their rectangles come from the menu bar. They are
            // used as window coordinates, which holds while the bar sits in the window's top left
            // corner. Two units come off each side, to keep the edges of the item out of the
            // colour count.
            for (QAction *menu : main->menuBar()->actions())
                areas.append({menu->text(), QRectF(main->menuBar()->actionGeometry(menu)).adjusted(2, 2, -2, -2)});
        }
        for (const auto &[what, area] : areas) {
            // DeviceRect() rounds outwards and may pass the edge of the shot, hence the
            // intersection. The number of pixels asked for grows with the area of a pixel: 4 at
            // scale 1, 9 at 1.5 and 16 at 2.
            const Reading reading = ReadArea(shot, DeviceRect(area, ratio).intersected(shot.rect()));
            // A few pixels of full contrast at least: the strokes of the text itself.
            QVERIFY2(reading.best >= Readable && reading.readablePixels >= 4 * ratio * ratio,
                     qPrintable(QStringLiteral("%1: contrast %2 (%3 pixels readable)")
                                    .arg(what)
                                    .arg(reading.best, 0, 'f', 2)
                                    .arg(reading.readablePixels)));
        }
    });
}

void TestLooks::textsFit_data()
{
    // Four windows at three sizes make twelve rows.
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<qreal>("systemPoints");
    for (const auto &[name, shown] : EveryWindow) {
        // A message box takes the size its texts need.
        if (shown == Shown::Message)
            continue;
        for (qreal points : {9.0, 11.0, 14.0})
            QTest::addRow("%s, system font %g pt", name, points) << shown << points;
    }
}

void TestLooks::textsFit()
{
    QFETCH(Shown, shown);
    QFETCH(qreal, systemPoints);
    // Only the size differs from the starting font; the family stays, so the rows can be compared
    // with each other.
    QFont system = m_systemFont;
    system.setPointSizeF(systemPoints);
    QApplication::setFont(system);
    withWindow(shown, [](OpenWindow &open) {
        const QSize before = open.window->size();
        // Only the controls in fixed are measured. Misfit() is called a second time for the
        // message, which is built only on failure.
        for (QWidget *control : open.fixed)
            QVERIFY2(Misfit(control).isEmpty(), qPrintable(Misfit(control)));
        QCOMPARE(open.window->size(), before);
    });
}

void TestLooks::fitTextsToBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("later");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("atFloor");
    // Every box is too small for the given 9.75 pt.
    const QFontMetricsF given(DialogFont(9.75));
    // The boxes are derived from the metrics of the very font the label will get, so the rows hold
    // for whatever font is installed. Rounding down keeps a box from gaining a fraction: a height
    // of 15.6 counts as 15, and the first box is 12 high.
    const int lineHeight = int(std::floor(given.height()));
    QTest::newRow("an empty box still counts its line height")
        << QString() << QStringList() << false << QSize(100, lineHeight - 3) << false;
    QTest::newRow("300 characters stop at the floor")
        << QString(300, u'x') << QStringList() << false << QSize(105, 20) << true;
    // The 0 on its own would fit at the full size. The box is 80 percent as wide as 22904 and
    // higher than a line, so it is the width of the later text that forces the smaller font.
    QTest::newRow("a later, longer text fits")
        << QStringLiteral("0") << QStringList{QStringLiteral("22904")} << false
        << QSize(int(given.horizontalAdvance(QStringLiteral("22904")) * 0.8), lineHeight + 2) << false;
    const QString warning = QStringLiteral("Warning: this program is protected by copyright law and "
                                           "licensed under the MIT License.");
    const int wrappedHeight = int(given.boundingRect(QRectF(0, 0, 240, 1e6), Qt::TextWordWrap, warning).height());
    // 70 percent of the height the text takes when wrapped at 240, at the given size. A smaller
    // font helps twice here, with lower lines and with more words on each.
    QTest::newRow("a word-wrapped text fits in height")
        << warning << QStringList() << true << QSize(240, int(wrappedHeight * 0.7)) << false;
}

void TestLooks::fitTextsToBoxes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, later);
    QFETCH(bool, wrap);
    QFETCH(QSize, box);
    QFETCH(bool, atFloor);
    QLabel label;
    label.setFont(DialogFont(9.75));
    label.setText(text);
    label.setWordWrap(wrap);
    label.setGeometry(QRect(QPoint(), box));
    // Keyed by the control. A label without an entry is fitted to its present text alone, which is
    // what the rows without later texts try.
    QHash<const QWidget *, QStringList> laterTexts;
    if (!later.isEmpty())
        laterTexts.insert(&label, later);
    // Changes the label's font in place; everything below reads the result from the label.
    FitTextsToBoxes({&label}, laterTexts);
    const qreal points = label.font().pointSizeF();
    QVERIFY2(points < 9.75, qPrintable(QString::number(points)));
    // Here the text does not fit even at the smallest size, so the size is all there is to check.
    // The range allows up to a quarter point above 6; shrinkingEndsAtTheFloor() asks for the exact
    // end.
    if (atFloor) {
        QVERIFY2(points >= 6 && points < 6.25, qPrintable(QString::number(points)));
        return;
    }
    const QFontMetricsF metrics(label.font(), &label);
    // Checked apart from the texts, because the row with an empty text turns on the line height
    // alone.
    QVERIFY(metrics.height() <= box.height());
    // One font has to serve the present text and every later one, so all are measured at the same
    // size.
    for (const QString &shown : QStringList{text} + later) {
        const QSizeF needed = wrap ? metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::TextWordWrap, shown).size()
                                   : metrics.size(0, shown);
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3 at %4 pt")
                                .arg(shown).arg(needed.width()).arg(needed.height()).arg(points)));
    }
}

void TestLooks::shrinkingEndsAtTheFloor_data()
{
    QTest::addColumn<qreal>("given");
    // The dialogs' own sizes and the system sizes the panels take: quarter points
    // counted down from most of them land on the floor exactly.
    for (const qreal given : {8.25, 9.0, 9.75, 11.0, 12.0, 14.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(given))) << given;
    // 9.1 less twelve quarter points is 6.1, and one more step gives 5.85, which is past the
    // floor. Plain counting down would stop at 6.1, so this row demands that the last step be cut
    // short.
    QTest::newRow("a size off the quarter points") << qreal(9.1);
}

// A text no size fits ends at the floor itself, not a step above it.
void TestLooks::shrinkingEndsAtTheFloor()
{
    QFETCH(qreal, given);
    QLabel label;
    label.setFont(DialogFont(given));
    label.setText(QString(300, u'x'));
    // 300 letters on one line are far too wide for 105 pixels at any size tried, while the height
    // leaves room. Only the floor can end the shrinking.
    label.setGeometry(0, 0, 105, 40);
    FitTextsToBoxes({&label});
    QCOMPARE(label.font().pointSizeF(), MinFittedPointSize);
}

void TestLooks::longNameShrinksOnlyItsRow()
{
    Fixture f;
    // Slots count from 1 and rows from 0, so slot 2 shows in HSName(1). The name is stored before
    // the window is built and is there from its first fitting.
    QVERIFY(f.scores.SetSlotName(2, QStringLiteral("Bartholomew Smith")));
    HighScoreWindow window(f.scores, nullptr);
    // Row 0 keeps its short name, so its size is the one that rows 1 and 2 are compared with.
    const qreal rowSize = window.HSName(0)->font().pointSizeF();
    QVERIFY(Misfit(window.HSName(1)).isEmpty());
    QVERIFY(window.HSName(1)->font().pointSizeF() < rowSize);
    QCOMPARE(window.HSName(2)->font().pointSizeF(), rowSize);
    // Shrinking may touch the font only: the box keeps its size, and the rows stay 24 apart.
    QCOMPARE(window.HSName(1)->geometry(), window.HSName(0)->geometry().translated(0, 24));
    // Reset Scores puts "Anon" back, at the rows' own size.
    window.cmdReset()->click();
    QCOMPARE(window.HSName(1)->font().pointSizeF(), rowSize);
}

void TestLooks::messageBoxHoldsItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("game over") << "Game Over" << "No more moves !";
    // With an empty title the box is expected to show the program's name, which the test then
    // measures instead.
    QTest::newRow("program title") << "" << "System Information Is Unavailable At This Time";
    // Where the title alone sets the width, as a long translated title can.
    QTest::newRow("title longer than the text") << "A title far longer than its text, as translations make them" << "Short.";
}

// A title bar shows the window's picture and a few buttons beside the title, in
// the desktop's title face made bold, of 10 to 12 points as desktops ship them:
// the box holds the title at that size, and at 11 points where it is smaller.
void TestLooks::messageBoxHoldsItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    // A font set in pixels reports a point size of -1, which the lower bound of 11 covers as well.
    titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), 11.0));
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Marbellan") : title;
    // The picture and three buttons take some 120 pixels of the bar; no box is
    // wider than the screen.
    int needed = QFontMetrics(titleFont).horizontalAdvance(shownTitle) + 120;
    int width = 0;
    // Runs while messageBox() below is blocking, so width and needed are final when they are
    // compared. If the box never got this far, width is still 0 and the test fails.
    WhenMessageBoxOpens([&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), shownTitle);
        width = box->width();
        // On a narrow screen the demand drops to the width available: a title needing 700 counts
        // as 600 on a screen 600 wide.
        needed = std::min(needed, box->screen()->availableGeometry().width());
    });
    // The call takes the text before the title, the reverse of the columns above.
    QtPrompts().messageBox(nullptr, text, title);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide, needs %2").arg(width).arg(needed)));
}

void TestLooks::placeWithin_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("placed");
    // Ends at x 799 and y 606, counted as the first pixel outside. An area 600 high is thus passed
    // by 6, and the window goes from 158 up to 152.
    const QRect main(199, 158, 600, 448);
    QTest::newRow("fits: stays") << main << QRect(0, 0, 1280, 1024) << QMargins() << QPoint(199, 158);
    QTest::newRow("960 x 600 at scale 2: up by 6")
        << main << QRect(0, 0, 960, 600) << QMargins() << QPoint(199, 152);
    // The title side of the frame does not matter here, but the 4 below add to the 6 sticking out:
    // 158 - 10 = 148.
    QTest::newRow("frame counts") << main << QRect(0, 0, 960, 600) << QMargins(1, 24, 1, 4) << QPoint(199, 148);
    QTest::newRow("narrow: left by what sticks out")
        << main << QRect(0, 0, 700, 1024) << QMargins() << QPoint(100, 158);
    QTest::newRow("panel on the left: right") << main << QRect(250, 0, 1030, 1024) << QMargins() << QPoint(250, 158);
    // When the window cannot fit, its top left corner wins, and the frame's left and top are added
    // to the area's corner: 10 + 2 and 20 + 20.
    QTest::newRow("too small: the area's corner")
        << main << QRect(10, 20, 300, 200) << QMargins(2, 20, 2, 2) << QPoint(12, 40);
    QTest::newRow("second screen: its own area")
        << QRect(1500, 158, 600, 448) << QRect(1280, 0, 1024, 768) << QMargins() << QPoint(1500, 158);
    // What screens report at absurd scale factors: the window stays where it asked.
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    // An empty area is not treated as one that is merely too small: the window keeps its place
    // instead of going to a corner.
    QTest::newRow("empty") << main << QRect() << QMargins(1, 24, 1, 4) << QPoint(199, 158);
    QTest::newRow("upside down") << main << QRect(QPoint(100, 100), QPoint(-100, -100)) << QMargins()
                                 << QPoint(199, 158);
    // From the lowest int to -1 is one more than the largest int, so the width of this area does
    // not fit an int.
    QTest::newRow("scale 0: half the int range wide")
        << main << QRect(QPoint(Min, Min), QPoint(-1, -1)) << QMargins(1, 24, 1, 4) << QPoint(199, 158);
    QTest::newRow("the whole int range") << main << QRect(QPoint(Min, Min), QPoint(Max, Max)) << QMargins()
                                         << QPoint(199, 158);
    // The area is 100 pixels wide. Moved to its corner, a window 600 wide would end beyond the
    // largest int, so it stays where it asked to be.
    QTest::newRow("too small at the end of the range")
        << main << QRect(QPoint(Max - 99, Max - 99), QPoint(Max, Max)) << QMargins(1, 24, 1, 4) << QPoint(199, 158);
    // An area of 1000 x 1000 that holds the window, even this far out: its last fitting place is
    // 1000 - 600 = 400 and 1000 - 448 = 552 from the corner.
    QTest::newRow("at the start of the range: moves in")
        << main << QRect(QPoint(Min, Min), QPoint(Min + 999, Min + 999)) << QMargins()
        << QPoint(Min + 400, Min + 552);
    // Left and right margins of this size already overflow an int when added together, before the
    // window's own width is counted.
    QTest::newRow("a frame as wide as the range")
        << main << QRect(0, 0, 1280, 1024) << QMargins(Max, Max, Max, Max) << QPoint(199, 158);
}

void TestLooks::placeWithin()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, placed);
    const QRect result = PlaceWithin(wanted, available, frame);
    QCOMPARE(result.topLeft(), placed);
    // Placing may move a window but not resize it, not even where it does not fit.
    QCOMPARE(result.size(), wanted.size());
    // In 64 bits, because right minus left over the whole int range is about twice what an int can
    // hold.
    const qint64 width = qint64(available.right()) - available.left() + 1;
    const qint64 height = qint64(available.bottom()) - available.top() + 1;
    // The edges are checked only where window and frame can fit and the area has a size an int can
    // express. For the other rows the expected point above is the whole test.
    if (width <= std::numeric_limits<int>::max() && height <= std::numeric_limits<int>::max()
        && width >= qint64(wanted.width()) + frame.left() + frame.right()
        && height >= qint64(wanted.height()) + frame.top() + frame.bottom()) {
        // QRect::contains() is off near the ends of the int range.
        QVERIFY(qint64(result.left()) - frame.left() >= available.left());
        QVERIFY(qint64(result.top()) - frame.top() >= available.top());
        QVERIFY(qint64(result.right()) + frame.right() <= available.right());
        QVERIFY(qint64(result.bottom()) + frame.bottom() <= available.bottom());
    }
}

void TestLooks::mainWindowStaysOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("atItsPlace");
    QTest::newRow("large") << QRect(0, 0, 1920, 1200) << true;
    QTest::newRow("960 x 600") << QRect(0, 0, 960, 600) << false;
    QTest::newRow("700 x 500, panel at the top") << QRect(0, 30, 700, 500) << false;
}

void TestLooks::mainWindowStaysOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(bool, atItsPlace);
    Fixture f;
    // The area is given before Load(), and the geometry is read after it.
    f.window.placeWithin(available);
    f.window.Load();
    const QRect placed = f.window.geometry();
    QCOMPARE(placed.width(), MainWindow::ClientWidth);
    // The menu bar takes its height on top of the client area, so it is subtracted before
    // comparing.
    QCOMPARE(placed.height() - f.window.menuBar()->height(), MainWindow::ClientHeight);
    QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(placed.x())
                                                        .arg(placed.y())
                                                        .arg(placed.width())
                                                        .arg(placed.height())));
    const QPoint client = f.window.centralWidget()->mapToGlobal(QPoint(0, 0));
    // Compared as a truth value, so it works both ways: on the large area the client area must be
    // at its place, on the small ones it must have moved. ClientPlace is a point on the screen for
    // the area below the menu bar, hence the mapping from the central widget.
    QCOMPARE(client == MainWindow::ClientPlace, atItsPlace);
}

void TestLooks::mainWindowKeepsItsPlaceOnAbsurdAreas_data()
{
    // Areas that placeWithin_data() also tries on bare rectangles, here taken through a real
    // window.
    QTest::addColumn<QRect>("available");
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    QTest::newRow("none") << QRect();
    QTest::newRow("scale 0") << QRect(QPoint(Min, Min), QPoint(-1, -1));
    QTest::newRow("the whole int range") << QRect(QPoint(Min, Min), QPoint(Max, Max));
    QTest::newRow("a corner at the end of the range") << QRect(QPoint(Max - 99, Max - 99), QPoint(Max, Max));
}

// Whatever the screen says, the window comes up whole at its own place.
void TestLooks::mainWindowKeepsItsPlaceOnAbsurdAreas()
{
    QFETCH(QRect, available);
    Fixture f;
    f.window.placeWithin(available);
    f.window.Load();
    QCOMPARE(f.window.width(), MainWindow::ClientWidth);
    QCOMPARE(f.window.height() - f.window.menuBar()->height(), MainWindow::ClientHeight);
    QCOMPARE(f.window.centralWidget()->mapToGlobal(QPoint(0, 0)), MainWindow::ClientPlace);
}

void TestLooks::scaleFactors_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("usable");
    QTest::newRow("1") << 1.0 << true;
    QTest::newRow("0.5") << 0.5 << true;
    QTest::newRow("1000") << 1000.0 << true;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("-1") << -1.0 << false;
    // Every ordering comparison with NaN is false, so a check that only turns away values of zero
    // or less would let it through.
    QTest::newRow("nan") << std::nan("") << false;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false;
    // Finite and positive, yet refused, while 1000 is accepted: there has to be an upper bound
    // somewhere between them.
    QTest::newRow("1e308") << 1e308 << false;
}

void TestLooks::scaleFactors()
{
    QFETCH(double, factor);
    QFETCH(bool, usable);
    QCOMPARE(IsUsableScaleFactor(factor), usable);
}

void TestLooks::highScoreWindowStaysOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("large") << QRect(0, 0, 1920, 1200) << QPoint(384, 218);
    // 384 + 251 = 635 passes the right edge at 600, so x becomes 600 - 251 = 349. Likewise 218 +
    // 341 = 559 passes 500, and y becomes 159.
    QTest::newRow("600 x 500") << QRect(0, 0, 600, 500) << QPoint(349, 159);
}

void TestLooks::highScoreWindowStaysOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    Fixture f;
    HighScoreWindow window(f.scores, nullptr);
    window.placeWithin(QPoint(0, 0), available);
    QCOMPARE(window.geometry(), QRect(placed, QSize(251, 341)));
    QVERIFY(available.contains(window.geometry()));
}

// Some palettes pair a dark window with light buttons: the window's text would not
// read on the button face that the high-score window is painted in.
void TestLooks::highScoreTextsReadOnLightButtons()
{
    QPalette palette = DarkPalette();
    // The window's own text stays at a light 238, which would all but vanish on this 220; the
    // near-black button text is the one that reads.
    palette.setColor(QPalette::Button, QColor(220, 220, 220));
    palette.setColor(QPalette::ButtonText, QColor(20, 20, 20));
    QApplication::setPalette(palette);
    withWindow(Shown::NewHighScore, [](OpenWindow &open) {
        auto *window = qobject_cast<HighScoreWindow *>(open.window);
        // The labels have to carry the button's text colour in their WindowText role, the entry
        // field in its Text role. The pixels are then read for one caption only.
        QCOMPARE(window->HSName(0)->palette().color(QPalette::WindowText), QColor(20, 20, 20));
        QCOMPARE(window->NewName()->palette().color(QPalette::Text), QColor(20, 20, 20));
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF area = TextArea(window->Label1()).translated(window->Label1()->mapTo(window, QPoint(0, 0)));
        QVERIFY(ReadArea(shot, DeviceRect(area, shot.devicePixelRatio())).best >= Readable);
    });
}

void TestLooks::windowIconHasSixteenColours()
{
    SetUpApplication();
    const QIcon icon = QApplication::windowIcon();
    const QImage about(AboutIconResource());
    for (int size : {16, 32}) {
        // The ratio of 1 asks for exactly size x size pixels whatever scale the test runs at; at
        // scale 2 the picture could otherwise come back twice as large.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        // Fully transparent pixels are left out below, since their colour is not seen and would
        // use up one of the sixteen.
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        // A lower bound as well, so that a blank or single-coloured picture does not pass.
        QVERIFY(colours.size() >= 4);
        // The large picture must match the About box's pixel for pixel. Both are brought to the
        // same format first, as images are compared as they are stored.
        if (size == 32)
            QCOMPARE(image, about.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestLooks::aboutColoursKeepWhereTheyRead_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("address");
    QPalette greyText = m_light;
    greyText.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    greyText.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    QPalette darkGrey = DarkPalette();
    // Black reads on this grey (5.3 : 1) where the palette's light text does not.
    darkGrey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    QTest::newRow("light") << m_light << QColor(Qt::black) << QColor(0, 0, 192);
    QTest::newRow("light, grey text") << greyText << QColor(Qt::black) << QColor(0, 0, 192);
    QTest::newRow("dark") << DarkPalette() << DarkPalette().color(QPalette::WindowText)
                          << DarkPalette().color(QPalette::Link);
    // No candidate for the address reaches 4.5 on this grey: the blue gets about 3.0, the
    // palette's link colour less than 2, and the window text, with about 3.4, comes out best.
    QTest::newRow("mid grey") << darkGrey << QColor(Qt::black) << darkGrey.color(QPalette::WindowText);
}

// The title and the legal warning stay black, the address blue, where they read.
void TestLooks::aboutColoursKeepWhereTheyRead()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, text);
    QFETCH(QColor, address);
    QApplication::setPalette(palette);
    FakeSystem system;
    AboutBox box(system.services(), nullptr);
    // Reads the colour from the label's palette, so it sees the choice the box made without
    // drawing anything. The name must match a label, as the result of findChild() is used
    // unchecked.
    const auto colour = [&box](const char *name) {
        return box.findChild<QLabel *>(QLatin1String(name))->palette().color(QPalette::WindowText);
    };
    QCOMPARE(colour("lblTitle"), text);
    QCOMPARE(colour("lblDisclaimer"), text);
    QCOMPARE(colour("Label2"), address);
    const QColor behind = box.palette().color(box.backgroundRole());
    // Asked of the title and warning only: in the mid grey row the address is the best of several
    // colours that do not reach this ratio.
    QVERIFY(ContrastRatio(text, behind) >= Readable);
}

void TestLooks::readableColor_data()
{
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("fallback");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("chosen");
    const QColor white(Qt::white);
    // This row and the next lie just either side of 4.5, so they fix the threshold to within one
    // step of grey.
    QTest::newRow("#777777 on white, 4.48 : 1, gives way")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::black) << white << QColor(Qt::black);
    QTest::newRow("#767676 on white, 4.54 : 1, stays")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::black) << white << QColor(0x76, 0x76, 0x76);
    // On white #aaaaaa has about 2.3 to 1 and #eeeeee about 1.2. This row and the next swap the
    // two, which shows that the better ratio decides and not the position.
    QTest::newRow("neither reads: the fallback reads better")
        << QColor(0xee, 0xee, 0xee) << QColor(0xaa, 0xaa, 0xaa) << white << QColor(0xaa, 0xaa, 0xaa);
    QTest::newRow("neither reads: the preferred reads better")
        << QColor(0xaa, 0xaa, 0xaa) << QColor(0xee, 0xee, 0xee) << white << QColor(0xaa, 0xaa, 0xaa);
    // Black has the higher contrast here, 21 to 1 against about 12, but a preferred colour that
    // reads is kept all the same.
    QTest::newRow("both read: the preferred")
        << QColor(0, 0, 192) << QColor(Qt::black) << white << QColor(0, 0, 192);
}

void TestLooks::readableColor()
{
    QFETCH(QColor, preferred);
    QFETCH(QColor, fallback);
    QFETCH(QColor, background);
    QFETCH(QColor, chosen);
    QCOMPARE(ReadableColor(preferred, fallback, background), chosen);
}

// Expands to a main() that creates the QApplication the widgets need and runs the slots. The moc
// output is included below it because a class with Q_OBJECT defined in a source file needs that
// code in the same file.
QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
