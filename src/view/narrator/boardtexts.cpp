#include "boardtexts.h"

#include "constants.h"
#include "gamestate.h"
#include "removalsurvey.h"
#include "themesheet.h"

#include <QCoreApplication>

#include <algorithm>

namespace Marbellan {

namespace {
// What the board says to assistive technology, in the player's language.
struct BoardText
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::BoardAccessible)
};
} // namespace

Palette PaletteOf(const QImage &sheet)
{
    static const QImage builtIn = BuiltInThemeSheet();
    return sheet == builtIn ? Palette::Planets : Palette::Numbered;
}

QString ColorName(Palette palette, int color)
{
    if (palette == Palette::Planets) {
        switch (color) {
        //: The blue ringed planet, in one word, as a cell's name.
        case 0: return BoardText::tr("blue");
        //: The banded orange giant, in one word, as a cell's name.
        case 1: return BoardText::tr("orange");
        //: The pale cratered moon, in one word, as a cell's name.
        case 2: return BoardText::tr("moon");
        }
    }
    switch (color) {
    case 0: return BoardText::tr("colour 1");
    case 1: return BoardText::tr("colour 2");
    case 2: return BoardText::tr("colour 3");
    }
    return {};
}

// English has no catalogue of its own to give "%n" its singular.
static QString tilesLeftText(int tilesLeft)
{
    if (tilesLeft == 1)
        return BoardText::tr("One tile left.");
    return BoardText::tr("%n tiles left.", nullptr, tilesLeft);
}

static QString scoreText(int score)
{
    //: The score now, after a move or in the summary.
    return BoardText::tr("Score %1.").arg(score);
}

QString MoveReport(const Removal &removal)
{
    //: Said first after a move; %n is at least 2, %1 what the move scores.
    QStringList report{BoardText::tr("%n removed, plus %1.", nullptr, removal.tiles).arg(PointsFor(removal.tiles)),
                       scoreText(removal.score)};
    if (removal.outcome == MoveOutcome::Cleared)
        report.append(BoardText::tr("The board is clear: %1 bonus points.").arg(ClearBonus));
    else
        report.append(tilesLeftText(removal.tilesLeft));
    if (removal.columnsClosed == 1)
        report.append(BoardText::tr("One column closed up."));
    else if (removal.columnsClosed > 1)
        report.append(BoardText::tr("%n columns closed up.", nullptr, removal.columnsClosed));
    return report.join(u' ');
}

QString GroupText(int size)
{
    if (size < MinGroupSize) {
        //: A tile with no neighbour of its colour, which cannot be removed.
        return BoardText::tr("Single tile.");
    }
    //: %n is the group's size, at least 2; %1 what removing it scores.
    return BoardText::tr("Group of %n, scores %1.", nullptr, size).arg(PointsFor(size));
}

static QString runText(Palette palette, const Run &run)
{
    if (run.color == EmptyMark) {
        //: In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.
        return BoardText::tr("%n empty", nullptr, run.count);
    }
    if (palette == Palette::Numbered) {
        //: In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.
        return BoardText::tr("%n of colour %1", nullptr, run.count).arg(run.color + 1);
    }
    switch (run.color) {
    //: In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.
    case 0: return BoardText::tr("%n blue", nullptr, run.count);
    //: In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.
    case 1: return BoardText::tr("%n orange", nullptr, run.count);
    }
    if (run.count == 1) {
        //: In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.
        return BoardText::tr("1 moon");
    }
    //: In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read '1' in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.
    return BoardText::tr("%n moons", nullptr, run.count);
}

static QString joinedRuns(Palette palette, const std::vector<Run> &runs)
{
    QStringList texts;
    for (const Run &run : runs)
        texts.append(runText(palette, run));
    return texts.join(QStringLiteral(", "));
}

// A line's runs, each after the first with the column or row (from 1) it starts
// at, so a listener need not add up lengths to know what stands where.
static QString placedRuns(Palette palette, const std::vector<Run> &runs)
{
    QStringList texts;
    int start = 0;
    for (const Run &run : runs) {
        if (start == 0) {
            texts.append(runText(palette, run));
        } else {
            //: In a row or column read aloud: a run (%1, such as "2 moons") and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.
            texts.append(BoardText::tr("%1 from %2").arg(runText(palette, run)).arg(start + 1));
        }
        start += run.count;
    }
    return texts.join(QStringLiteral(", "));
}

static QString rowText(Palette palette, int row, const std::vector<Run> &runs)
{
    //: The R key: %1 is the row (1 to 10), %2 its runs from the left.
    return BoardText::tr("Row %1: %2.").arg(row + 1).arg(placedRuns(palette, runs));
}

