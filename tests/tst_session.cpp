/*
 * Drives a game session with short scripts of intents and compares the last answer, put into
 * words, with the expected text. The tables pair a board, written as ten rows of text, with a
 * script; SessionPlayer plays the script and keeps the last answer, and the describe functions
 * turn that answer into one line. Other tests check forecasts against the real thing: they ask
 * what a removal would do, carry it out and compare. A row starts from a fresh player, so its
 * script must first bring about whatever state its last step depends on.
 */
#include "boards.h"
#include "boardtext.h"
#include "gamesession.h"
#include "removalsurvey.h"
#include "sessionplayer.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// One empty row, 15 cells wide. It has to stay above the boards, because they copy it while the
// file's constants are initialised in order; a board needs ten such rows, numbered 0 to 9 from the
// top.
const QString none = "...............";

// A group of four 0s under a single 1, a single 2 and a pair of 1s beside it,
// and another single 2; nine tiles in all.
const QStringList FourZeros = {none, none, none, none, none, none, none,
                               "1..............",
                               "00.1...........",
                               "00212.........."};
// Three neighbours of different colours, so no removal is possible: the case for tab, J and
// GroupsBySize having nothing to offer.
const QStringList Singles = {none, none, none, none, none, none, none, none, none, "012............"};
// Groups of 4 (first cell 3,8), 3 (0,9) and two of 2 (0,8 and 8,8), and two
// single tiles.
const QStringList FourGroups = {none, none, none, none, none, none, none, none,
                                "11.00...22.....",
                                "22200...01....."};
// Two squares of four 0s apart by a pair of 1s: removing the pair joins them.
const QStringList PairBetweenSquares = {none, none, none, none, none, none, none, none,
                                        "00..00.........",
                                        "001100........."};
// Fourteen pairs in two rows, each beside and over pairs of the other colour:
// more groups than the keys 1 to 9 reach.
const QStringList FourteenPairs = {none, none, none, none, none, none, none, none,
                                   "110011001100110",
                                   "001100110011001"};

// Blue groups of 3, 4 and 1 in the bottom row, apart by a pair of 1s and three
// 2s: removing the 1s joins blue to 7, removing the 2s, first in GroupsBySize, to 5.
const QStringList SeparatedBlues = {none, none, none, none, none, none, none, none, none, "0001100002220.."};
// Three blue pairs apart by a pair of 1s and three 2s: removing either joins
// blue to 4, and the 2s come first in GroupsBySize, the 1s in reading order.
const QStringList TiedJoins = {none, none, none, none, none, none, none, none, none, "00110022200...."};
// Three blue tiles standing in column 1 between columns of three 1s, under blue
// pairs: removing a column of 1s joins blue to 5, removing the blue column
// itself would join the pairs to 4 and the 1s to 6.
const QStringList ColumnsAroundBlue = {none, none, none, none, none,
                                       "0.0............",
                                       "0.0............",
                                       "101............",
                                       "101............",
                                       "101............"};
// Blue and moons, no orange: blue groups of 3 apart by a pair of moons, a
// single moon after them. Removing the moons joins blue to 6, removing the
// second blue group joins the moons to 3.
const QStringList NoOrange = {none, none, none, none, none, none, none, none, none, "000220002......"};

// Where the key cursor went and what the cursor's cell is to tell.
QString describeCursor(const Answer &answer)
{
    // landed is empty both when a jump stays where it is and after a plain key step, so "no
    // cursor" does not mean that nothing is marked; the group size that follows tells that.
    QStringList parts{answer.landed ? QString("cursor %1,%2").arg(answer.landed->col).arg(answer.landed->row)
                                    : QString("no cursor")};
    parts << QString("group %1").arg(answer.board.group.size);
    if (answer.board.groupNews)
        parts << "told";
    if (answer.wrapped)
        parts << "wrapped";
    return parts.join("; ");
}

