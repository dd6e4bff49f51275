#pragma once

#include "boardsurvey.h"
#include "keycursor.h"
#include "removal.h"
#include "removalsurvey.h"

#include <QImage>
#include <QString>

#include <vector>

// Every word the board says to a screen reader, in the player's language.
namespace Marbellan {

// How the three colours of a sheet are called: by a short word for what the
// built-in planets show, or by numbers for a theme of the player's own.
enum class Palette { Planets, Numbered };
Palette PaletteOf(const QImage &sheet);
QString ColorName(Palette palette, int color);
// A cell's name: its tile's colour, or that it is empty (color EmptyMark).
QString CellName(Palette palette, int color);
// What the board as a whole is described as.
QString BoardDescription();

// What a move did, what changed first: the tiles removed and their points, the
// score now, the clearing bonus when cleared or else the tiles left, and the
// columns that closed up.
QString MoveReport(const Removal &removal);

// A group's sentence, for a group of size tiles or a single tile.
QString GroupText(int size);
// The end of every cell's description: where it is.
QString PlaceText(CellPos cell);

// The row or column (index from 0) as runs of one colour, or of empty cells,
// each after the first with where it starts.
QString RunsNews(Palette palette, BoardReading line, int index, const std::vector<Run> &runs);
// The rows with tiles, from the top, as RunsNews says each; or that the board is clear.
QString BoardNews(Palette palette, const std::vector<RowOfRuns> &rows);
// The score, the tiles left, the columns left and the tiles of each colour;
// a sentence of its own for a cleared board.
QString SummaryNews(Palette palette, int score, const Tally &tally);
// The first nine groups with their rank, size, colour (read from shown) and
// first cell, and how many more.
QString GroupsNews(Palette palette, const std::vector<GroupSpot> &groups, const Board &shown);
// A key 1 to 9 beyond the last of groups groups.
QString NoSuchGroupNews(int groups);
// What removing the current group would score, and the largest group of each
// colour after it, or how the game would end.
QString RemovalOutlookNews(Palette palette, const RemovalSurvey &survey);
// J: removing the group the cursor went to would make colour's largest group
// after tiles, from before; or no removal grows it.
QString JoinNews(const QString &color, int after, int before);
QString NothingGrowsNews(const QString &color);
// W on an empty cell or a single tile.
QString NothingToRemoveNews(bool emptyCell);
// The board's keys, in short.
QString KeyListNews();
// A jump that could not move: the edge it met.
QString JumpEdgeNews(Jump jump);
// Tab or Shift+Tab that went round, or found no group.
QString GroupStepNews(GroupOrder order, bool anyGroup);

// The news a cell tells before its own description.
QString NewGameNews(int score);
// An arrow that the edge stopped.
QString EdgeNews(CursorStep direction);
// Space or Enter on a single tile or an empty cell.
QString NothingRemovedNews(bool emptyCell);
// The hint, told on a cell outside its group: colour, place, size and points.
QString HintNews(const QString &color, CellPos cell, int size);
// The hint, told on the cell of its group that the key cursor was moved to.
QString HintHereNews();

} // namespace Marbellan
