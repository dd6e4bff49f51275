#include "boardtexts.h"

#include "constants.h"
#include "gamestate.h"
#include "themesheet.h"

#include <QCoreApplication>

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

QString RunsNews(Palette palette, BoardReading line, int index, const std::vector<Run> &runs)
{
    if (line == BoardReading::Column) {
        //: The C key: %1 is the column (1 to 15), %2 its runs from the top.
        return BoardText::tr("Column %1: %2.").arg(index + 1).arg(joinedRuns(palette, runs));
    }
    //: The R key: %1 is the row (1 to 10), %2 its runs from the left.
    return BoardText::tr("Row %1: %2.").arg(index + 1).arg(joinedRuns(palette, runs));
}

QString SummaryNews(Palette palette, int score, const Tally &tally)
{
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
    //: The F1 key on the board. Name the keys as the keyboards of your language print them.
    return BoardText::tr("Keys: arrows step; Shift and an arrow, next colour; Home, End, Page Up, Page Down, the "
                         "ends; Tab, Shift Tab, groups from the largest; R row; C column; S summary; H hint; Space "
                         "removes; F1 this list.");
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
