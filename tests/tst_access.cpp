// What assistive technology reads of the game, through Qt's accessibility
// interfaces: the board as a panel of named cells, what each key is answered,
// the score, the windows' texts.
#include "aboutbox.h"
#include "aboutservices.h"
#include "boardaccessible.h"
#include "boardtexts.h"
#include "scorepanel.h"
#include "highscorewindow.h"
#include "keycursor.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "prompts.h"
#include "readerswitch.h"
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

// Shared by the handler and the tests. init() empties it before each test function and data row,
// and tests clear it again just before the action they measure, so that events from setting up the
// window are not counted.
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

// The events of one type among events (all recorded so far unless given),
// about object if one is given.
QList<Recorded> eventsOf(QAccessible::Event type, const QObject *object = nullptr,
                         const QList<Recorded> &events = recorded)
{
    QList<Recorded> found;
    for (const Recorded &event : events) {
        if (event.type == type && (!object || event.object == object))
            found.append(event);
    }
    return found;
}

QAccessibleInterface *boardOf(const Fixture &f)
{
    return QAccessible::queryAccessibleInterface(f.surface());
}

QAccessibleInterface *cellOf(const Fixture &f, int col, int row)
{
    return boardOf(f)->child(BoardCellIndex({col, row}));
}

const int StartIndex = BoardCellIndex(KeyCursor::StartCell);

// The sheet a test starts with: BlockSheet's numbered colours, the built-in
// planets written to a file, or whatever the store already names.
enum class Theme { Blocks, Planets, Stored };

// Starts the window on board, dealt by its own New Game, and hears the news
// of the new game on the cursor's cell as a screen reader does when the board
// gets the keys. Use it as QVERIFY(startOn(f, board)).
[[nodiscard]] bool startOn(Fixture &f, const QStringList &board, Theme theme = Theme::Blocks)
{
    if (theme != Theme::Stored)
        f.storeTheme(theme == Theme::Blocks ? BlockSheet() : BuiltInThemeSheet());
    return f.startOn(board) && QTest::qWaitFor([] {
               for (const Recorded &event : eventsOf(QAccessible::Focus)) {
                   if (event.child == StartIndex && event.description.startsWith("New game, score 0. "))
                       return true;
               }
               return false;
           });
}

// The events that playing script sent.
QList<Recorded> after(Fixture &f, const QString &script)
{
    recorded.clear();
    f.play(script);
    return recorded;
}

// The last focus event told, on the board or elsewhere; child -2 when none was.
Recorded lastFocus()
{
    const QList<Recorded> focus = eventsOf(QAccessible::Focus);
    return focus.isEmpty() ? Recorded{QAccessible::Focus, nullptr, -2, {}, {}, {}} : focus.last();
}

// Waits for the focus to come to a cell of the board, after Qt has told the
// board's own focus.
[[nodiscard]] bool focusComesToACell()
{
    return QTest::qWaitFor([] { return lastFocus().child >= 0; });
}

// The cell names a board of text should have, row by row.
QStringList namesFor(const QStringList &rows, const QStringList &colours)
{
    // Goes through the rows left to right and top to bottom, the order of the cell indices, so the
    // list can be compared directly with cellNames(). With the colours of Numbered, "12." gives
    // "colour 2", "colour 3", "empty".
    QStringList names;
    for (const QString &row : rows) {
        for (QChar c : row)
            names.append(c == u'.' ? QStringLiteral("empty") : colours.at(c.digitValue()));
    }
    return names;
}

// Asks the cells through the interface, as a screen reader would, and not the game state;
// comparing with namesFor() therefore tests the whole way from board to spoken name.
QStringList cellNames(QAccessibleInterface *board)
{
    QStringList names;
    for (int index = 0; index < board->childCount(); ++index)
        names.append(board->child(index)->text(QAccessible::Name));
    return names;
}

// Counts by the state of each child, so a test can tell that no cell outside the expected group is
// selected as well.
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
    // Walks depth first: an element's name, then its value, then its children in order. Empty
    // texts are left out, so a list of plainly named rows comes back as exactly those names.
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value}) {
        if (const QString text = iface->text(kind); !text.isEmpty())
            texts.append(text);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        // An interface may return null for a child it cannot give, so such a child is passed over.
        if (QAccessibleInterface *child = iface->child(i))
            texts += textsBelow(child);
    }
    return texts;
}

// Looks at iface itself first, then depth first below it, and returns the first match on both role
// and name, or null when there is none.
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
    // The open call blocks in the modal window's own event loop, so the look at the window must be
    // queued beforehand. The zero timer fires inside that loop, and closing the window lets open()
    // return. The captures by reference hold because the lambda runs while this function is still
    // waiting.
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The texts are gathered before look runs, so nothing that look does can change them.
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