QString RunsNews(Palette palette, BoardReading line, int index, const std::vector<Run> &runs)
{
    if (line == BoardReading::Column) {
        //: The C key: %1 is the column (1 to 15), %2 its runs from the top.
        return BoardText::tr("Column %1: %2.").arg(index + 1).arg(placedRuns(palette, runs));
    }
    return rowText(palette, index, runs);
}

static QString clearBoardText()
{
    //: The B and S keys on a board with no tile left.
    return BoardText::tr("The board is clear.");
}

QString BoardNews(Palette palette, const std::vector<RowOfRuns> &rows)
{
    if (rows.empty())
        return clearBoardText();
    QStringList texts;
    for (const RowOfRuns &row : rows)
        texts.append(rowText(palette, row.row, row.runs));
    return texts.join(u' ');
}

QString SummaryNews(Palette palette, int score, const Tally &tally)
{
    if (tally.tilesLeft == 0)
        return clearBoardText() + u' ' + scoreText(score);
    QStringList parts{scoreText(score), tilesLeftText(tally.tilesLeft)};
    //: In the summary: how many columns still hold a tile.
    parts.append(BoardText::tr("Columns: %1.").arg(tally.columns));
    std::vector<Run> colors;
    for (int color = 0; color < ColorCount; ++color) {
        if (const int tiles = tally.tiles[std::size_t(color)]; tiles > 0)
            colors.push_back({color, tiles});
    }
    if (!colors.empty())
        parts.append(joinedRuns(palette, colors) + u'.');
    return parts.join(u' ');
}

QString KeyListNews()
{
    //: The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key's name. Where Am I is the screen reader's own command.
    return BoardText::tr("Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row's first and "
                         "last tile; Page Up, the column's top tile; Page Down, the bottom row; Tab, Shift Tab, next "
                         "group, from the largest after a move, a removal, the hint or a new game, not after a read; "
                         "1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; "
                         "B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most "
                         "grows the colour J keeps, at first this cell's, again for the next; Shift J, the next "
                         "colour; H, hint; Space, Enter, "
                         "remove the group; F1, this list. Where Am I repeats the cell.");
}

QString GroupsNews(Palette palette, const std::vector<GroupSpot> &groups, const Board &shown)
{
    if (groups.empty())
        return GroupStepNews(GroupOrder::Next, false);
    constexpr std::size_t Ranked = 9;
    QStringList texts;
    for (std::size_t rank = 0; rank < std::min(groups.size(), Ranked); ++rank) {
        const GroupSpot &group = groups[rank];
        const Run run{shown.Color[group.first.col][group.first.row], group.size};
        //: The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as "12 blue"), %3 and %4 the column and row of its first tile.
        texts.append(BoardText::tr("%1, %2 at column %3, row %4")
                         .arg(rank + 1)
                         .arg(runText(palette, run))
                         .arg(group.first.col + 1)
                         .arg(group.first.row + 1));
    }
    //: The G key: %1 is the list of groups, largest first, each with its rank.
    QString news = BoardText::tr("Groups: %1.").arg(texts.join(QStringLiteral("; ")));
    if (groups.size() > Ranked) {
        const int more = int(groups.size() - Ranked);
        //: The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read '1' in the wrong gender for "group").
        news += u' ' + BoardText::tr("%n more.", nullptr, more);
    }
    return news;
}

QString NoSuchGroupNews(int groups)
{
    if (groups == 0)
        return GroupStepNews(GroupOrder::Next, false);
    if (groups == 1) {
        //: A key 2 to 9 on a board with a single group.
        return BoardText::tr("Only one group.");
    }
    //: A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.
    return BoardText::tr("Only %n groups.", nullptr, groups);
}

static QString largestText(Palette palette, int color, int before, int after)
{
    const QString name = ColorName(palette, color);
    if (after == 0) {
        //: The W key: colour %1 would have no tile left.
        return BoardText::tr("%1 gone").arg(name);
    }
    if (after > before) {
        //: The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.
        return BoardText::tr("%1 %2, up from %3").arg(name).arg(after).arg(before);
    }
    //: The W key: the largest group of colour %1 would have %2 tiles.
    return BoardText::tr("%1 %2").arg(name).arg(after);
}