// The answer, and the score the summary reads.
QString describe(const SessionPlayer &player)
{
    // Only the last intent's answer is kept. What earlier steps of a script did shows up here only
    // through the state they left behind, such as the score and the marked group.
    const Answer &answer = player.last;
    QStringList parts{QString("group %1").arg(answer.board.group.size)};
    if (answer.hinted)
        parts << QString("hint at %1,%2").arg(answer.hinted->col).arg(answer.hinted->row);
    if (const std::optional<Removal> &removal = answer.removal) {
        // Any outcome other than Continue and NoMoreMoves reads as "cleared", so a further outcome
        // would need a branch of its own here.
        const char *verdict = removal->outcome == MoveOutcome::Continue      ? "continue"
                              : removal->outcome == MoveOutcome::NoMoreMoves ? "no more moves"
                                                                             : "cleared";
        parts << QString("removed %1, closed %2, left %3, %4, score %5")
                     .arg(removal->tiles)
                     .arg(removal->columnsClosed)
                     .arg(removal->tilesLeft)
                     .arg(verdict)
                     .arg(removal->score);
    }
    if (answer.refusal)
        parts << (*answer.refusal == Refusal::NoTile ? "refused: no tile" : "refused: single tile");
    // The number counts cells that changed, not tiles removed. A removal that lets other tiles
    // fall or shift therefore reports more cells than it takes away, and a tick counts the
    // pictures it stepped.
    if (answer.board.changedCount > 0)
        parts << QString("%1 %2").arg(answer.board.changedCount).arg(answer.board.change == CellChange::Tile ? "tiles" : "pictures");
    // Read from the session and not from the answer, so after a removal the line holds the score
    // twice, once from each source, and both must agree.
    parts << QString("score %1").arg(player.session.summary().score);
    // The interval is optional and appears only when the answer carries one. A row without it
    // expects that the answer has none, which is not the same as expecting zero.
    if (answer.board.interval)
        parts << QString("interval %1").arg(*answer.board.interval);
    // Worked out here from the group size alone; it is not a state reported by the session.
    parts << (answer.board.group.size > 0 ? "runs" : "rests");
    return parts.join("; ");
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data is not a test: it fills the table for the slot of the same name without the
// ending, which then runs once for each row. Renaming one of the two without the other cuts that
// tie.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void intents_data();
    void intents();
    void tickStepsTheMarkedPictures();
    void cursorKeys_data();
    void cursorKeys();
    void readingsCountTheBoard();
    void nextLineReadsTheLineMovedTo();
    void outlook_data();
    void outlook();
    void outlookForetellsTheRemoval_data();
    void outlookForetellsTheRemoval();
    void groupsLargestFirstThenInReadingOrder();
    void join_data();
    void join();
    void joinForetellsTheRemoval();
    void joinKeepsItsColor_data();
    void joinKeepsItsColor();
    void newGameForgetsTheJoinColor();
};

void TestSession::intents_data()
{
    // The column names and types must match the QFETCH lines of the test, which look the values up
    // by name at run time; the compiler does not notice a mismatch.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("last");

    // The values have to be streamed in the order in which the columns were added: board, script,
    // last.
    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &last) {
        QTest::newRow(name) << board << script << last;
    };
    // Steps are parted by spaces and name a cell as column,row, so 0,9 is the bottom left corner.
    row("pointing at a tile marks its group", FourZeros, "point:0,9", "group 4; score 0; interval 31; runs");
    row("pointing off the board changes nothing", FourZeros, "point:0,9 point:15,9",
        "group 4; score 0; runs");
    // The same group stays marked, but no interval comes with the answer. That missing part is how
    // the row shows that the cell was not looked up a second time; compare the key step on the
    // same cell further down, where the interval is back.
    row("moving within the cell looks nothing up", FourZeros, "point:0,9 point:0,9",
        "group 4; score 0; runs");
    row("an empty cell marks no group and keeps the interval", FourZeros, "point:0,9 point:7,5",
        "group 0; score 0; rests");
    row("a single tile is a group of one", FourZeros, "point:0,7", "group 1; score 0; interval 72; runs");

    row("the hint marks the largest group", FourZeros, "hint", "group 4; hint at 0,8; score 0; interval 31; runs");
    row("the hint on an empty board marks nothing", filled(u'.'), "hint", "group 0; score 0; interval 20; rests");
    // The hint's group outlives one pointer move, even though 4,9 holds a single 2. In the next
    // row the second move, to 2,9, does take effect and marks the single tile there.
    row("the pointer's first move after a hint keeps the group", FourZeros, "hint point:4,9",
        "group 4; score 0; runs");
    row("its next move into another cell lets it go", FourZeros, "hint point:4,9 point:2,9",
        "group 1; score 0; interval 72; runs");
    // A key step gets no such grace: the first one already replaces the hint's group by the group
    // of the cell stepped on.
    row("a key step after a hint marks the cell stepped on", FourZeros, "hint key:0,7",
        "group 1; score 0; interval 72; runs");
    row("hint, step, remove: nothing goes from a single tile", FourZeros, "hint key:0,7 remove",
        "group 1; refused: single tile; score 0; runs");
    // Taking the four 0s lets the 1 at 0,7 fall to 0,9 and empties column 1, which closes. The
    // bottom row goes from 00212 to 1212, with a 1 left above its third tile. Three tops and two
    // 0s alter in the old left part, and the shift alters the rest: ten cells differ although only
    // four tiles went.
    row("hint, step back onto the group, remove: the group goes", FourZeros, "hint key:0,7 key:0,8 remove",
        "group 0; removed 4, closed 1, left 5, continue, score 4; 10 tiles; score 4; rests");
    row("a key step onto an empty cell marks nothing", FourZeros, "point:0,9 key:7,5",
        "group 0; score 0; rests");
    row("a key step on the pointer's own cell looks it up again", FourZeros, "point:0,9 key:0,9",
        "group 4; score 0; interval 31; runs");

    row("removing the hinted group", FourZeros, "hint remove",
        "group 0; removed 4, closed 1, left 5, continue, score 4; 10 tiles; score 4; rests");
    // The first removal leaves nothing marked, and the second does not look under the cursor by
    // itself. It is refused with "no tile" and the score stays at 4.
    row("a second removal before a new search does nothing", FourZeros, "hint remove remove",
        "group 0; refused: no tile; score 4; rests");
    // After the removal 2,9 holds a pair of 1s, yet the pointer's move there still marks nothing,
    // because the hold outlasts the removal. The next row reaches the same cell by key and finds
    // the group of 2.
    row("a removal keeps a hint's hold against the pointer", FourZeros, "hint remove point:2,9",
        "group 0; score 4; rests");
    row("while the key cursor's next step lets it go", FourZeros, "hint remove key:2,9",
        "group 2; score 4; interval 46; runs");
    // The cell is the one used before, but the 1 from the top of column 0 has fallen into it. An
    // answer remembered for the cell from before the removal would still say 4.
    row("after a removal the key cursor's cell is looked up afresh", FourZeros, "point:0,9 remove key:0,9",
        "group 1; score 4; interval 72; runs");
    row("so is the pointer's, even where it stands", FourZeros, "point:0,9 remove point:0,9",
        "group 1; score 4; interval 72; runs");
    row("a single tile is not removed", FourZeros, "point:0,7 remove", "group 1; refused: single tile; score 0; runs");
    // A pair scores 0 by itself, as the row after this one shows, so the 1000 comes wholly from
    // clearing the board.
    row("the last pair clears the board", LastPairBoard, "point:0,9 remove",
        "group 0; removed 2, closed 0, left 0, cleared, score 1000; 2 tiles; score 1000; rests");
    row("a pair before a single tile leaves no move", PairBeforeASingleBoard, "point:1,9 remove",
        "group 0; removed 2, closed 2, left 1, no more moves, score 0; 3 tiles; score 0; rests");

    row("a tick steps the marked tiles' pictures", FourZeros, "point:0,9 tick",
        "group 4; 4 pictures; score 0; runs");
    row("a tick without a group steps nothing", FourZeros, "point:0,9 point:7,5 tick",
        "group 0; score 0; rests");

    row("a new game marks no group", FourZeros, "point:0,9 new", "group 0; score 0; rests");
    // A new game drops the marked group but not the hint's hold, so the pointer's first move
    // afterwards still marks nothing.
    row("a new game keeps a hint's hold against the pointer", FourZeros, "hint new point:0,0",
        "group 0; score 0; rests");
    // 150 is the whole board, 15 by 10: with nothing set for the next deal, the new board in this
    // test is of a single colour. The size also shows that the key step looked at the new board
    // and not at FourZeros, where 0,0 is empty.
    row("but not against the key cursor", FourZeros, "hint new key:0,0", "group 150; score 0; interval 10; runs");
}