// Moons in a row of four above three blue, and two orange apart.
const QStringList PlanetsBoard = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "2222...........", "0001.1.........",
};

// One tile in the bottom left corner.
const QStringList LoneTileBoard = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "0..............",
};

} // namespace

Q_DECLARE_METATYPE(Theme)

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void boardIsAPanelOfNamedCells_data();
    void boardIsAPanelOfNamedCells();
    void aPointFindsTheCellUnderIt_data();
    void aPointFindsTheCellUnderIt();
    void aMoveRenamesTheCellsItChanged();
    void animationFramesAreNotTold();
    void groupIsTheSelection();
    void aClickThatRemovesNothingIsNotTold_data();
    void aClickThatRemovesNothingIsNotTold();
    void focusedCellFollowsTheCursor();
    void eachStepOfAKeyScriptTellsItsCell();
    void theGameOverBoxCarriesTheMoveOnlyWhenTold_data();
    void theGameOverBoxCarriesTheMoveOnlyWhenTold();
    void anUnfocusedBoardHasNoFocusedCell();
    void eachKeyIsAnswered_data();
    void eachKeyIsAnswered();
    void aNewGameIsToldOnTheCursorsCell();
    void aNewGameNoOneHeardIsToldAtTheFocus_data();
    void aNewGameNoOneHeardIsToldAtTheFocus();
    void aClosedWindowLeavesNoOldNews_data();
    void aClosedWindowLeavesNoOldNews();
    void cellDescriptionTellsTheGroup_data();
    void cellDescriptionTellsTheGroup();
    void cellNamesFollowANewTheme_data();
    void cellNamesFollowANewTheme();
    void scorePanelIsAValue();
    void windowsExposeTheirTexts();
    void aboutBoxDescriptionCarriesEveryLine();
    void highScoreRowsReadAsPlaceNameAndScore();
    void emptyNamesReadAsNoName_data();
    void emptyNamesReadAsNoName();
    void resetScoresIsTold();
};

void TestAccess::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // As when a screen reader is listening: only then are events sent.
    QVERIFY(setListening(true));
}

void TestAccess::init()
{
    QVERIFY(setListening(true));
    recorded.clear();
}

void TestAccess::cleanupTestCase()
{
    // Takes record() out of use before the application is torn down, so that late events do not
    // reach it.
    QAccessible::installUpdateHandler(nullptr);
}

// The three rows cover the two ways of naming: a sheet of the player's own gives numbered colours,
// while the built-in sheet gives planet names, whether it is loaded from a file or stands in for
// one that is not there.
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
    if (theme == "missing")
        f.store.WriteSetting("Theme", f.dir.filePath("gone.bmp"));
    QVERIFY(startOn(f, TwoGroupsBoard,
                    theme == "blocks" ? Theme::Blocks : theme == "planets file" ? Theme::Planets : Theme::Stored));

    QAccessibleInterface *board = boardOf(f);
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
        QCOMPARE(cell->rect().topLeft(), f.surface()->mapToGlobal(QPoint(40 * (index % 15), 40 * (index / 15))));
        QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    QCOMPARE(board->child(150), nullptr);
}

// A screen reader's review cursor or a magnifier asks which cell is under a
// point of the screen; beyond the board there is none.
void TestAccess::aPointFindsTheCellUnderIt_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("index");
    QTest::newRow("the first pixel") << QPoint(0, 0) << 0;
    QTest::newRow("the last pixel of the first row") << QPoint(599, 0) << 14;
    QTest::newRow("just right of the first row, not the next row's first cell") << QPoint(600, 0) << -1;
    QTest::newRow("just right of the last row") << QPoint(600, 399) << -1;
    QTest::newRow("the last pixel") << QPoint(599, 399) << 149;
    QTest::newRow("just below the board") << QPoint(0, 400) << -1;
    QTest::newRow("just left of the board") << QPoint(-1, 0) << -1;
    QTest::newRow("just above the board") << QPoint(0, -1) << -1;
}

void TestAccess::aPointFindsTheCellUnderIt()
{
    QFETCH(QPoint, at);
    QFETCH(int, index);
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    QAccessibleInterface *board = boardOf(f);
    const QPoint global = f.surface()->mapToGlobal(at);
    QCOMPARE(board->childAt(global.x(), global.y()), index < 0 ? nullptr : board->child(index));
}

