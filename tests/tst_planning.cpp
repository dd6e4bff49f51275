// Planning by ear: the keys that read the board, the groups and what a removal
// would do, and the ones that go straight to a line or a group, as a screen
// reader hears them through Qt's accessibility.
#include "boardaccessible.h"
#include "focusframe.h"
#include "readerswitch.h"
#include "themesheet.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// One focus event as the tests compare it: the board cell it named, and what that cell said at the
// moment the event came.
struct Told
{
    // No entry in told keeps the -1, since record() drops events with a negative child.
    int child = -1;
    QString description;
};

// The focus events the board sends, each with what its cell then said: a screen
// reader speaks the cell at the focus.
QList<Told> told;

// Qt takes a plain function as handler, with no room for a context pointer, so results go into the
// list above. The text is fetched while the event is being handled; fetched later, it would be
// what the cell says after further keys.
void record(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && event->child() >= 0)
        told.append({event->child(), event->accessibleInterface()->text(QAccessible::Description)});
}

// An empty row, 15 cells wide. It has to stay above the two boards: globals of one file are
// constructed in the order they are written, and the boards copy it.
const QString none = "...............";

// Two squares of four blue apart by a pair of orange, three moons beside a
// single orange, and a single moon on the left square. Its groups, largest
// first: blue at (0,8), blue at (4,8), moons at (7,8), orange at (2,9).
const QStringList PlanningBoard = {none, none, none, none, none, none, none,
                                   "2..............",
                                   "00..00.22......",
                                   "001100.21......"};

// Blue groups of 3, 4 and 1 in the bottom row, apart by a pair of orange and
// three moons: removing the orange joins blue to 7, removing the moons to 5.
const QStringList SeparatedBlues = {none, none, none, none, none, none, none, none, none, "0001100002220.."};

bool frameShown(const Fixture &f)
{
    const auto *frame = f.surface()->findChild<FocusFrame *>();
    return frame && frame->isVisible();
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a slot from the _data slot of the
// same name. The first two tests check what is said, the others what the keys do to the board, the
// marked group and the picture.
class TestPlanning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void keysAreTold_data();
    void keysAreTold();
    void theBoardIsToldAlone_data();
    void theBoardIsToldAlone();
    void readingKeysChangeNothing_data();
    void readingKeysChangeNothing();
    void theHintKeyShowsTheCursorAndTheMenuDoesNot();
    void joinShowsTheCursorAndChangesNoTile();
};

// Runs once before the tests. While record() is installed, Qt hands it the accessibility events
// instead of passing them to the platform.
void TestPlanning::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // As when a screen reader is listening: only then are events sent.
    QVERIFY(setListening(true));
}

void TestPlanning::init()
{
    told.clear();
}

void TestPlanning::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