void TestSession::intents()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, last);
    SessionPlayer player(board);
    // Checked before the answer is looked at, since last only means something when play reports no
    // trouble. QCOMPARE leaves the function on failure, so the next line is then not reached.
    QCOMPARE(player.play(script), QString());
    QCOMPARE(describe(player), last);
}

void TestSession::tickStepsTheMarkedPictures()
{
    // With 2 as the last argument the phases run 1, 0, 1: the third tick shows that they go round
    // after two pictures instead of counting on.
    SessionPlayer player(FourZeros, {}, 2);
    GameSession &session = player.session;
    session.pointAt({0, 9});
    for (int phase : {1, 0, 1}) {
        const BoardUpdate ticked = session.tick();
        QCOMPARE(ticked.change, CellChange::Picture);
        QList<QList<int>> looks;
        for (const CellLook &look : ticked.cells())
            looks.append({look.cell.col, look.cell.row, look.color, look.phase});
        // The cells come column by column, each from the top down, so 0,9 stands before 1,8. The
        // extra parentheses are needed because the preprocessor would otherwise split the braced
        // list at its commas.
        QCOMPARE(looks, (QList<QList<int>>{{0, 8, 0, phase}, {0, 9, 0, phase}, {1, 8, 0, phase}, {1, 9, 0, phase}}));
    }
    // The tile above the group keeps its picture.
    QCOMPARE(session.look({0, 7}).phase, 0);
}