void TestAccess::aMoveRenamesTheCellsItChanged()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    f.play("at:5,365");
    recorded.clear();
    f.play("click");
    const QStringList after = {
        "...............", "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............", "120............",
    };
    QCOMPARE(f.seenBoard(), after);
    QCOMPARE(cellNames(boardOf(f)), namesFor(after, Numbered));
    QSet<int> renamed;
    for (const Recorded &event : eventsOf(QAccessible::NameChanged, f.surface()))
        renamed.insert(event.child);
    // (0, 8), where the 1 came down from, and the bottom row but for (2, 9), which
    // shows a 0 again, from the column that closed up.
    QCOMPARE(renamed, (QSet<int>{BoardCellIndex({0, 8}), BoardCellIndex({0, 9}), BoardCellIndex({1, 9}),
                                 BoardCellIndex({3, 9}), BoardCellIndex({4, 9})}));
}

// A screen reader would speak a renamed cell at every tick of the animation.
void TestAccess::animationFramesAreNotTold()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    f.player.holdTicks();
    f.play("down at:5,365");
    const QImage before = f.picture();
    recorded.clear();
    f.play("tick*3");
    // The group's tiles show their fourth phase: the picture changed three times.
    const QImage now = f.picture();
    QVERIFY(now != before);
    QCOMPARE(before.pixel(CellCentre(0, 9)), BlockColor(0, 0));
    QCOMPARE(now.pixel(CellCentre(0, 9)), BlockColor(3, 0));
    QCOMPARE(recorded.size(), 0);
}

void TestAccess::groupIsTheSelection()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    QAccessibleInterface *board = boardOf(f);
    const auto cell = [&](int col, int row) { return cellOf(f, col, row); };

    f.play("at:5,365");
    QCOMPARE(selectedCount(board), 3);
    QVERIFY(cell(2, 9)->state().selected);
    QCOMPARE(cell(2, 9)->text(QAccessible::Description), QString("Group of 3, scores 1. Column 3, row 10"));
    QVERIFY(!cell(3, 9)->state().selected);
    QVERIFY(cell(3, 9)->state().selectable);
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Column 4, row 10"));
    QVERIFY(!cell(5, 5)->state().selectable);
    QCOMPARE(cell(5, 5)->text(QAccessible::Name), QString("empty"));

    f.play("at:125,365");
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Single tile. Column 4, row 10"));
    QVERIFY(cell(3, 9)->state().selected);
    QVERIFY(!cell(2, 9)->state().selected);

    // Over an empty position no group is current, whatever the flags still say.
    f.play("at:205,205");
    QCOMPARE(selectedCount(board), 0);
    QCOMPARE(cell(3, 9)->text(QAccessible::Description), QString("Column 4, row 10"));
}

// The pointer player sees that nothing went; only Space and Enter are told why.
void TestAccess::aClickThatRemovesNothingIsNotTold_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    QTest::newRow("on a single tile") << 3 << 9 << "Single tile. Column 4, row 10";
    QTest::newRow("on an empty cell") << 5 << 5 << "Column 6, row 6";
}

void TestAccess::aClickThatRemovesNothingIsNotTold()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, description);
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    f.player.pointAt(col, row);
    const QList<Recorded> clicked = after(f, "click");
    QCOMPARE(f.seenBoard(), TwoGroupsBoard);
    QVERIFY(eventsOf(QAccessible::Focus, nullptr, clicked).isEmpty());
    QCOMPARE(cellOf(f, col, row)->text(QAccessible::Description), description);
}

void TestAccess::focusedCellFollowsTheCursor()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    QAccessibleInterface *board = boardOf(f);
    recorded.clear();

    f.play("down left");
    QCOMPARE(board->focusChild(), cellOf(f, 6, 5));
    QVERIFY(cellOf(f, 6, 5)->state().focused);
    QVERIFY(!cellOf(f, 7, 5)->state().focused);
    QList<int> focused;
    for (const Recorded &event : eventsOf(QAccessible::Focus, f.surface()))
        focused.append(event.child);
    QCOMPARE(focused, (QList<int>{BoardCellIndex({7, 5}), BoardCellIndex({6, 5})}));

    // The pointer takes the cursor, and the focus, along.
    recorded.clear();
    f.play("at:85,365");
    QCOMPARE(board->focusChild(), cellOf(f, 2, 9));
    QCOMPARE(eventsOf(QAccessible::Focus).size(), 1);
    QCOMPARE(eventsOf(QAccessible::Focus).front().child, BoardCellIndex({2, 9}));
    f.play("at:110,390");
    QCOMPARE(eventsOf(QAccessible::Focus).size(), 1);
}

