// What assistive technology reads of the game, through Qt's accessibility
// interfaces: the board as a panel of named cells, what each key is answered,
// the score, the windows' texts.
#include "aboutbox.h"
#include "aboutservices.h"
#include "boardaccessible.h"
#include "scorepanel.h"
#include "highscorewindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "prompts.h"
#include "recordinglauncher.h"
#include "showabout.h"
#include "themesheet.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

struct Recorded
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QVariant value;
    // What the focused object's description was when the focus came to it.
    QString description;
    // What a renamed object's name was when the change was told.
    QString name;
};

QList<Recorded> recorded;

void record(QAccessibleEvent *event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    QString description;
    if (event->type() == QAccessible::Focus)
        description = event->accessibleInterface()->text(QAccessible::Description);
    QString name;
    if (event->type() == QAccessible::NameChanged)
        name = event->accessibleInterface()->text(QAccessible::Name);
    recorded.append({event->type(), event->object(), event->child(), value, description, name});
}

QList<Recorded> eventsOf(QAccessible::Event type)
{
    QList<Recorded> events;
    for (const Recorded &event : recorded) {
        if (event.type == type)
            events.append(event);
    }
    return events;
}

QAccessibleInterface *boardOf(MainWindow &window)
{
    return QAccessible::queryAccessibleInterface(window.surface());
}

// The cell names a board of text should have, row by row.
QStringList namesFor(const QStringList &rows, const QStringList &colours)
{
    QStringList names;
    for (const QString &row : rows) {
        for (QChar c : row)
            names.append(c == u'.' ? QStringLiteral("empty") : colours.at(c.digitValue()));
    }
    return names;
}

QStringList cellNames(QAccessibleInterface *board)
{
    QStringList names;
    for (int index = 0; index < board->childCount(); ++index)
        names.append(board->child(index)->text(QAccessible::Name));
    return names;
}

QAccessibleInterface *cellOf(MainWindow &window, int col, int row)
{
    return boardOf(window)->child(BoardCellIndex(col, row));
}

int selectedCount(QAccessibleInterface *board)
{
    int selected = 0;
    for (int index = 0; index < board->childCount(); ++index)
        selected += board->child(index)->state().selected ? 1 : 0;
    return selected;
}

// Every name and value in the tree below iface.
QStringList textsBelow(QAccessibleInterface *iface)
{
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value}) {
        if (const QString text = iface->text(kind); !text.isEmpty())
            texts.append(text);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            texts += textsBelow(child);
    }
    return texts;
}

QAccessibleInterface *findBelow(QAccessibleInterface *iface, QAccessible::Role role, const QString &name)
{
    if (iface->role() == role && iface->text(QAccessible::Name) == name)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (QAccessibleInterface *found = child ? findBelow(child, role, name) : nullptr)
            return found;
    }
    return nullptr;
}

// Runs look on the modal window that open() opens, then closes it.
QStringList textsOfModal(const std::function<void()> &open, const std::function<void(QWidget *)> &look = {})
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        texts = textsBelow(QAccessible::queryAccessibleInterface(modal));
        if (look)
            look(modal);
        modal->close();
    });
    open();
    return texts;
}

const QStringList Numbered = {"colour 1", "colour 2", "colour 3"};
const QStringList Planets = {"blue", "orange", "moon"};

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void boardIsAPanelOfNamedCells_data();
    void boardIsAPanelOfNamedCells();
    void aMoveRenamesTheCellsItChanged();
    void animationFramesAreNotTold();
    void groupIsTheSelection();
    void focusedCellFollowsTheCursor();
    void eachStepOfAKeyScriptTellsItsCell();
    void anUnfocusedBoardHasNoFocusedCell();
    void eachKeyIsAnswered_data();
    void eachKeyIsAnswered();
    void boardKeysAreAnswered_data();
    void boardKeysAreAnswered();
    void aNewGameIsToldOnTheCursorsCell();
    void aNewGameNoOneHeardIsToldAtTheFocus_data();
    void aNewGameNoOneHeardIsToldAtTheFocus();
    void aClosedWindowLeavesNoOldNews();
    void cellDescriptionTellsTheGroup_data();
    void cellDescriptionTellsTheGroup();
    void cellNamesFollowANewTheme_data();
    void cellNamesFollowANewTheme();
    void scorePanelIsAValue();
    void windowsExposeTheirTexts();
    void aboutBoxDescriptionCarriesEveryLine();
    void highScoreRowsReadAsPlaceNameAndScore();
    void resetScoresIsTold();
};

void TestAccess::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // As when a screen reader is listening: only then are events sent. The public
    // QAccessible::setActive only tells observers; the platform's switch is private.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccess::init()
{
    recorded.clear();
}

void TestAccess::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccess::boardIsAPanelOfNamedCells_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("a theme of the player's own") << "blocks" << Numbered;
    QTest::newRow("the built-in planets from their file") << "planets file" << Planets;
    QTest::newRow("the built-in planets standing in for a missing file") << "missing" << Planets;
}