void TestSession::cursorKeys_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("last");
    // FourGroups is the default, so only rows that need another board name one. It is still
    // streamed first, as the first column added.
    const auto row = [](const char *name, const QString &script, const QString &last,
                        const QStringList &board = FourGroups) { QTest::newRow(name) << board << script << last; };

    row("home goes to the row's first tile", "rowstart:5,9", "cursor 0,9; group 3; told");
    row("end to its last tile, past a gap", "rowend:0,9", "cursor 9,9; group 1; told");
    row("end on a row with no tile goes to its end", "rowend:0,5", "cursor 14,5; group 0");
    // A jump that would end where it began does nothing at all: the group stays 0 although 0,9
    // belongs to the three 2s, since nothing was marked before.
    row("home at the row's first tile does not move", "rowstart:0,9", "no cursor; group 0");
    row("page up goes to the column's top tile", "top:3,9", "cursor 3,8; group 4; told");
    row("page up on a column with no tile goes to its top", "top:5,9", "cursor 5,0; group 0");
    row("page down goes to the bottom row", "bottom:3,0", "cursor 3,9; group 4; told");
    row("page down on the bottom row does not move", "bottom:3,9", "no cursor; group 0");
    row("shift right goes to the next tile of another colour", "colorright:0,9", "cursor 3,9; group 4; told");
    // From the 0 at 4,9 the search passes the gap at columns 5 to 7 and the 0 at 8,9, which is of
    // the same colour though not of the same group, and stops at the 1 in column 9.
    row("skipping empty cells and its own colour", "colorright:4,9", "cursor 9,9; group 1; told");
    row("with no other colour ahead it does not move", "colorright:9,9", "no cursor; group 0");
    row("shift left across a gap", "colorleft:9,8", "cursor 4,8; group 4; told");
    row("shift up", "colorup:0,9", "cursor 0,8; group 2; told");
    row("from an empty cell, the next tile", "colordown:0,0", "cursor 0,8; group 2; told");

    // The order is by size, then by first cell in reading order: 4 at 3,8, then 3 at 0,9, then the
    // pairs at 0,8 and 8,8. Single tiles are not part of the round.
    row("tab goes to the largest group's first cell", "tab", "cursor 3,8; group 4; told");
    row("then the next largest", "tab tab", "cursor 0,9; group 3; told");
    row("equal sizes in reading order", "tab tab tab tab", "cursor 8,8; group 2; told");
    row("past the smallest back to the largest", "tab tab tab tab tab", "cursor 3,8; group 4; told; wrapped");
    // Without a place in the round, shift tab enters at the far end, and that does not count as
    // wrapping. Two rows on, the same landing cell is reached by passing the largest group, and
    // there it does.
    row("shift tab starts at the smallest", "backtab", "cursor 8,8; group 2; told");
    row("and goes on towards the largest", "backtab backtab", "cursor 0,8; group 2; told");
    row("shift tab past the largest goes round", "tab backtab", "cursor 8,8; group 2; told; wrapped");
    row("a key step starts the groups again", "tab tab key:0,0 tab", "cursor 3,8; group 4; told");
    row("so does a removal", "tab remove tab", "cursor 0,9; group 3; told");
    row("tab on the group the cursor is on tells it all the same", "key:3,8 tab", "cursor 3,8; group 4; told");
    row("tab with no group left does not move", "tab", "no cursor; group 0", Singles);

    // A plain key step reports no landing cell, hence "no cursor" here. What these rows watch is
    // "told", which appears when the cursor comes onto a group other than the one it was last on,
    // and not while it moves within it.
    row("a step onto a group tells it", "key:3,8", "no cursor; group 4; told");
    row("a step within it does not", "key:3,8 key:4,8", "no cursor; group 4");
    row("nor a jump within it", "key:3,8 bottom:3,8", "cursor 3,9; group 4");
    row("a step onto another group tells that one", "key:3,8 key:3,9 key:2,9", "no cursor; group 3; told");
    row("back onto the group after an empty cell tells it again", "key:4,8 key:5,8 key:4,8",
        "no cursor; group 4; told");
    row("a single tile is told once", "key:8,9 key:8,9", "no cursor; group 1");
    // Once the three 2s are gone, the pair of 1s above them falls into the bottom row. The
    // cursor's cell is the same but its group is new, so it is told.
    row("after a removal the cursor's group is told", "key:0,9 remove key:0,9", "no cursor; group 2; told");
    row("after a hint its group is told", "hint", "no cursor; group 4; told");
    row("and a step within it is not", "hint key:4,9", "no cursor; group 4");
    // The pointer's move to an empty cell takes the mark away from the group, so coming back to it
    // by key is news again, even though the key cursor itself never left it.
    row("after the pointer moved, a step tells the group again", "key:3,8 point:0,0 key:4,8",
        "no cursor; group 4; told");

    row("a rank goes to that group's first cell", "rank:2", "cursor 0,9; group 3; told");
    row("tab goes on from it", "rank:2 tab", "cursor 0,8; group 2; told");
    row("and shift tab back", "rank:2 backtab", "cursor 3,8; group 4; told");
    row("the last rank, then tab goes round", "rank:4 tab", "cursor 3,8; group 4; told; wrapped");
    row("a rank beyond the last group does not move", "rank:5", "no cursor; group 0");
    // The failed rank must not reset the round: after two tabs and the refused rank, the next tab
    // goes to the third group, 0,8, and not back to the first.
    row("nor does it lose tab's place", "tab tab rank:5 tab", "cursor 0,8; group 2; told");
    row("a rank on the group the cursor is on tells it all the same", "key:0,9 rank:2", "cursor 0,9; group 3; told");
    // With equal sizes only reading order counts. The upper row holds seven pairs, so the eighth
    // group starts at 0,9 and the ninth at 2,9. The two tiles in column 14 differ in colour and
    // are single, so they take no rank.
    row("the ninth of many groups", "rank:9", "cursor 2,9; group 2; told", FourteenPairs);
    row("the hint starts the groups again", "tab tab hint tab", "cursor 3,8; group 4; told");
    row("so does a jump", "tab tab rowstart:5,9 tab", "cursor 3,8; group 4; told");
    // Asking is not moving: after two tabs and two readings, tab still goes on to the third group.
    row("readings leave tab's place alone", "tab tab outlook groups tab", "cursor 0,8; group 2; told");
    row("the next row is the one below", "nextrow:3,8", "cursor 3,9; group 4; told");
    row("from the bottom row round to the top", "nextrow:3,9", "cursor 3,0; group 0");
    row("the next column is the one to the right", "nextcolumn:2,9", "cursor 3,9; group 4; told");
    row("from the last column round to the first", "nextcolumn:14,9", "cursor 0,9; group 3; told");
    row("a move to the next line starts the groups again", "tab tab nextrow:0,0 tab", "cursor 3,8; group 4; told");
}