void TestAccess::eachStepOfAKeyScriptTellsItsCell()
{
    Fixture f;
    // Eight 0s, and a pair of 1s that is left for last.
    QVERIFY(startOn(f, {"...............", "...............", "...............", "...............",
                        "...............", ".......00......", ".......00......", ".......00......",
                        ".......10......", "212121210......"}));
    QAccessibleInterface *board = boardOf(f);
    const auto focusOnly = [&](const QList<Recorded> &events, int col, int row, const QString &description) {
        const QList<Recorded> focus = eventsOf(QAccessible::Focus, nullptr, events);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.front().object, f.surface());
        QCOMPARE(focus.front().child, BoardCellIndex({col, row}));
        QCOMPARE(focus.front().description, description);
        QCOMPARE(board->focusChild(), cellOf(f, col, row));
    };
    const QString eight = "Group of 8, scores 36.";

    // Arrive: the first arrow shows the cursor in the middle, where the board's
    // focus already was, under a new interface, so that it is told again.
    const QAccessible::Id middle = QAccessible::uniqueId(cellOf(f, 7, 5));
    QList<Recorded> step = after(f, "right");
    focusOnly(step, 7, 5, eight + " Column 8, row 6");
    QVERIFY(QAccessible::uniqueId(cellOf(f, 7, 5)) != middle);
    QVERIFY(eventsOf(QAccessible::NameChanged, f.surface(), step).isEmpty());
    // A step along, a step down: within the group, the cell alone; the group's
    // other cells still say their group to a reader who looks at them.
    focusOnly(after(f, "right"), 8, 5, "Column 9, row 6");
    QCOMPARE(cellOf(f, 7, 5)->text(QAccessible::Description), eight + " Column 8, row 6");
    focusOnly(after(f, "down"), 8, 6, "Column 9, row 7");

    // Remove a group: the cells are renamed, the score said, and the focus comes
    // to the cursor's cell again, last, with what the move did and the tiles left.
    const QAccessible::Id before = QAccessible::uniqueId(cellOf(f, 8, 6));
    step = after(f, "space");
    QCOMPARE(eventsOf(QAccessible::NameChanged, f.surface(), step).size(), 8);
    QCOMPARE(eventsOf(QAccessible::ValueChanged, nullptr, step).size(), 1);
    const QString removed = "8 removed, plus 36. Score 36. 9 tiles left.";
    focusOnly(step, 8, 6, removed + " Column 9, row 7");
    QCOMPARE(step.last().type, QAccessible::Focus);
    // A new interface for the same cell: to a screen reader the focus moved.
    QVERIFY(QAccessible::uniqueId(cellOf(f, 8, 6)) != before);
    QCOMPARE(cellOf(f, 8, 6)->text(QAccessible::Name), QString("empty"));
    // The news is the cursor's cell's alone.
    QCOMPARE(cellOf(f, 0, 0)->text(QAccessible::Description), QString("Column 1, row 1"));
    QVERIFY(f.prompts.messages.isEmpty());

    // The report lasts until the cursor moves on.
    focusOnly(after(f, "left"), 7, 6, "Column 8, row 7");
    QCOMPARE(cellOf(f, 8, 6)->text(QAccessible::Description), QString("Column 9, row 7"));
    focusOnly(after(f, "down"), 7, 7, "Column 8, row 8");
    focusOnly(after(f, "down"), 7, 8, "Group of 2, scores 0. Column 8, row 9");

    // Remove the last pair: the game-over box, which takes the focus at once,
    // carries the report too, with the tiles left.
    step = after(f, "space");
    const QString last = "2 removed, plus 0. Score 36. 7 tiles left.";
    focusOnly(step, 7, 8, last + " Column 8, row 9");
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.front().text, QString("No more moves !"));
    QCOMPARE(f.prompts.messages.front().title, QString("Game Over"));
    QCOMPARE(f.prompts.messages.front().heard, "Game Over. " + last);

    // A new game tells no old move, not even while it deals and draws, before
    // its own news is told.
    QString whileDealt;
    QTimer::singleShot(0, [&] { whileDealt = board->focusChild()->text(QAccessible::Description); });
    step = after(f, "new-game");
    QVERIFY2(!whileDealt.isEmpty() && !whileDealt.contains("removed"), qPrintable(whileDealt));
    const QList<Recorded> focus = eventsOf(QAccessible::Focus, f.surface(), step);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().child, BoardCellIndex({7, 8}));
    QVERIFY2(focus.last().description.startsWith("New game, score 0. "), qPrintable(focus.last().description));
    QCOMPARE(cellOf(f, 7, 8)->text(QAccessible::Description).contains("removed"), false);
}

// The box takes the focus before a screen reader has spoken the move, so it
// says the move itself; but only one that was told, or it would be news twice
// or news of nothing.
void TestAccess::theGameOverBoxCarriesTheMoveOnlyWhenTold_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("heard");
    QTest::newRow("told: the board has the keys and a reader listens")
        << "focused" << "Game Over. 2 removed, plus 0. Score 0. 2 tiles left.";
    QTest::newRow("not told: the board has no focus") << "unfocused" << QString();
    QTest::newRow("not told: no reader listens") << "no reader" << QString();
}