void TestAccess::boardIsAPanelOfNamedCells()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, colours);
    Fixture f;
    if (theme == "blocks")
        f.storeTheme(BlockSheet());
    else if (theme == "planets file")
        f.storeTheme(BuiltInThemeSheet());
    else
        f.store.WriteSetting("Theme", f.dir.filePath("gone.bmp"));
    showWithBoard(f, TwoGroupsBoard);

    QAccessibleInterface *board = boardOf(f.window);
    QVERIFY(board);
    // No table: a screen reader would read a table's whole row at each step down.
    QCOMPARE(board->role(), QAccessible::Grouping);
    QCOMPARE(board->tableInterface(), nullptr);
    // Described, not named: a screen reader would say a named panel before the cell.
    QCOMPARE(board->text(QAccessible::Name), QString());
    QCOMPARE(board->text(QAccessible::Description), QString("Board"));
    QCOMPARE(board->childCount(), 150);
    QCOMPARE(cellNames(board), namesFor(TwoGroupsBoard, colours));
    for (int index : {0, 14, 15, 134, 149}) {
        QAccessibleInterface *cell = board->child(index);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface(), nullptr);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(board->indexOfChild(cell), index);
        // Each cell says where it is.
        QVERIFY2(cell->text(QAccessible::Description)
                     .endsWith(QString("Column %1, row %2").arg(index % 15 + 1).arg(index / 15 + 1)),
                 qPrintable(cell->text(QAccessible::Description)));
        QCOMPARE(cell->rect().topLeft(), f.window.surface()->mapToGlobal(QPoint(40 * (index % 15), 40 * (index / 15))));
        QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    QCOMPARE(board->child(150), nullptr);
}

void TestAccess::aMoveRenamesTheCellsItChanged()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    recorded.clear();
    f.window.Picture1Click();
    const QStringList after = {
        "...............", "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............", "120............",
    };
    QCOMPARE(BoardToText(f.window.state().Board), after);
    QCOMPARE(cellNames(boardOf(f.window)), namesFor(after, Numbered));
    QSet<int> renamed;
    for (const Recorded &event : eventsOf(QAccessible::NameChanged)) {
        if (event.object == f.window.surface())
            renamed.insert(event.child);
    }
    // (0, 8), where the 1 came down from, and the bottom row but for (2, 9), which
    // shows a 0 again, from the column that closed up.
    QCOMPARE(renamed, (QSet<int>{BoardCellIndex(0, 8), BoardCellIndex(0, 9), BoardCellIndex(1, 9),
                                 BoardCellIndex(3, 9), BoardCellIndex(4, 9)}));
}

// A screen reader would speak a renamed cell at every tick of the animation.
void TestAccess::animationFramesAreNotTold()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Down);
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    const QImage before = f.window.surface()->backBuffer();
    const int phase = f.window.state().Board.Phase[0][9];
    recorded.clear();
    for (int tick = 0; tick < 3; ++tick)
        f.window.Timer1Timer();
    QCOMPARE(f.window.state().Board.Phase[0][9], phase + 3);
    QVERIFY(f.window.surface()->backBuffer() != before);
    QCOMPARE(recorded.size(), 0);
}

void TestAccess::groupIsTheSelection()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    QAccessibleInterface *board = boardOf(f.window);
    const auto cell = [&](int col, int row) { return cellOf(f.window, col, row); };

    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    QCOMPARE(selectedCount(board), 3);
    QVERIFY(cell(2, 9)->state().selected);
    QCOMPARE(cell(2, 9)->text(QAccessible::Description), QString("Group of 3, scores 1. Column 3, row 10"));
    QVERIFY(!cell(3, 9)->state().selected);
    QVERIFY(cell(3, 9)->state().selectable);
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Column 4, row 10"));
    QVERIFY(!cell(5, 5)->state().selectable);
    QCOMPARE(cell(5, 5)->text(QAccessible::Name), QString("empty"));

    f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Single tile. Column 4, row 10"));
    QVERIFY(cell(3, 9)->state().selected);
    QVERIFY(!cell(2, 9)->state().selected);

    // Over an empty position no group is current, whatever the flags still say.
    f.window.Picture1MouseMove(5 * 40 + 5, 5 * 40 + 5);
    QCOMPARE(selectedCount(board), 0);
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Column 4, row 10"));
}

void TestAccess::focusedCellFollowsTheCursor()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    QAccessibleInterface *board = boardOf(f.window);
    recorded.clear();

    QTest::keyClick(f.window.windowHandle(), Qt::Key_Down);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Left);
    QCOMPARE(board->focusChild(), cellOf(f.window, 6, 5));
    QVERIFY(cellOf(f.window, 6, 5)->state().focused);
    QVERIFY(!cellOf(f.window, 7, 5)->state().focused);
    QList<int> focused;
    for (const Recorded &event : eventsOf(QAccessible::Focus)) {
        if (event.object == f.window.surface())
            focused.append(event.child);
    }
    QCOMPARE(focused, (QList<int>{BoardCellIndex(7, 5), BoardCellIndex(6, 5)}));

    // The pointer takes the cursor, and the focus, along.
    recorded.clear();
    f.window.Picture1MouseMove(2 * 40 + 5, 9 * 40 + 5);
    QCOMPARE(board->focusChild(), cellOf(f.window, 2, 9));
    QCOMPARE(eventsOf(QAccessible::Focus).size(), 1);
    QCOMPARE(eventsOf(QAccessible::Focus).front().child, BoardCellIndex(2, 9));
    f.window.Picture1MouseMove(2 * 40 + 30, 9 * 40 + 30);
    QCOMPARE(eventsOf(QAccessible::Focus).size(), 1);
}