void TestSession::cursorKeys()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, last);
    SessionPlayer player(board);
    QCOMPARE(player.play(script), QString());
    QCOMPARE(describeCursor(player.last), last);
    // Only a removal changes the board.
    if (!script.contains("remove"))
        QCOMPARE(player.seenBoard(), board);
}

void TestSession::readingsCountTheBoard()
{
    SessionPlayer player(FourGroups);
    GameSession &session = player.session;
    // Writes a run as count x colour, so 3x2 is three tiles of colour 2; colour -1 stands for
    // empty cells.
    const auto runs = [](const std::vector<Run> &line) {
        QStringList texts;
        for (const Run &run : line)
            texts << QString("%1x%2").arg(run.count).arg(run.color);
        return texts.join(u' ');
    };
    // The empty cells beyond the last tile are one run, as the others are.
    QCOMPARE(runs(session.rowRuns(9)), QString("3x2 2x0 3x-1 1x0 1x1 5x-1"));
    QCOMPARE(runs(session.rowRuns(0)), QString("15x-1"));
    QCOMPARE(runs(session.columnRuns(3)), QString("8x-1 2x0"));
    QCOMPARE(runs(session.columnRuns(8)), QString("8x-1 1x2 1x0"));
    const Tally tally = session.summary().tally;
    // Tiles per colour, not groups: colour 0 has the square of four and the single tile at 8,9,
    // which makes 5. The 7 columns checked below are those that hold a tile, 0 to 4 and 8 to 9.
    QCOMPARE((QList<int>{tally.tiles[0], tally.tiles[1], tally.tiles[2]}), (QList<int>{5, 3, 5}));
    QCOMPARE(tally.tilesLeft, 13);
    QCOMPARE(tally.columns, 7);

    QCOMPARE(SessionPlayer(filled(u'.')).session.summary(), Summary{});

    // The board's rows from the top, those without a tile left out.
    const std::vector<RowOfRuns> rows = session.boardRuns();
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0], (RowOfRuns{8, session.rowRuns(8)}));
    QCOMPARE(rows[1], (RowOfRuns{9, session.rowRuns(9)}));
    QVERIFY(SessionPlayer(filled(u'.')).session.boardRuns().empty());
}

void TestSession::nextLineReadsTheLineMovedTo()
{
    SessionPlayer player(FourGroups);
    // The runs must be those of the line arrived at, row 9, and not of row 8 where the step began;
    // the column step below likewise reads column 8, not 7.
    QCOMPARE(player.play("nextrow:8,8"), QString());
    QCOMPARE(*player.last.runs, player.session.rowRuns(9));
    QCOMPARE(player.play("nextcolumn:7,9"), QString());
    QCOMPARE(*player.last.runs, player.session.columnRuns(8));
}

// What W tells: the points and the score after, and the largest group of each
// colour before and after; or why nothing would go.
static QString describeOutlook(const RemovalOutlook &outlook)
{
    // The outlook holds either a refusal or a survey. The refusal has to be dealt with first,
    // because std::get throws when the variant holds the other type.
    if (const auto *refusal = std::get_if<Refusal>(&outlook))
        return *refusal == Refusal::NoTile ? "nothing: no tile" : "nothing: single tile";
    const RemovalSurvey &survey = std::get<RemovalSurvey>(outlook);
    const char *verdict = survey.outcome == MoveOutcome::Continue      ? "continue"
                          : survey.outcome == MoveOutcome::NoMoreMoves ? "no more moves"
                                                                       : "cleared";
    QStringList colors;
    // One entry for each colour in index order, after the removal first and before it second: "8
    // from 4" means that the largest group grew from 4 to 8.
    for (std::size_t color = 0; color < std::size_t(ColorCount); ++color)
        colors << QString("%1 from %2").arg(survey.largestAfter[color]).arg(survey.largestBefore[color]);
    return QString("%1 tiles, scores %2, score %3, %4; largest %5")
        .arg(survey.tiles)
        .arg(survey.points)
        .arg(survey.scoreAfter)
        .arg(verdict)
        .arg(colors.join(", "));
}