void TestAccess::theGameOverBoxCarriesTheMoveOnlyWhenTold()
{
    QFETCH(QString, situation);
    QFETCH(QString, heard);
    Fixture f;
    QVERIFY(startOn(f, PairOverSinglesBoard));
    f.play("point:0,8");
    if (situation == "unfocused")
        f.surface()->clearFocus();
    if (situation == "no reader")
        QVERIFY(setListening(false));
    f.play("click");
    QVERIFY(setListening(true));
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.front().text, QString("No more moves !"));
    QCOMPARE(f.prompts.messages.front().heard, heard);
}

void TestAccess::anUnfocusedBoardHasNoFocusedCell()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    // The pointer on the group of three, and the summary told on its cell.
    f.play("down at:5,365 s");
    QVERIFY2(lastFocus().description.startsWith("Score 0. "), qPrintable(lastFocus().description));
    f.surface()->clearFocus();
    QVERIFY(!f.surface()->hasFocus());
    recorded.clear();

    // The removal goes on, but nothing claims the focus, and the news told
    // before is news no more.
    f.play("click");
    QCOMPARE(f.seenBoard().last(), QString("120............"));
    QAccessibleInterface *board = boardOf(f);
    QCOMPARE(board->focusChild(), nullptr);
    for (int index = 0; index < board->childCount(); ++index)
        QVERIFY2(!board->child(index)->state().focused, qPrintable(QString::number(index)));
    QCOMPARE(board->child(BoardCellIndex({0, 9}))->text(QAccessible::Description), QString("Column 1, row 10"));
    // The pointer moves the cursor, and nothing claims the focus either.
    f.play("at:125,365 at:5,365");
    QVERIFY(eventsOf(QAccessible::Focus).isEmpty());

    // Given the keys again, as when a window over it closes, the board hands the
    // focus on to the cursor's cell, after Qt has told the board's own.
    recorded.clear();
    f.surface()->setFocus();
    QVERIFY(focusComesToACell());
    QCOMPARE(lastFocus().child, BoardCellIndex({0, 9}));
    QCOMPARE(board->focusChild(), board->child(BoardCellIndex({0, 9})));
}