// The events one step of a key script sent.
static QList<Recorded> afterKeys(MainWindow &window, const QList<Qt::Key> &keys)
{
    recorded.clear();
    for (Qt::Key key : keys)
        QTest::keyClick(window.windowHandle(), key);
    return recorded;
}

static QList<Recorded> ofType(const QList<Recorded> &events, QAccessible::Event type, QObject *object = nullptr)
{
    QList<Recorded> found;
    for (const Recorded &event : events) {
        if (event.type == type && (!object || event.object == object))
            found.append(event);
    }
    return found;
}

void TestAccess::eachStepOfAKeyScriptTellsItsCell()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    // Eight 0s, and a pair of 1s that is left for last.
    showWithBoard(f, {"...............", "...............", "...............", "...............",
                      "...............", ".......00......", ".......00......", ".......00......",
                      ".......10......", "212121210......"});
    QAccessibleInterface *board = boardOf(f.window);
    const auto focusOnly = [&](const QList<Recorded> &events, int col, int row, const QString &description) {
        const QList<Recorded> focus = ofType(events, QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.front().object, f.window.surface());
        QCOMPARE(focus.front().child, BoardCellIndex(col, row));
        QCOMPARE(focus.front().description, description);
        QCOMPARE(board->focusChild(), cellOf(f.window, col, row));
    };
    const QString eight = "Group of 8, scores 36.";

    // Arrive: the first arrow shows the cursor in the middle, where the board's
    // focus already was, under a new interface, so that it is told again.
    const QAccessible::Id middle = QAccessible::uniqueId(cellOf(f.window, 7, 5));
    QList<Recorded> step = afterKeys(f.window, {Qt::Key_Right});
    focusOnly(step, 7, 5, eight + " Column 8, row 6");
    QVERIFY(QAccessible::uniqueId(cellOf(f.window, 7, 5)) != middle);
    QVERIFY(ofType(step, QAccessible::NameChanged, f.window.surface()).isEmpty());
    // A step along, a step down: within the group, the cell alone.
    focusOnly(afterKeys(f.window, {Qt::Key_Right}), 8, 5, "Column 9, row 6");
    focusOnly(afterKeys(f.window, {Qt::Key_Down}), 8, 6, "Column 9, row 7");

    // Remove a group: the cells are renamed, the score said, and the focus comes
    // to the cursor's cell again, last, with what the move did and the tiles left.
    const QAccessible::Id before = QAccessible::uniqueId(cellOf(f.window, 8, 6));
    step = afterKeys(f.window, {Qt::Key_Space});
    QCOMPARE(ofType(step, QAccessible::NameChanged, f.window.surface()).size(), 8);
    QCOMPARE(ofType(step, QAccessible::ValueChanged).size(), 1);
    const QString removed = "8 removed, plus 36. Score 36. 9 tiles left.";
    focusOnly(step, 8, 6, removed + " Column 9, row 7");
    QCOMPARE(step.last().type, QAccessible::Focus);
    // A new interface for the same cell: to a screen reader the focus moved.
    QVERIFY(QAccessible::uniqueId(cellOf(f.window, 8, 6)) != before);
    QCOMPARE(cellOf(f.window, 8, 6)->text(QAccessible::Name), QString("empty"));
    QVERIFY(f.prompts.messages.isEmpty());

    // The report lasts until the cursor moves on.
    focusOnly(afterKeys(f.window, {Qt::Key_Left}), 7, 6, "Column 8, row 7");
    QCOMPARE(cellOf(f.window, 8, 6)->text(QAccessible::Description), QString("Column 9, row 7"));
    focusOnly(afterKeys(f.window, {Qt::Key_Down}), 7, 7, "Column 8, row 8");
    focusOnly(afterKeys(f.window, {Qt::Key_Down}), 7, 8, "Group of 2, scores 0. Column 8, row 9");

    // Remove the last pair: the game-over box, which takes the focus at once,
    // carries the report too, with the tiles left.
    step = afterKeys(f.window, {Qt::Key_Space});
    const QString last = "2 removed, plus 0. Score 36. 7 tiles left.";
    focusOnly(step, 7, 8, last + " Column 8, row 9");
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.front().text, QString("No more moves !"));
    QCOMPARE(f.prompts.messages.front().title, QString("Game Over"));
    QCOMPARE(f.prompts.messages.front().heard, "Game Over. " + last);
    // A new game tells no old move.
    f.window.mnuNewGameClick();
    QCOMPARE(f.window.surface()->news(), QString("New game, score 0."));
    QCOMPARE(cellOf(f.window, 7, 8)->text(QAccessible::Description).contains("removed"), false);
}