// Scripts start from the cell (7, 5). col and row count from 0, the spoken places from 1, so the
// cell (1, 8) is told as "Column 2, row 9".
void TestPlanning::keysAreTold_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    // Points follow (n - 2) squared: 4 tiles give 4, 3 give 1, 2 give 0, and the joined 8 further
    // down give 36.
    const QString four = "Group of 4, scores 4.";
    const QString three = "Group of 3, scores 1.";
    const QString pair = "Group of 2, scores 0.";
    const auto row = [](const char *name, const QString &script, int col, int row, const QString &description,
                        const QStringList &board = PlanningBoard) {
        // The values go in in the order of the addColumn calls above and with the same types: Qt
        // Test matches them by position and stops on a type that differs.
        QTest::newRow(name) << board << script << col << row << description;
    };
    // The hinted group covers columns 0 and 1 of rows 8 and 9. From (7, 5) its tile (1, 8) is 6 +
    // 3 = 9 steps away, while (0, 8) and (1, 9) are 10. The other blue group is nearer but ranks
    // second.
    row("h before any arrow puts the player on the hinted group's nearest tile", "h", 1, 8,
        "Hint: the largest group. " + four + " Column 2, row 9");
    // 15 tiles less 4 leave 11. The moon on the left square falls to the bottom and keeps its
    // column; the column beside it is emptied and closes up. The cell (1, 8) is empty afterwards,
    // so no group is told.
    row("so h then space removes what was told", "h space", 1, 8,
        "4 removed, plus 4. Score 4. 11 tiles left. One column closed up. Column 2, row 9");
    row("the menu's hint before any arrow tells where the group is", "hint", 7, 5,
        "Hint: blue at column 1, row 9. " + four + " Column 8, row 6");

    row("tab after a reading goes on through the groups", "tab tab r c s b g w tab", 7, 8, three + " Column 8, row 9");
    row("tab after a step starts at the largest", "tab tab right tab", 0, 8, four + " Column 1, row 9");
    row("tab after a jump starts at the largest", "tab tab home tab", 0, 8, four + " Column 1, row 9");
    row("tab after h starts at the largest", "tab tab h tab", 0, 8, four + " Column 1, row 9");
    row("tab after the next row starts at the largest", "tab tab shift-r tab", 0, 8, four + " Column 1, row 9");

    row("a number goes to the group of that rank", "3", 7, 8, three + " Column 8, row 9");
    row("and tab goes on from there", "3 tab", 2, 9, pair + " Column 3, row 10");
    row("shift tab goes back from there", "3 backtab", 4, 8, four + " Column 5, row 9");
    row("a number beyond the last group", "5", 7, 5, "Only 4 groups. Column 8, row 6");
    row("a number beyond the only group", "2", 7, 5, "Only one group. Column 8, row 6", LastPairBoard);
    row("a number with no group left", "1", 7, 5, "No groups left. Column 8, row 6", filled(u'.'));

    row("g lists the groups with their ranks", "g", 7, 5,
        "Groups: 1, 4 blue at column 1, row 9; 2, 4 blue at column 5, row 9; 3, 3 moons at column 8, row 9; "
        "4, 2 orange at column 3, row 10. Column 8, row 6");
    row("g with no group", "g", 7, 5, "No groups left. Column 8, row 6", filled(u'.'));

    row("r says where each run after the first starts", "pgdn r", 7, 9,
        "Row 10: 2 blue, 2 orange from 3, 2 blue from 5, 1 empty from 7, 1 moon from 8, 1 orange from 9, "
        "6 empty from 10. Column 8, row 10");
    row("c too", "home c", 0, 5, "Column 1: 7 empty, 1 moon from 8, 2 blue from 9. Column 1, row 6");
    // Page Down and two steps up end on (7, 7). Shift+R goes to (7, 8), whose moons are told
    // between the row and the place.
    row("shift r goes a row down and reads it, with the group it came to", "pgdn up up shift-r", 7, 8,
        "Row 9: 2 blue, 2 empty from 3, 2 blue from 5, 1 empty from 7, 2 moons from 8, 6 empty from 10. " + three
            + " Column 8, row 9");
    row("shift r from the bottom row goes round to the top", "pgdn shift-r", 7, 0, "Row 1: 15 empty. Column 8, row 1");
    row("shift r before any arrow goes from where the first arrow shows the cursor", "shift-r", 7, 6,
        "Row 7: 15 empty. Column 8, row 7");
    row("shift c goes a column right and reads it", "pgdn shift-c", 8, 9,
        "Column 9: 8 empty, 1 moon from 9, 1 orange from 10. Single tile. Column 9, row 10");
    row("shift c from the last column goes round to the first", "end shift-c", 0, 5,
        "Column 1: 7 empty, 1 moon from 8, 2 blue from 9. Column 1, row 6");

    // With the orange pair gone, its two columns close up and the blue groups of 4 meet as 8. One
    // orange is left and the moons stay 3; blue alone grows, so blue alone gets "up from".
    row("w tells the points and which group would grow", "4 w", 2, 9,
        "Removing it scores 0, score 0. Then largest: blue 8, up from 4; orange 1; moon 3. Column 3, row 10");
    row("w before the move that clears the board", "1 w", 0, 9,
        "Removing it scores 1000, score 1000. The board would be clear. Column 1, row 10", LastPairBoard);
    row("w before a move that ends the game", "1 w", 0, 8,
        "Removing it scores 0, score 0. Then no more moves. Column 1, row 9", PairOverSinglesBoard);
    row("w on a single tile", "pgdn right w", 8, 9, "Nothing to remove. Single tile. Column 9, row 10");
    row("w on an empty cell", "w", 7, 5, "Nothing to remove: the cell is empty. Column 8, row 6");
    // 15 - 2 = 13 tiles stay. After the columns close up, (2, 9) lies inside the joined blue, so
    // the cursor now tells a group of 8.
    row("w leaves the group to remove", "4 w space", 2, 9,
        "2 removed, plus 0. Score 0. 13 tiles left. 2 columns closed up. Group of 8, scores 36. Column 3, row 10");

    // The empty start cell has no colour, so J takes blue, with 8 of the 15 tiles. It lands on the
    // pair's leftmost tile and not on the nearest, as H does: (3, 9) would be closer to (7, 5).
    row("j on an empty cell goes where the colour with the most tiles grows most", "j", 2, 9,
        "Joins blue to 8, from 4. " + pair + " Column 3, row 10");
    row("j then space joins what j said", "j space", 2, 9,
        "2 removed, plus 0. Score 0. 13 tiles left. 2 columns closed up. Group of 8, scores 36. Column 3, row 10");
    row("j again goes on to the next best", "j j", 9, 9,
        "Joins blue to 5, from 4. " + three + " Column 10, row 10", SeparatedBlues);
    row("and past the last back to the best", "j j j", 3, 9, "Joins blue to 7, from 4. " + pair + " Column 4, row 10",
        SeparatedBlues);
    row("j after another key starts again from the best", "j left j", 3, 9,
        "Joins blue to 7, from 4. " + pair + " Column 4, row 10", SeparatedBlues);
    row("so does a reading, still for the colour j keeps", "j r j", 3, 9,
        "Joins blue to 7, from 4. " + pair + " Column 4, row 10", SeparatedBlues);
    // Without the orange the row is 7 blue, 3 moons, 1 blue. Four steps right from (3, 9) reach
    // the first moon; J still works for blue and tells 7 + 1 = 8.
    row("after a removal j keeps its colour, from a tile of another", "j space right right right right j", 7, 9,
        "Joins blue to 8, from 7. " + three + " Column 8, row 10", SeparatedBlues);
    row("shift j takes the next colour", "j shift-j", 3, 9, "Nothing grows orange. Column 4, row 10", SeparatedBlues);
    row("and the next after it", "j shift-j shift-j", 3, 9, "Nothing grows moon. Column 4, row 10", SeparatedBlues);
    row("and round to the first, to its best", "j shift-j shift-j shift-j", 3, 9,
        "Joins blue to 7, from 4. " + pair + " Column 4, row 10", SeparatedBlues);
    // From an empty cell J would take blue, the colour with the most tiles. The one after it is
    // orange, and as no removal grows orange the cursor stays.
    row("shift j before any j goes on from the colour j would take", "shift-j", 7, 5,
        "Nothing grows orange. Column 8, row 6", SeparatedBlues);
    row("j keeps what shift j took", "shift-j pgdn j", 7, 9, "Nothing grows orange. Column 8, row 10", SeparatedBlues);
    row("j on a colour no removal grows leaves the cursor", "pgdn j", 7, 9, "Nothing grows moon. Column 8, row 10");
    row("j with no tile left", "j", 7, 5, "No groups left. Column 8, row 6", filled(u'.'));
    row("tab after j starts at the largest", "j tab", 0, 8, four + " Column 1, row 9");

    row("a cleared board's summary", "pgdn home space s", 0, 9, "The board is clear. Score 1000. Column 1, row 10",
        LastPairBoard);
    row("f1 names every key", "f1", 7, 5,
        "Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row's first and last tile; Page "
        "Up, the column's top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a "
        "move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, "
        "column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing "
        "would do; J, the removal that most grows the colour J keeps, at first this cell's, again for the next; "
        "Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell. Column 8, "
        "row 6");
}