void TestAccess::eachKeyIsAnswered_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto keys = [](const char *what, const QString &script, int col, int row, const QString &name,
                         const QString &description) {
        QTest::newRow(what) << Theme::Blocks << KeysBoard << script << col << row << name << description;
    };
    const auto planets = [](const char *what, const QStringList &board, const QString &script, int col, int row,
                            const QString &name, const QString &description) {
        QTest::newRow(what) << Theme::Planets << board << script << col << row << name << description;
    };

    const QString four = "Group of 4, scores 4.";
    keys("the left edge", "down*5 left*8", 0, 9, "colour 2", "Left edge. Column 1, row 10");
    keys("the top edge", "up*7", 7, 0, "empty", "Top edge. Column 8, row 1");
    keys("the right edge", "right*9", 14, 5, "empty", "Right edge. Column 15, row 6");
    keys("the bottom edge", "down*6", 7, 9, "colour 1", "Bottom edge. Column 8, row 10");
    keys("home against the edge", "down*6 home home", 0, 9, "colour 2", "Left edge. Column 1, row 10");
    keys("end against the edge", "down*6 end end", 14, 9, "colour 3", "Right edge. Column 15, row 10");
    keys("space on a single tile", "down*3 space", 7, 7, "colour 2", "Nothing removed. Single tile. Column 8, row 8");
    keys("space on a single tile after the summary, the group still the reason", "down*3 s space", 7, 7,
         "colour 2", "Nothing removed. Single tile. Column 8, row 8");
    keys("space on an empty cell", "down space", 7, 5, "empty",
         "Nothing removed: the cell is empty. Column 8, row 6");
    keys("the hint moves the cursor in use onto its group", "up*2 hint", 7, 8, "colour 1",
         "Hint: the largest group. " + four + " Column 8, row 9");
    keys("the hint before any key is told where the first arrow will show the cursor", "hint", 7, 5, "empty",
         "Hint: colour 1 at column 8, row 9. " + four + " Column 8, row 6");
    keys("a removal marks the group that closed up under the cursor", "down*5 space left*4 space", 3, 9,
         "colour 3",
         "2 removed, plus 0. Score 4. 5 tiles left. One column closed up. Group of 2, scores 0. Column 4, row 10");
    keys("and space again removes it", "down*5 space left*4 space space", 3, 9, "empty",
         "2 removed, plus 0. Score 4. 3 tiles left. Column 4, row 10");
    keys("the next step tells its cell alone", "down*3 space right", 8, 7, "empty", "Column 9, row 8");
    keys("a row read with a theme of one's own", "down*6 r", 7, 9, "colour 1",
         "Row 10: 1 of colour 2, 6 empty from 2, 2 of colour 1 from 8, 1 of colour 3 from 10, 1 empty from 11, "
         "1 of colour 2 from 12, 2 empty from 13, 1 of colour 3 from 15. Column 8, row 10");
    keys("the summary with a theme of one's own", "s", 7, 5, "empty",
         "Score 0. 11 tiles left. Columns: 6. 5 of colour 1, 4 of colour 2, 2 of colour 3. Column 8, row 6");

    const QString three = "Group of 3, scores 1.";
    planets("r reads the row as runs", PlanetsBoard, "pgdn r", 7, 9, "empty",
            "Row 10: 3 blue, 1 orange from 4, 1 empty from 5, 1 orange from 6, 9 empty from 7. Column 8, row 10");
    planets("a run of four moons", PlanetsBoard, "pgdn up r", 7, 8, "empty",
            "Row 9: 4 moons, 11 empty from 5. Column 8, row 9");
    planets("c reads the column, one moon", PlanetsBoard, "pgdn home c", 0, 9, "blue",
            "Column 1: 8 empty, 1 moon from 9, 1 blue from 10. Column 1, row 10");
    planets("s sums the board up", PlanetsBoard, "s", 7, 5, "empty",
            "Score 0. 9 tiles left. Columns: 5. 3 blue, 2 orange, 4 moons. Column 8, row 6");
    planets("one tile left", LoneTileBoard, "s", 7, 5, "empty",
            "Score 0. One tile left. Columns: 1. 1 blue. Column 8, row 6");
    planets("no tile left", LastPairBoard, "pgdn home space s", 0, 9, "empty",
            "The board is clear. Score 1000. Column 1, row 10");
    planets("a removal that leaves one tile and closes two columns", PairBeforeASingleBoard, "pgdn home space", 0,
            9, "orange", "2 removed, plus 0. Score 0. One tile left. 2 columns closed up. Single tile. Column 1, row 10");
    planets("tab tells the largest group", PlanetsBoard, "tab", 0, 8, "moon", four + " Column 1, row 9");
    planets("shift tab the smallest", PlanetsBoard, "backtab", 0, 9, "blue", three + " Column 1, row 10");
    planets("tab past the last goes back to the largest", PlanetsBoard, "tab tab tab", 0, 8, "moon",
            "Back to the largest group. " + four + " Column 1, row 9");
    planets("shift tab past the first goes to the smallest", PlanetsBoard, "tab backtab", 0, 9, "blue",
            "Back to the smallest group. " + three + " Column 1, row 10");
    planets("tab with no group", LoneTileBoard, "tab", 7, 5, "empty", "No groups left. Column 8, row 6");
    planets("a step within the group tells the cell alone", PlanetsBoard, "tab right", 1, 8, "moon",
            "Column 2, row 9");
    planets("a step onto another group tells it", PlanetsBoard, "tab right down", 1, 9, "blue",
            three + " Column 2, row 10");
    planets("and back onto the first, it again", PlanetsBoard, "tab right down up", 1, 8, "moon",
            four + " Column 2, row 9");
    planets("a jump that cannot move tells the edge", PlanetsBoard, "pgdn pgdn", 7, 9, "empty",
            "Bottom edge. Column 8, row 10");
    planets("file, hint is told where the cursor would be", PlanetsBoard, "hint", 7, 5, "empty",
            "Hint: moon at column 1, row 9. " + four + " Column 8, row 6");
    // The blue group under the pointer is no longer marked: the hint's is.
    planets("the hint told on the pointer's cell in another group", PlanetsBoard, "point:0,9 hint", 0, 9, "blue",
            "Hint: moon at column 1, row 9. " + four + " Column 1, row 10");
    // The key puts the player on the hinted group, as when the cursor is shown.
    planets("h goes to the hinted group's nearest tile", PlanetsBoard, "h", 3, 8, "moon",
            "Hint: the largest group. " + four + " Column 4, row 9");
    planets("h from the pointer's cell in another group", PlanetsBoard, "point:0,9 h", 0, 8, "moon",
            "Hint: the largest group. " + four + " Column 1, row 9");
    // The list's words are tst_planning's; here, that F1 tells it on the cursor's cell.
    planets("f1 lists the keys", PlanetsBoard, "f1", 7, 5, "empty", KeyListNews() + " Column 8, row 6");
}