void TestAccess::anUnfocusedBoardHasNoFocusedCell()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Down);
    f.window.surface()->clearFocus();
    QVERIFY(!f.window.surface()->hasFocus());
    recorded.clear();

    // The pointer moves the cursor and the removal goes on, but nothing claims the focus.
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    f.window.Picture1Click();
    QAccessibleInterface *board = boardOf(f.window);
    QCOMPARE(board->focusChild(), nullptr);
    for (int index = 0; index < board->childCount(); ++index)
        QVERIFY2(!board->child(index)->state().focused, qPrintable(QString::number(index)));
    QVERIFY(eventsOf(QAccessible::Focus).isEmpty());
    QCOMPARE(f.window.surface()->news(), QString());
    QCOMPARE(board->child(BoardCellIndex(0, 9))->text(QAccessible::Description), QString("Column 1, row 10"));

    // Given the keys again, as when a window over it closes, the board hands the
    // focus on to the cursor's cell, after Qt has told the board's own.
    recorded.clear();
    f.window.surface()->setFocus();
    QTRY_VERIFY(!eventsOf(QAccessible::Focus).isEmpty() && eventsOf(QAccessible::Focus).last().child >= 0);
    QCOMPARE(eventsOf(QAccessible::Focus).last().child, BoardCellIndex(0, 9));
    QCOMPARE(board->focusChild(), board->child(BoardCellIndex(0, 9)));
}

// Settled tiles: a group of four 0s under a single 1 in columns 7 and 8, a pair
// of 1s in column 11, single tiles in the corners of the bottom rows.
static const QStringList AnswersBoard = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", ".......1.......", "0......00..1...", "1......002.1..2",
};

// Plays words apart by spaces: left, right, up, down (with *n for n times),
// space, hint (the menu's), and the board's keys: home, end, pgup, pgdn, tab,
// backtab, h, r, c, s, f1.
static void playKeys(MainWindow &window, const QString &script)
{
    for (const QString &entry : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString word = entry.section(u'*', 0, 0);
        const int times = entry.contains(u'*') ? entry.section(u'*', 1).toInt() : 1;
        static const QHash<QString, Qt::Key> keys = {
            {"left", Qt::Key_Left},     {"right", Qt::Key_Right},  {"up", Qt::Key_Up},   {"down", Qt::Key_Down},
            {"space", Qt::Key_Space},   {"home", Qt::Key_Home},    {"end", Qt::Key_End}, {"pgup", Qt::Key_PageUp},
            {"pgdn", Qt::Key_PageDown}, {"tab", Qt::Key_Tab},      {"backtab", Qt::Key_Backtab},
            {"h", Qt::Key_H},           {"r", Qt::Key_R},          {"c", Qt::Key_C},     {"s", Qt::Key_S},
            {"f1", Qt::Key_F1}};
        QVERIFY2(word == "hint" || keys.contains(word), qPrintable("unknown word " + word));
        for (int i = 0; i < times; ++i) {
            if (word == "hint")
                window.mnuHintClick();
            else
                QTest::keyClick(window.windowHandle(), keys.value(word));
        }
    }
}

void TestAccess::eachKeyIsAnswered_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    const QString four = "Group of 4, scores 4.";
    QTest::newRow("the left edge") << "down*5 left*8" << 0 << 9
                                   << "Left edge. Column 1, row 10";
    QTest::newRow("the top edge") << "up*7" << 7 << 0 << "Top edge. Column 8, row 1";
    QTest::newRow("the right edge") << "right*9" << 14 << 5 << "Right edge. Column 15, row 6";
    QTest::newRow("the bottom edge") << "down*6" << 7 << 9 << "Bottom edge. Column 8, row 10";
    QTest::newRow("space on a single tile")
        << "down*3 space" << 7 << 7 << "Nothing removed. Single tile. Column 8, row 8";
    QTest::newRow("space on an empty cell") << "down space" << 7 << 5
                                            << "Nothing removed: the cell is empty. Column 8, row 6";
    QTest::newRow("the hint moves the cursor in use onto its group")
        << "up*2 hint" << 7 << 8 << "Hint: the largest group. " + four + " Column 8, row 9";
    QTest::newRow("the hint before any key is told where the first arrow will show the cursor")
        << "hint" << 7 << 5 << "Hint: colour 1 at column 8, row 9. " + four + " Column 8, row 6";
    QTest::newRow("a removal marks the group that closed up under the cursor")
        << "down*5 space left*4 space" << 3 << 9
        << "2 removed, plus 0. Score 4. 5 tiles left. One column closed up. Group of 2, scores 0. Column 4, row 10";
    QTest::newRow("and space again removes it")
        << "down*5 space left*4 space space" << 3 << 9
        << "2 removed, plus 0. Score 4. 3 tiles left. Column 4, row 10";
    QTest::newRow("the next step tells its cell alone") << "down*3 space right" << 8 << 7 << "Column 9, row 8";
    QTest::newRow("a row read with a theme of one's own")
        << "down*6 r" << 7 << 9
        << "Row 10: 1 of colour 2, 6 empty, 2 of colour 1, 1 of colour 3, 1 empty, 1 of colour 2, 2 empty, "
           "1 of colour 3. Column 8, row 10";
    QTest::newRow("the summary with a theme of one's own")
        << "s" << 7 << 5 << "Score 0. 11 tiles left. Columns: 6. 5 of colour 1, 4 of colour 2, 2 of colour 3. Column 8, row 6";
}