void TestSession::outlook_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("told");
    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &told) {
        QTest::newRow(name) << board << script << told;
    };
    // Taking the pair empties columns 2 and 3. They close, the two squares of 0s come side by
    // side, and the largest group of colour 0 goes from 4 to 8, while colour 1 drops to nothing.
    row("a small removal joins two groups of another colour", PairBetweenSquares, "key:2,9 outlook",
        "2 tiles, scores 0, score 0, continue; largest 8 from 4, 0 from 2, 0 from 0");
    row("the last tiles of a colour", FourZeros, "key:0,9 outlook",
        "4 tiles, scores 4, score 4, continue; largest 0 from 4, 2 from 2, 1 from 1");
    // The four 0s removed first brought 4, and the three 2s would bring 1: "scores" is this
    // removal alone, "score" the total of 5.
    row("the score after counts the score so far", FourGroups, "key:3,8 remove key:0,9 outlook",
        "3 tiles, scores 1, score 5, continue; largest 1 from 1, 2 from 2, 2 from 3");
    row("the last pair clears the board, with its bonus", LastPairBoard, "key:0,9 outlook",
        "2 tiles, scores 1000, score 1000, cleared; largest 0 from 2, 0 from 0, 0 from 0");
    row("a pair before a single tile leaves no move", PairBeforeASingleBoard, "point:0,9 outlook",
        "2 tiles, scores 0, score 0, no more moves; largest 0 from 2, 1 from 1, 0 from 0");
    row("the hint's group is the one it tells", FourZeros, "hint outlook",
        "4 tiles, scores 4, score 4, continue; largest 0 from 4, 2 from 2, 1 from 1");
    row("on a single tile nothing would go", FourZeros, "key:0,7 outlook", "nothing: single tile");
    row("nor on an empty cell", FourZeros, "key:7,5 outlook", "nothing: no tile");
    row("nor before anything is marked", FourZeros, "outlook", "nothing: no tile");
}

void TestSession::outlook()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, told);
    SessionPlayer player(board);
    QCOMPARE(player.play(script), QString());
    // The outlook is optional and is read without a check, so each script in the table has to end
    // with the outlook step.
    QCOMPARE(describeOutlook(*player.last.outlook), told);
    if (!script.contains("remove"))
        QCOMPARE(player.seenBoard(), board);
}

void TestSession::outlookForetellsTheRemoval_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::newRow("four zeros") << FourZeros;
    QTest::newRow("four groups") << FourGroups;
    QTest::newRow("a pair between squares") << PairBetweenSquares;
    QTest::newRow("fourteen pairs") << FourteenPairs;
    QTest::newRow("the last pair") << LastPairBoard;
}

// For every group, after every earlier removal: W says what Space then does.
void TestSession::outlookForetellsTheRemoval()
{
    QFETCH(QStringList, board);
    SessionPlayer player(board);
    QString played;
    // Plays one whole game on player, taking the first group each time, and before each move tries
    // out the groups then on the board. The game ends when no group is left.
    for (int moves = 0; !player.session.groups().empty(); ++moves) {
        for (const GroupSpot &group : player.session.groups()) {
            // Each trial gets a player of its own and replays the moves so far, so that removing a
            // group to test its outlook does not use up the board the outer loop stands on. In the
            // first round played is empty and nothing is replayed.
            SessionPlayer trial(board);
            QCOMPARE(trial.play(played), QString());
            const QString at = QString("key:%1,%2").arg(group.first.col).arg(group.first.row);
            QCOMPARE(trial.play(at + " outlook"), QString());
            // Copied out before the removal, because the next play replaces last and the outlook
            // with it. std::get is fine here since the key step stands on a group, which is never
            // refused.
            const RemovalSurvey survey = std::get<RemovalSurvey>(*trial.last.outlook);
            QCOMPARE(trial.play("remove"), QString());
            QCOMPARE(survey.tiles, trial.last.removal->tiles);
            QCOMPARE(survey.scoreAfter, trial.last.removal->score);
            QCOMPARE(survey.outcome, trial.last.removal->outcome);
            // Counted afresh from the board that is left, so the survey is measured against the
            // tiles themselves and not against another figure from the session.
            QCOMPARE(survey.largestAfter, LargestGroups(BoardFromText(trial.seenBoard())));
        }
        const GroupSpot first = player.session.groups().front();
        const QString move = QString(" key:%1,%2 remove").arg(first.first.col).arg(first.first.row);
        QCOMPARE(player.play(move), QString());
        played += move;
        // Stops the loop should a removal ever take nothing. A real game stays far below this:
        // each move takes at least two of at most 150 tiles, so 75 moves are the most there can
        // be.
        QVERIFY(moves < 150);
    }
}