void TestAccess::eachKeyIsAnswered()
{
    QFETCH(Theme, theme);
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Fixture f;
    QVERIFY(startOn(f, board, theme));
    const QList<Recorded> focus = eventsOf(QAccessible::Focus, nullptr, after(f, script));
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().object, f.surface());
    QCOMPARE(focus.last().child, BoardCellIndex({col, row}));
    QCOMPARE(focus.last().description, description);
    QCOMPARE(boardOf(f)->focusChild(), cellOf(f, col, row));
    QCOMPARE(boardOf(f)->focusChild()->text(QAccessible::Name), name);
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
    QVERIFY(startOn(f, TwoGroupsBoard));
    QAccessibleInterface *board = boardOf(f);
    if (focusedWhenDealt) {
        // Nothing listens while it is dealt, so nothing reads the cell.
        QAccessible::installUpdateHandler(nullptr);
        f.play("new-game");
        QAccessible::installUpdateHandler(record);
        f.surface()->clearFocus();
    } else {
        f.surface()->clearFocus();
        f.play("new-game");
    }
    // A reader that looks at the cell while the board has no focus reads the
    // news there, but has not heard it where the player is.
    const QString unfocused = board->child(StartIndex)->text(QAccessible::Description);
    QVERIFY2(unfocused.startsWith("New game, score 0. "), qPrintable(unfocused));

    const QString cell = QString::number(StartIndex);
    const auto focusedDescription = [&] {
        recorded.clear();
        f.surface()->setFocus();
        if (!focusComesToACell())
            return QString("no focus on a cell");
        const Recorded focus = lastFocus();
        return QString::number(focus.child) + u' ' + focus.description;
    };
    const QString told = focusedDescription();
    QVERIFY2(told.startsWith(cell + " New game, score 0. "), qPrintable(told));
    QVERIFY2(told.endsWith(" Column 8, row 6"), qPrintable(told));

    // Read out once, it is news no more when the focus comes back.
    f.surface()->clearFocus();
    const QString again = focusedDescription();
    QVERIFY2(again.startsWith(cell + ' ') && !again.contains("New game"), qPrintable(again));
}

void TestAccess::aNewGameIsToldOnTheCursorsCell()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // At start-up, on the cell where the first arrow will show the cursor.
    QTRY_VERIFY(!eventsOf(QAccessible::Focus).isEmpty() && lastFocus().child == StartIndex);
    QVERIFY2(lastFocus().description.startsWith("New game, score 0. Group of "), qPrintable(lastFocus().description));
    QVERIFY(lastFocus().description.endsWith(" Column 8, row 6"));

    // New Game, with the keys in use: on the cursor's cell, whose group is marked.
    f.newGame(KeysBoard);
    f.play("down*5 space");
    const QList<Recorded> focus = eventsOf(QAccessible::Focus, nullptr, after(f, "new-game"));
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().child, BoardCellIndex({7, 9}));
    const int size = f.groupSize();
    QVERIFY(size > 0);
    QCOMPARE(f.seenGroup()[9][7], u'x');
    QCOMPARE(focus.last().description, QString("New game, score 0. Group of %1, scores %2. Column 8, row 10")
                                           .arg(size)
                                           .arg((size - 2) * (size - 2)));
}

void TestAccess::aClosedWindowLeavesNoOldNews_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("toldBefore");
    QTest::addColumn<QString>("toldBack");
    // The cursor ends on (1, 9) in both.
    QTest::newRow("after a removal") << "down*5 left*6 space" << "3 removed, plus 1. "
                                     << "Single tile. Column 2, row 10";
    // The step within the group told the cell alone; back from the window, the
    // player needs to hear where they are again.
    QTest::newRow("after a step within a group") << "down*5 left*6" << "Column 2, row 10"
                                                 << "Group of 3, scores 1. Column 2, row 10";
}

void TestAccess::aClosedWindowLeavesNoOldNews()
{
    QFETCH(QString, script);
    QFETCH(QString, toldBefore);
    QFETCH(QString, toldBack);
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
    f.play(script);
    QVERIFY2(lastFocus().description.startsWith(toldBefore), qPrintable(lastFocus().description));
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
    QVERIFY(focusComesToACell());
    QCOMPARE(lastFocus().child, BoardCellIndex({1, 9}));
    QCOMPARE(lastFocus().description, toldBack);
    // Read again, the cell still has no old news.
    QCOMPARE(cellOf(f, 1, 9)->text(QAccessible::Description), toldBack);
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
    QVERIFY(startOn(f, rows));
    f.player.moveTo({40.0 * col + 5, 40.0 * row + 5});
    QCOMPARE(cellOf(f, col, row)->text(QAccessible::Description), description);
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
    QVERIFY(startOn(f, TwoGroupsBoard, Theme::Stored));
    QCOMPARE(cellNames(boardOf(f)), namesFor(TwoGroupsBoard, fromOwn ? Numbered : Planets));

    // Load Theme starts a new game with the chosen sheet.
    f.prompts.fileAnswers = {fromOwn ? planets : own};
    f.random.dealNext(TwoGroupsBoard);
    f.play("load");
    QCOMPARE(cellNames(boardOf(f)), namesFor(TwoGroupsBoard, fromOwn ? Planets : Numbered));
}