void TestAccess::eachKeyIsAnswered()
{
    QFETCH(QString, script);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, description);
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, AnswersBoard);
    recorded.clear();
    playKeys(f.window, script);
    const QList<Recorded> focus = eventsOf(QAccessible::Focus);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().object, f.window.surface());
    QCOMPARE(focus.last().child, BoardCellIndex(col, row));
    QCOMPARE(focus.last().description, description);
    QCOMPARE(boardOf(f.window)->focusChild(), cellOf(f.window, col, row));
}

void TestAccess::aNewGameNoOneHeardIsToldAtTheFocus_data()
{
    QTest::addColumn<bool>("focusedWhenDealt");
    // As at a start-up that deals before the window manager hands the window the keys.
    QTest::newRow("dealt before the board had the focus") << false;
    // As when the window manager takes the focus away and gives it back before a
    // slow screen reader has asked what the cell says.
    QTest::newRow("the focus went and came back before anyone read the cell") << true;
}

void TestAccess::aNewGameNoOneHeardIsToldAtTheFocus()
{
    QFETCH(bool, focusedWhenDealt);
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    if (focusedWhenDealt) {
        // Nothing listens while it is dealt, so nothing reads the cell.
        QAccessible::installUpdateHandler(nullptr);
        f.window.mnuNewGameClick();
        QAccessible::installUpdateHandler(record);
        QCOMPARE(f.window.surface()->news(), QString("New game, score 0."));
        f.window.surface()->clearFocus();
    } else {
        f.window.surface()->clearFocus();
        f.window.mnuNewGameClick();
    }
    const QString cell = QString::number(BoardCellIndex(KeyCursor::StartCell.col, KeyCursor::StartCell.row));
    const auto focusedDescription = [&] {
        recorded.clear();
        f.window.surface()->setFocus();
        [&] { QTRY_VERIFY(!eventsOf(QAccessible::Focus).isEmpty() && eventsOf(QAccessible::Focus).last().child >= 0); }();
        const Recorded focus = eventsOf(QAccessible::Focus).last();
        return QString::number(focus.child) + u' ' + focus.description;
    };
    const QString told = focusedDescription();
    QVERIFY2(told.startsWith(cell + " New game, score 0. "), qPrintable(told));
    QVERIFY2(told.endsWith(" Column 8, row 6"), qPrintable(told));

    // Read out once, it is news no more when the focus comes back.
    f.window.surface()->clearFocus();
    const QString again = focusedDescription();
    QVERIFY2(again.startsWith(cell + ' ') && !again.contains("New game"), qPrintable(again));
}

// Moons in a row of four above three blue, and two orange apart.
static const QStringList PlanetsBoard = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "2222...........", "0001.1.........",
};

void TestAccess::boardKeysAreAnswered_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QStringList lone = {"...............", "...............", "...............", "...............",
                              "...............", "...............", "...............", "...............",
                              "...............", "0.............."};
    const QStringList pairBeforeASingle = {"...............", "...............", "...............",
                                           "...............", "...............", "...............",
                                           "...............", "...............", "...............",
                                           "001............"};
    const QString four = "Group of 4, scores 4.";
    const QString three = "Group of 3, scores 1.";
    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &cell,
                        const QString &description) {
        QTest::newRow(name) << board << script << cell << description;
    };
    row("r reads the row as runs", PlanetsBoard, "pgdn r", "empty",
        "Row 10: 3 blue, 1 orange, 1 empty, 1 orange, 9 empty. Column 8, row 10");
    row("a run of four moons", PlanetsBoard, "pgdn up r", "empty", "Row 9: 4 moons, 11 empty. Column 8, row 9");
    row("c reads the column, one moon", PlanetsBoard, "pgdn home c", "blue",
        "Column 1: 8 empty, 1 moon, 1 blue. Column 1, row 10");
    row("s sums the board up", PlanetsBoard, "s", "empty",
        "Score 0. 9 tiles left. Columns: 5. 3 blue, 2 orange, 4 moons. Column 8, row 6");
    row("one tile left", lone, "s", "empty", "Score 0. One tile left. Columns: 1. 1 blue. Column 8, row 6");
    row("a removal that leaves one tile and closes two columns", pairBeforeASingle, "pgdn home space", "orange",
        "2 removed, plus 0. Score 0. One tile left. 2 columns closed up. Single tile. Column 1, row 10");
    row("tab tells the largest group", PlanetsBoard, "tab", "moon", four + " Column 1, row 9");
    row("shift tab the smallest", PlanetsBoard, "backtab", "blue", three + " Column 1, row 10");
    row("tab past the last goes back to the largest", PlanetsBoard, "tab tab tab", "moon",
        "Back to the largest group. " + four + " Column 1, row 9");
    row("shift tab past the first goes to the smallest", PlanetsBoard, "tab backtab", "blue",
        "Back to the smallest group. " + three + " Column 1, row 10");
    row("tab with no group", lone, "tab", "empty", "No groups left. Column 8, row 6");
    row("a step within the group tells the cell alone", PlanetsBoard, "tab right", "moon", "Column 2, row 9");
    row("a step onto another group tells it", PlanetsBoard, "tab right down", "blue", three + " Column 2, row 10");
    row("and back onto the first, it again", PlanetsBoard, "tab right down up", "moon", four + " Column 2, row 9");
    row("a jump that cannot move tells the edge", PlanetsBoard, "pgdn pgdn", "empty", "Bottom edge. Column 8, row 10");
    row("h is the hint", PlanetsBoard, "h", "empty", "Hint: moon at column 1, row 9. " + four + " Column 8, row 6");
    row("f1 lists the keys", PlanetsBoard, "f1", "empty",
        "Keys: arrows step; Shift and an arrow, next colour; Home, End, Page Up, Page Down, the ends; Tab, Shift "
        "Tab, groups from the largest; R row; C column; S summary; H hint; Space removes; F1 this list. Column 8, row 6");
}