// The order Tab follows is also where the hint's largest group stands.
void TestSession::groupsLargestFirstThenInReadingOrder()
{
    const std::vector<GroupSpot> groups = GroupsBySize(BoardFromText(FourGroups));
    // The board has six groups when single tiles count; the tiles at 8,9 and 9,9 are left out,
    // which leaves four.
    QCOMPARE(groups.size(), std::size_t(4));
    QCOMPARE(groups[0], (GroupSpot{4, {3, 8}}));
    QCOMPARE(groups[1], (GroupSpot{3, {0, 9}}));
    QCOMPARE(groups[2], (GroupSpot{2, {0, 8}}));
    QCOMPARE(groups[3], (GroupSpot{2, {8, 8}}));
    SessionPlayer player(FourGroups);
    QCOMPARE(player.session.hint().board.group.size, groups[0].size);
    QVERIFY(GroupsBySize(BoardFromText(Singles)).empty());
}

// What J answers: where the cursor went and the colour's largest group before
// and after that removal, or that nothing grows it.
static QString describeJoin(const JoinAnswer &joined)
{
    // The colour is tested first because both texts below read it. A colour without a landing cell
    // is an answer of its own: there is a colour to grow, but no removal that grows it.
    if (!joined.color)
        return "no colour";
    if (!joined.landed)
        return QString("nothing grows %1").arg(*joined.color);
    return QString("cursor %1,%2; %3 to %4 from %5%6")
        .arg(joined.landed->col)
        .arg(joined.landed->row)
        .arg(*joined.color)
        .arg(joined.largestAfter)
        .arg(joined.largestBefore)
        .arg(joined.wrapped ? "; wrapped" : "");
}

void TestSession::join_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("groupSize");
    // groupSize is the size of the group the cursor lands on, the one to be removed, and not that
    // of the colour that grows; 0 goes with the answers that land nowhere.
    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &told,
                        int groupSize) { QTest::newRow(name) << board << script << told << groupSize; };
    // Colour 0 comes from the cell given. Removing the 1s at 3,9 brings 3 and 4 together to 7,
    // removing the 2s at 9,9 brings 4 and 1 together to 5, so the smaller group to remove is the
    // better one.
    row("the removal that joins the most", SeparatedBlues, "join:0,9", "cursor 3,9; 0 to 7 from 4", 2);
    row("again, the next best", SeparatedBlues, "join:0,9 join", "cursor 9,9; 0 to 5 from 4", 3);
    row("past the last back to the best", SeparatedBlues, "join:0,9 join join", "cursor 3,9; 0 to 7 from 4; wrapped",
        2);
    row("from a single tile, its colour", SeparatedBlues, "join:12,9 join", "cursor 9,9; 0 to 5 from 4",
        3);
    // There is no tile under the cursor to take a colour from, so the counts decide: eight 0s
    // against two 1s and three 2s.
    row("on an empty cell, the colour with the most tiles", SeparatedBlues, "join:7,2", "cursor 3,9; 0 to 7 from 4",
        2);
    row("another intent starts again from the best", SeparatedBlues, "join:0,9 tab join",
        "cursor 3,9; 0 to 7 from 4", 2);
    row("a colour whose only group cannot grow", SeparatedBlues, "join:3,9", "nothing grows 1", 0);
    row("equal results: the first in GroupsBySize", TiedJoins, "join:0,9", "cursor 6,9; 0 to 4 from 2", 3);
    row("then the other", TiedJoins, "join:0,9 join", "cursor 2,9; 0 to 4 from 2", 2);
    // Removing the blue column would bring the pairs to 4, more than the 3 before, but it is
    // blue's largest group and is left out. The round is thus 0,7 and 2,7, both giving 5, and the
    // third join is back at 0,7. If the column counted, the third would land on 1,7 instead.
    row("a largest group of the colour never counts", ColumnsAroundBlue, "join:1,9 join join",
        "cursor 0,7; 0 to 5 from 3; wrapped", 3);
    row("another colour's group can grow it", ColumnsAroundBlue, "join:0,9", "cursor 1,7; 1 to 6 from 3", 3);
    row("no group to remove", Singles, "join:0,9", "nothing grows 0", 0);
    row("a board with no tile", QStringList(10, none), "join:0,9", "no colour", 0);
}

void TestSession::join()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, told);
    QFETCH(int, groupSize);
    SessionPlayer player(board);
    QCOMPARE(player.play(script), QString());
    // joined is read without a check, so the last step of each script must be a join.
    QCOMPARE(describeJoin(*player.last.joined), told);
    QCOMPARE(player.last.board.group.size, groupSize);
    // Landing on a group is always told here, and an answer without a landing cell tells none.
    QCOMPARE(player.last.board.groupNews, groupSize > 0);
    QCOMPARE(player.seenBoard(), board);
}