void TestAccess::scorePanelIsAValue()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));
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
    f.newGame({"...............", "...............", "...............", "...............",
               "...............", "...............", "...............", "...............",
               "00.............", "1100...........", });
    QList<Recorded> moved = after(f, "at:5,365 click");
    QCOMPARE(eventsOf(QAccessible::ValueChanged, nullptr, moved).size(), 0);
    moved = after(f, "at:5,365 click");
    const QList<Recorded> changes = eventsOf(QAccessible::ValueChanged, nullptr, moved);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().object, panel);
    // The four cleared the board: the bonus is in the value said.
    QCOMPARE(changes.front().value.toInt(), 1004);
    QCOMPARE(score->valueInterface()->currentValue().toInt(), 1004);
    QCOMPARE(score->text(QAccessible::Value), QString("1004"));
    QCOMPARE(score->text(QAccessible::Name), QString("Score: 1004"));
    // The new name is told once, and it is already the new name when told.
    QStringList names;
    for (const Recorded &event : eventsOf(QAccessible::NameChanged, panel, moved))
        names.append(event.name);
    QCOMPARE(names, QStringList{"Score: 1004"});
    const QString news = "4 removed, plus 4. Score 1004. The board is clear: 1000 bonus points.";
    QCOMPARE(eventsOf(QAccessible::Focus, f.surface(), moved).last().description, news + " Column 1, row 10");
    QCOMPARE(f.prompts.messages.back().heard, "Game Over. " + news);
}

void TestAccess::windowsExposeTheirTexts()
{
    Fixture f;
    QVERIFY(startOn(f, TwoGroupsBoard));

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
    // The box is not shown: its texts and relations are in place once it is built.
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
        // Tied to the box as its labels, one relation each and with the dialog at the other end; a
        // second relation would tie the line to something else as well.
        const auto related = line->relations(QAccessible::Labelled);
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.front().first, dialog);
        QCOMPARE(related.front().second, QAccessible::Labelled);
    }
    // The icon says nothing about the box, so it has no part in describing it.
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

void TestAccess::emptyNamesReadAsNoName_data()
{
    QTest::addColumn<QByteArray>("line"); // slot 4's name as the file holds it
    // Shown over "Anon": the window was open on the defaults, and a refused reset
    // read the file again.
    QTest::addColumn<bool>("reloaded");
    for (const bool reloaded : {false, true}) {
        const char *when = reloaded ? ", read again over Anon" : "";
        QTest::addRow("nothing after the equals sign%s", when) << QByteArray("Name4=") << reloaded;
        QTest::addRow("two quotes around nothing%s", when) << QByteArray("Name4=\"\"") << reloaded;
        QTest::addRow("blanks only, which are no part of the text%s", when) << QByteArray("Name4=   ") << reloaded;
    }
}

// However the file holds an empty name, and whatever the row showed before, a
// screen reader hears "no name", never a silence.
void TestAccess::emptyNamesReadAsNoName()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, reloaded);
    Fixture f;
    std::optional<HighScoreWindow> window;
    if (reloaded)
        window.emplace(f.scores, &f.window);
    QFile file(f.settingsFile());
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("[Settings]\n" + line + '\n') > 0);
    file.close();
    if (reloaded) {
        QCOMPARE(window->HSName(3)->text(), QString("Anon"));
        QVERIFY(QDir().mkpath(f.settingsFile() + ".lock"));
        window->cmdReset()->click();
    } else {
        window.emplace(f.scores, &f.window);
    }
    QCOMPARE(window->HSName(3)->text(), QString());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window->Frame1());
    QCOMPARE(list->child(3)->text(QAccessible::Name), QString("Place 4: no name, score 700."));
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
    // Counts the times the notice was shown since the list was last cleared, as showing it is what
    // makes it spoken.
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
        // Shown but of no size, so it exists for assistive technology and takes no room in the
        // window.
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString("Place 1: Anon, score 1000."));
        // What the window tells inside follows its description, which has done
        // its work as the window opened.
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description), QString());
    }
    // The notice must not take the focus, so that Space goes on working on the button.
    QVERIFY(window.cmdReset()->hasFocus());

    // A refused reset is not told as done.
    f.store.WriteSetting("Name1", "Ann");
    // A directory at the settings file's lock path keeps the lock from being taken, and with it
    // the reset from being written.
    QVERIFY(QDir().mkpath(f.settingsFile() + ".lock"));
    recorded.clear();
    QTest::keyClick(window.cmdReset(), Qt::Key_Space);
    QCOMPARE(timesTold(), 0);
    // The row shows what is stored after the refusal: Ann, where the resets before had left Anon.
    QCOMPARE(window.HSName(0)->text(), QString("Ann"));
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