void TestAccess::boardKeysAreAnswered()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    showWithBoard(f, board);
    recorded.clear();
    playKeys(f.window, script);
    const QList<Recorded> focus = eventsOf(QAccessible::Focus);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().object, f.window.surface());
    QCOMPARE(focus.last().description, description);
    QCOMPARE(boardOf(f.window)->focusChild()->text(QAccessible::Name), name);
}

void TestAccess::aNewGameIsToldOnTheCursorsCell()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // At start-up, on the cell where the first arrow will show the cursor.
    const int start = BoardCellIndex(KeyCursor::StartCell.col, KeyCursor::StartCell.row);
    QTRY_VERIFY(!eventsOf(QAccessible::Focus).isEmpty() && eventsOf(QAccessible::Focus).last().child == start);
    QVERIFY2(eventsOf(QAccessible::Focus).last().description.startsWith("New game, score 0. Group of "),
             qPrintable(eventsOf(QAccessible::Focus).last().description));
    QVERIFY(eventsOf(QAccessible::Focus).last().description.endsWith(" Column 8, row 6"));

    // New Game, with the keys in use: on the cursor's cell, whose group is marked.
    setBoard(f.window, AnswersBoard);
    playKeys(f.window, "down*5 space");
    recorded.clear();
    f.window.mnuNewGameClick();
    const QList<Recorded> focus = eventsOf(QAccessible::Focus);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().child, BoardCellIndex(7, 9));
    const GameState &state = f.window.state();
    QVERIFY(state.GroupSize > 0);
    QCOMPARE(focus.last().description, QString("New game, score 0. Group of %1, scores %2. Column 8, row 10")
                                           .arg(state.GroupSize)
                                           .arg((state.GroupSize - 2) * (state.GroupSize - 2)));
}

void TestAccess::aClosedWindowLeavesNoOldNews()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);
    playKeys(f.window, "down*5 left*6 space");
    QVERIFY(f.window.surface()->news().contains("removed"));
    {
        QDialog covering(&f.window);
        covering.setModal(true);
        auto *edit = new QLineEdit(&covering);
        covering.show();
        QVERIFY(QTest::qWaitForWindowActive(&covering));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        recorded.clear();
        covering.close();
    }
    QTRY_VERIFY(!eventsOf(QAccessible::Focus).isEmpty() && eventsOf(QAccessible::Focus).last().child >= 0);
    QCOMPARE(eventsOf(QAccessible::Focus).last().child, BoardCellIndex(1, 9));
    QCOMPARE(eventsOf(QAccessible::Focus).last().description,
             QString("Single tile. Column 2, row 10"));
    QCOMPARE(f.window.surface()->news(), QString());
}

void TestAccess::cellDescriptionTellsTheGroup_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    QTest::newRow("a group of three") << TwoGroupsBoard << 1 << 9
                                      << "Group of 3, scores 1. Column 2, row 10";
    QTest::newRow("a pair, which scores nothing")
        << QStringList{"...............", "...............", "...............", "...............",
                       "...............", "...............", "...............", "...............",
                       "1..............", "001............"}
        << 1 << 9 << "Group of 2, scores 0. Column 2, row 10";
    QTest::newRow("a single tile") << TwoGroupsBoard << 3 << 9
                                   << "Single tile. Column 4, row 10";
    QTest::newRow("an empty position") << TwoGroupsBoard << 6 << 9 << "Column 7, row 10";
    QTest::newRow("the top right corner") << TwoGroupsBoard << 14 << 0 << "Column 15, row 1";
}

void TestAccess::cellDescriptionTellsTheGroup()
{
    QFETCH(QStringList, rows);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, description);
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, rows);
    f.window.Picture1MouseMove(40 * col + 5, 40 * row + 5);
    QCOMPARE(cellOf(f.window, col, row)->text(QAccessible::Description), description);
}