void TestPlanning::keysAreTold()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, description);
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    QVERIFY(f.startOn(board));
    // Starting the game may send events of its own; the checks below must see those of the script
    // alone.
    told.clear();
    f.play(script);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last().description, description);
    QCOMPARE(told.last().child, BoardCellIndex({col, row}));
}

void TestPlanning::theBoardIsToldAlone_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("description");
    QTest::newRow("the rows with tiles, from the top")
        << PlanningBoard << "b"
        << "Row 8: 1 moon, 14 empty from 2. Row 9: 2 blue, 2 empty from 3, 2 blue from 5, 1 empty from 7, 2 moons "
           "from 8, 6 empty from 10. Row 10: 2 blue, 2 orange from 3, 2 blue from 5, 1 empty from 7, 1 moon from 8, "
           "1 orange from 9, 6 empty from 10.";
    QTest::newRow("a cleared board") << LastPairBoard << "pgdn home space b" << "The board is clear.";
}

// B says the board without the cell's group and place around it; the next
// step says the cell again.
void TestPlanning::theBoardIsToldAlone()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, description);
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    QVERIFY(f.startOn(board));
    told.clear();
    f.play(script);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last().description, description);
    // Without an event for this step, last() would still be the board's text, which the pattern
    // below rejects. So a missing event fails here just as leftover board text does.
    f.play("up");
    const QString next = told.last().description;
    // The group part is optional because the cell may be empty; the anchors at both ends let
    // nothing else through.
    QVERIFY2(QRegularExpression("^(Group of \\d+, scores \\d+\\. )?Column \\d+, row \\d+$").match(next).hasMatch(),
             qPrintable(next));
}