QString RemovalOutlookNews(Palette palette, const RemovalSurvey &survey)
{
    //: The W key, first: what removing the current group would score (%1) and the score after it (%2).
    const QString scores = BoardText::tr("Removing it scores %1, score %2.").arg(survey.points).arg(survey.scoreAfter);
    if (survey.outcome == MoveOutcome::Cleared) {
        //: The W key, when removing the group would clear the board.
        return scores + u' ' + BoardText::tr("The board would be clear.");
    }
    if (survey.outcome == MoveOutcome::NoMoreMoves) {
        //: The W key, when removing the group would leave no group to remove.
        return scores + u' ' + BoardText::tr("Then no more moves.");
    }
    QStringList colors;
    for (int color = 0; color < ColorCount; ++color) {
        const std::size_t c = std::size_t(color);
        colors.append(largestText(palette, color, survey.largestBefore[c], survey.largestAfter[c]));
    }
    //: The W key, after the points: %1 is the largest group of each colour after the removal, such as "blue 14, up from 9; orange 5; moon 6".
    return scores + u' ' + BoardText::tr("Then largest: %1.").arg(colors.join(QStringLiteral("; ")));
}

QString JoinNews(const QString &color, int after, int before)
{
    //: The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour's name, such as "blue") %2 tiles, up from the %3 it has now. Keep it as short as the English.
    return BoardText::tr("Joins %1 to %2, from %3.").arg(color).arg(after).arg(before);
}

QString NothingGrowsNews(const QString &color)
{
    //: The J key when no removal would make the largest group of colour %1 (a colour's name, such as "blue") any larger; the key cursor stays.
    return BoardText::tr("Nothing grows %1.").arg(color);
}

QString NothingToRemoveNews(bool emptyCell)
{
    if (emptyCell) {
        //: The W key on an empty cell.
        return BoardText::tr("Nothing to remove: the cell is empty.");
    }
    //: The W key on a single tile; the cell's description then says "Single tile.".
    return BoardText::tr("Nothing to remove.");
}

QString JumpEdgeNews(Jump jump)
{
    switch (jump) {
    case Jump::RowStart:
    case Jump::ColorLeft: return EdgeNews(CursorStep::Left);
    case Jump::RowEnd:
    case Jump::ColorRight: return EdgeNews(CursorStep::Right);
    case Jump::ColumnTop:
    case Jump::ColorUp: return EdgeNews(CursorStep::Up);
    case Jump::ColumnBottom:
    case Jump::ColorDown: return EdgeNews(CursorStep::Down);
    }
    return {};
}

QString GroupStepNews(GroupOrder order, bool anyGroup)
{
    if (!anyGroup) {
        //: Tab on a board where no group can be removed.
        return BoardText::tr("No groups left.");
    }
    if (order == GroupOrder::Next) {
        //: Tab past the smallest group, back to the first.
        return BoardText::tr("Back to the largest group.");
    }
    //: Shift+Tab past the largest group, back to the last.
    return BoardText::tr("Back to the smallest group.");
}

QString NewGameNews(int score)
{
    //: Told on the cell under the key cursor when a game starts; %1 is the score, 0.
    return BoardText::tr("New game, score %1.").arg(score);
}

QString EdgeNews(CursorStep direction)
{
    switch (direction) {
    //: An arrow key or a jump stopped by the left edge of the board.
    case CursorStep::Left: return BoardText::tr("Left edge.");
    //: An arrow key or a jump stopped by the right edge of the board.
    case CursorStep::Right: return BoardText::tr("Right edge.");
    //: An arrow key or a jump stopped by the top edge of the board.
    case CursorStep::Up: return BoardText::tr("Top edge.");
    //: An arrow key or a jump stopped by the bottom edge of the board.
    case CursorStep::Down: return BoardText::tr("Bottom edge.");
    }
    return {};
}

QString NothingRemovedNews(bool emptyCell)
{
    if (emptyCell) {
        //: Space or Enter on an empty cell.
        return BoardText::tr("Nothing removed: the cell is empty.");
    }
    //: Space or Enter on a single tile; the cell's description then says why.
    return BoardText::tr("Nothing removed.");
}

QString PlaceText(CellPos cell)
{
    //: The end of every cell's description: its column (1 to 15) and row (1 to 10).
    return BoardText::tr("Column %1, row %2").arg(cell.col + 1).arg(cell.row + 1);
}

QString HintHereNews()
{
    //: Told on the cell the hint moved the key cursor to; its group follows.
    return BoardText::tr("Hint: the largest group.");
}

QString HintNews(const QString &color, CellPos cell, int size)
{
    //: %1 is the colour of the hinted group, %2 and %3 its column and row.
    return BoardText::tr("Hint: %1 at column %2, row %3.").arg(color).arg(cell.col + 1).arg(cell.row + 1) + u' '
           + GroupText(size);
}

QString CellName(Palette palette, int color)
{
    if (color == EmptyMark) {
        //: A cell's name when it holds no tile.
        return BoardText::tr("empty");
    }
    return ColorName(palette, color);
}

QString BoardDescription()
{
    //: What a screen reader says of the board as a whole, which has no name.
    return BoardText::tr("Board");
}

} // namespace Marbellan