void TestAccess::cellNamesFollowANewTheme_data()
{
    QTest::addColumn<bool>("fromOwn");
    QTest::newRow("from a theme of one's own to the built-in planets") << true;
    QTest::newRow("from the built-in planets to a theme of one's own") << false;
}

void TestAccess::cellNamesFollowANewTheme()
{
    QFETCH(bool, fromOwn);
    Fixture f;
    const QString own = WriteBmp(f.dir.filePath("own.bmp"), BlockSheet());
    const QString planets = WriteBmp(f.dir.filePath("planets.bmp"), BuiltInThemeSheet());
    f.store.WriteSetting("Theme", fromOwn ? own : planets);
    showWithBoard(f, TwoGroupsBoard);
    QCOMPARE(cellNames(boardOf(f.window)), namesFor(TwoGroupsBoard, fromOwn ? Numbered : Planets));

    // Load Theme starts a new game with the chosen sheet.
    f.prompts.fileAnswers = {fromOwn ? planets : own};
    f.window.mnuLoadClick();
    setBoard(f.window, TwoGroupsBoard);
    QCOMPARE(cellNames(boardOf(f.window)), namesFor(TwoGroupsBoard, fromOwn ? Planets : Numbered));
}

void TestAccess::scorePanelIsAValue()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    recorded.clear();
    showWithBoard(f, TwoGroupsBoard);
    auto *panel = f.window.findChild<QLabel *>(ScorePanelName);
    QVERIFY(panel);
    QAccessibleInterface *score = QAccessible::queryAccessibleInterface(panel);
    // The name carries the number, so that a screen reader reads the score from
    // the status bar; the panel shows only the number.
    QCOMPARE(score->text(QAccessible::Name), QString("Score: 0"));
    QCOMPARE(panel->text(), QString("0"));
    QVERIFY(score->valueInterface());
    QCOMPARE(score->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(eventsOf(QAccessible::ValueChanged).size(), 1);

    // A pair scores nothing: the score does not change, and nothing is said.
    recorded.clear();
    setBoard(f.window, {"...............", "...............", "...............", "...............",
                        "...............", "...............", "...............", "...............",
                        "00.............", "1100...........", });
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    f.window.Picture1Click();
    QCOMPARE(eventsOf(QAccessible::ValueChanged).size(), 0);
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    f.window.Picture1Click();
    const QList<Recorded> changes = eventsOf(QAccessible::ValueChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().object, panel);
    // The four cleared the board: the bonus is in the value said.
    QCOMPARE(changes.front().value.toInt(), 1004);
    QCOMPARE(score->valueInterface()->currentValue().toInt(), 1004);
    QCOMPARE(score->text(QAccessible::Value), QString("1004"));
    QCOMPARE(score->text(QAccessible::Name), QString("Score: 1004"));
    // The new name is told once, and it is already the new name when told.
    const QList<Recorded> renamed = eventsOf(QAccessible::NameChanged);
    QStringList names;
    for (const Recorded &event : renamed) {
        if (event.object == panel)
            names.append(event.name);
    }
    QCOMPARE(names, QStringList{"Score: 1004"});
    QCOMPARE(f.window.surface()->news(),
             QString("4 removed, plus 4. Score 1004. The board is clear: 1000 bonus points."));
    QCOMPARE(f.prompts.messages.back().heard, "Game Over. " + f.window.surface()->news());
}

void TestAccess::windowsExposeTheirTexts()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    showWithBoard(f, TwoGroupsBoard);

    QtPrompts prompts;
    QStringList texts = textsOfModal([&] { prompts.messageBox(&f.window, "No more moves !", "Game Over"); });
    QVERIFY2(texts.contains("No more moves !"), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains("Game Over"), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains("OK"), qPrintable(texts.join(" | ")));

    f.scores.AddHighScore(5000);
    bool nameBox = false;
    texts = textsOfModal([&] { ShowNewHighScore(&f.window, f.scores, 1, f.prompts); }, [&](QWidget *modal) {
        nameBox = findBelow(QAccessible::queryAccessibleInterface(modal), QAccessible::EditableText, "Name");
    });
    QVERIFY(nameBox);
    QVERIFY2(texts.contains("Place 1: no name, score 5000.") && texts.contains("Place 2: Anon, score 1000.")
                 && texts.contains("Reset Scores"),
             qPrintable(texts.join(" | ")));

    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    texts = textsOfModal([&] { ShowAbout(&f.window, AboutServices{f.prompts, registry, launcher, mail, mail}); });
    QVERIFY2(texts.contains("Marbellan"), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.filter("Version").size() == 1, qPrintable(texts.join(" | ")));
}