void TestPlanning::readingKeysChangeNothing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("framed");
    QTest::newRow("before any arrow") << "b g w s r c f1" << false;
    QTest::newRow("with the cursor shown on a group") << "3 b g w s r c f1" << true;
}

// The reading keys move no cursor and mark nothing new: a pointer player sees
// the same board, and Space removes the same group.
void TestPlanning::readingKeysChangeNothing()
{
    QFETCH(QString, script);
    QFETCH(bool, framed);
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    QVERIFY(f.startOn(PlanningBoard));
    // Ticks would change the picture between the two looks. The timer keeps running, but its
    // signals reach nobody.
    f.timer()->blockSignals(true);
    if (framed)
        f.play(script.section(u' ', 0, 0));
    const QImage before = f.picture();
    const QStringList group = f.seenGroup();
    // section(u' ', 1) is what follows the first word, here "b g w s r c f1"; the first word was
    // played above, before the picture was taken.
    f.play(framed ? script.section(u' ', 1) : script);
    QCOMPARE(f.picture(), before);
    QCOMPARE(f.seenBoard(), PlanningBoard);
    QCOMPARE(f.seenGroup(), group);
    QCOMPARE(frameShown(f), framed);
}

void TestPlanning::theHintKeyShowsTheCursorAndTheMenuDoesNot()
{
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    QVERIFY(f.startOn(PlanningBoard));
    f.timer()->blockSignals(true);
    const QImage before = f.picture();
    // The pointer player sees nothing new: no frame, the same pixels.
    f.play("hint");
    QVERIFY(!frameShown(f));
    QCOMPARE(f.picture(), before);
    QCOMPARE(f.groupSize(), 4);
    f.play("h");
    QVERIFY(frameShown(f));
    QVERIFY(f.picture() != before);
    QCOMPARE(f.groupSize(), 4);
}

// J and Shift+J mark the group they went to as a key step does and show the
// cursor there, and remove nothing; where nothing grows, nothing moves.
void TestPlanning::joinShowsTheCursorAndChangesNoTile()
{
    Fixture f;
    f.storeTheme(BuiltInThemeSheet());
    QVERIFY(f.startOn(PlanningBoard));
    f.timer()->blockSignals(true);
    // Page Down lands on the moon at (7, 9). J then takes the moon colour, which no removal grows,
    // so the picture and the marked group of 3 stay.
    f.play("pgdn");
    const QImage before = f.picture();
    f.play("j");
    QCOMPARE(f.picture(), before);
    QCOMPARE(f.groupSize(), 3);
    // From the moons J keeps, Shift+J goes round to blue.
    f.play("home shift-j");
    // Home puts the cursor on blue. If Shift+J counted from that cell it would take orange and
    // find nothing; from the kept moon it wraps to blue and lands on the orange pair, a group of
    // 2.
    QVERIFY(frameShown(f));
    QCOMPARE(f.seenBoard(), PlanningBoard);
    QCOMPARE(f.groupSize(), 2);
    QCOMPARE(told.last().child, BoardCellIndex({2, 9}));
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class. QTEST_MAIN sets up an application that can show windows.
QTEST_MAIN(TestPlanning)
#include "tst_planning.moc"