// J keeps the colour it grows until Shift+J changes it, whatever the cursor
// stands on, as long as the colour has tiles.
void TestSession::joinKeepsItsColor_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("told");
    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &told) {
        QTest::newRow(name) << board << script << told;
    };
    // The first removal leaves seven 0s, three 2s and a single 0. The cursor then stands on a 2,
    // but colour 0 is kept: taking the 2s at 7,9 makes 7 and 1 into 8.
    row("after a removal, from a tile of another colour", SeparatedBlues, "join:0,9 remove join:8,9",
        "cursor 7,9; 0 to 8 from 7");
    row("after a step onto another colour", SeparatedBlues, "join:0,9 key:9,9 join:9,9", "cursor 3,9; 0 to 7 from 4");
    row("from an empty cell, not the colour with the most tiles", SeparatedBlues, "join:3,9 key:7,2 join:7,2",
        "nothing grows 1");
    // Removing the pair takes the last 1s off the board, so the kept colour has nothing to grow.
    // The choice falls back to the tile at 8,9, by then a 2, whose only group cannot grow.
    row("once the colour has no tile left, the cursor's again", SeparatedBlues, "join:3,9 key:3,9 remove join:8,9",
        "nothing grows 2");
    row("shift j takes the next colour", SeparatedBlues, "join:0,9 joincolor:0,9", "nothing grows 1");
    row("and the next after it", SeparatedBlues, "join:0,9 joincolor:0,9 joincolor:0,9", "nothing grows 2");
    row("round to the first, and its best", SeparatedBlues, "join:0,9 joincolor:0,9 joincolor:0,9 joincolor:0,9",
        "cursor 3,9; 0 to 7 from 4");
    // With no colour kept yet, the step starts from the cursor's own: 9,9 holds a 2, and the one
    // after 2 is 0 again.
    row("before any j, the colour after the cursor's", SeparatedBlues, "joincolor:9,9", "cursor 3,9; 0 to 7 from 4");
    row("j keeps what shift j took", SeparatedBlues, "joincolor:9,9 key:9,9 join:9,9", "cursor 3,9; 0 to 7 from 4");
    row("j right after shift j goes on to its next best", SeparatedBlues, "joincolor:9,9 join",
        "cursor 9,9; 0 to 5 from 4");
    // From 0 the next colour would be 1, which has no tile, so 2 is taken. Removing the blue group
    // at 5,9 lets the pair of 2s meet the single one, 3 from 2.
    row("a colour with no tile is passed over", NoOrange, "join:0,9 joincolor:0,9", "cursor 5,9; 2 to 3 from 2");
    row("and going round too", NoOrange, "joincolor:3,9", "cursor 3,9; 0 to 6 from 3");
    row("the only colour comes back to itself", QStringList(9, none) << "000............",
        "join:0,9 joincolor:0,9", "nothing grows 0");
    row("no tile, no colour", QStringList(10, none), "joincolor:0,9", "no colour");
}

void TestSession::joinKeepsItsColor()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, told);
    SessionPlayer player(board);
    QCOMPARE(player.play(script), QString());
    QCOMPARE(describeJoin(*player.last.joined), told);
}

void TestSession::newGameForgetsTheJoinColor()
{
    SessionPlayer player(SeparatedBlues);
    QCOMPARE(player.play("join:0,9"), QString());
    // Sets the board that the next new game deals. It has to come before "new", and using the same
    // board again means that only the forgotten colour can make the answer differ.
    player.random.dealNext(SeparatedBlues);
    QCOMPARE(player.play("new join:9,9"), QString());
    // 9,9 holds a 2, whose only group cannot grow. Had colour 0 been kept from the first game, the
    // answer would be the cursor at 3,9 with 0 going to 7.
    QCOMPARE(describeJoin(*player.last.joined), QString("nothing grows 2"));
}

// J's word for what a removal joins is the removal's own: Space after J makes
// the colour's largest group what J said.
void TestSession::joinForetellsTheRemoval()
{
    for (const QStringList &board : {SeparatedBlues, TiedJoins, ColumnsAroundBlue, FourteenPairs}) {
        SessionPlayer player(board);
        QCOMPARE(player.play("join:0,9"), QString());
        // A copy, because playing the removal replaces last, and the forecast is still needed
        // afterwards.
        const JoinAnswer joined = *player.last.joined;
        // Without a landing cell there would be nothing marked to remove; the boards listed are
        // chosen so that the colour at 0,9 can grow.
        QVERIFY(joined.landed);
        QCOMPARE(player.play("remove"), QString());
        QCOMPARE(LargestGroups(BoardFromText(player.seenBoard()))[std::size_t(*joined.color)], joined.largestAfter);
    }
}

// Supplies a main that runs the class without creating an application object. The include after it
// is needed because the Q_OBJECT class is defined in this source file and not in a header, so its
// generated meta-object code has to be compiled in here.
QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