void TestAccess::aboutBoxDescriptionCarriesEveryLine()
{
    Fixture f;
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    AboutBox box(AboutServices{f.prompts, registry, launcher, mail, mail}, &f.window);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(dialog->text(QAccessible::Description),
             "Marbellan. " + VersionCaption(CurrentVersion())
                 + ". By the Marbellan team. maker@example.org. Warning: this program is protected by "
                   "copyright law and licensed under the MIT License. Every copy, whole or in substantial "
                   "part, must keep its copyright notice and licence text.");
    // Each line is a label for the box, so a screen reader reads it once, in the
    // description, and not again as a loose label of the dialog.
    for (const char *name : {"lblTitle", "lblVersion", "lblNotice", "Label2", "lblDisclaimer"}) {
        auto *label = box.findChild<QLabel *>(name);
        QVERIFY2(label, name);
        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->text(QAccessible::Name), label->text());
        const auto related = line->relations(QAccessible::Labelled);
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.front().first, dialog);
        QCOMPARE(related.front().second, QAccessible::Labelled);
    }
    QVERIFY(QAccessible::queryAccessibleInterface(box.findChild<QLabel *>("picIcon"))->relations().isEmpty());
}

void TestAccess::highScoreRowsReadAsPlaceNameAndScore()
{
    Fixture f;
    f.store.WriteSetting("Name1", "Ann Marie Smith");
    f.store.WriteSetting("Score1", "5000");
    f.store.WriteSetting("Name4", "");
    HighScoreWindow window(f.scores, &f.window);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.Frame1());
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 10);
    QStringList rows;
    for (int i = 0; i < 10; ++i) {
        QAccessibleInterface *row = list->child(i);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->parent(), list);
        QCOMPARE(list->indexOfChild(row), i);
        const QRect name(window.HSName(i)->mapToGlobal(QPoint()), window.HSName(i)->size());
        const QRect score(window.Score(i)->mapToGlobal(QPoint()), window.Score(i)->size());
        QCOMPARE(row->rect(), name.united(score));
        QCOMPARE(list->childAt(name.center().x(), name.center().y()), row);
        rows.append(row->text(QAccessible::Name));
    }
    QCOMPARE(rows.at(0), QString("Place 1: Ann Marie Smith, score 5000."));
    QCOMPARE(rows.at(1), QString("Place 2: Anon, score 900."));
    QCOMPARE(rows.at(3), QString("Place 4: no name, score 700."));
    QCOMPARE(rows.at(9), QString("Place 10: Anon, score 100."));
    // The labels show what they showed; they are read through their rows only.
    QCOMPARE(window.HSName(0)->text(), QString("Ann Marie Smith"));
    QCOMPARE(window.Score(0)->text(), QString("5000"));
    QCOMPARE(textsBelow(list), rows);
    // Opened to look at, the window's description is the table, for a screen
    // reader to speak as it opens.
    QCOMPARE(dialog->text(QAccessible::Description), rows.join(' '));

    // For a new entry the prompt comes first: the name box follows the rows and
    // says how to reach OK.
    window.prepareNewEntry(3, f.prompts);
    QCOMPARE(list->childCount(), 11);
    QAccessibleInterface *nameBox = list->child(10);
    QCOMPARE(nameBox->object(), window.NewName());
    QCOMPARE(nameBox->parent(), list);
    QCOMPARE(list->indexOfChild(nameBox), 10);
    QCOMPARE(nameBox->text(QAccessible::Description),
             QString("Place 3, score 800: type your name, then press Tab and Space for OK."));
    QCOMPARE(dialog->text(QAccessible::Description), QString());
}

void TestAccess::resetScoresIsTold()
{
    Fixture f;
    f.store.WriteSetting("Name1", "Ann");
    f.store.WriteSetting("Score1", "5000");
    HighScoreWindow window(f.scores, &f.window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.Frame1());
    auto *notice = window.findChild<QWidget *>("ResetNotice");
    QVERIFY(notice);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(told->role(), QAccessible::Notification);
    QCOMPARE(told->text(QAccessible::Name), QString("The high-score table is back to its ten default entries."));
    const auto timesTold = [&] {
        return std::count_if(recorded.cbegin(), recorded.cend(), [&](const Recorded &event) {
            return event.type == QAccessible::ObjectShow && event.object == notice;
        });
    };
    QVERIFY(!notice->isVisible());
    window.cmdReset()->setFocus();
    QTRY_VERIFY(window.cmdReset()->hasFocus());

    // A screen reader speaks a notification as it shows: at every reset, and
    // with nothing to see on the screen.
    for (int press = 0; press < 2; ++press) {
        recorded.clear();
        QTest::keyClick(window.cmdReset(), Qt::Key_Space);
        QCOMPARE(timesTold(), 1);
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString("Place 1: Anon, score 1000."));
        // What the window tells inside follows its description, which has done
        // its work as the window opened.
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description), QString());
    }
    QVERIFY(window.cmdReset()->hasFocus());

    // A refused reset is not told as done.
    f.store.WriteSetting("Name1", "Ann");
    QVERIFY(QDir().mkpath(f.settingsFile() + ".lock"));
    recorded.clear();
    QTest::keyClick(window.cmdReset(), Qt::Key_Space);
    QCOMPARE(timesTold(), 0);
    QCOMPARE(window.HSName(0)->text(), QString("Ann"));
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
