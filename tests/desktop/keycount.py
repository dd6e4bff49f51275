"""The board as the screen-reader test plays it, and what a game costs in keys.

Boards are lists of ten rows of fifteen cell names, as the cells are named on
the accessibility bus ("empty" for no tile). The rules here are the ones a
player knows: a group is the cells of one colour joined edge to edge; when it
goes, the tiles above fall and emptied columns close up towards the left.

A sighted keyboard player sees the board: for the same removals from the same
cursor places, that player needs the shortest path of arrows from each place
to the next, plus one key per removal. By ear, the test plays by the largest
group with the board's own keys: Tab goes to the largest group and tells it,
Space removes it. A walk over every cell with the arrows, as a player with the
arrows alone would need to learn the board, is counted beside it, not in it.
"""

COLS, ROWS = 15, 10
EMPTY = "empty"


def group_at(names, col, row):
    """The cells of the group at (col, row), as (col, row) pairs in order."""
    colour = names[row][col]
    if colour == EMPTY:
        return []
    seen = {(col, row)}
    todo = [(col, row)]
    while todo:
        c, r = todo.pop()
        for n in ((c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)):
            if 0 <= n[0] < COLS and 0 <= n[1] < ROWS and n not in seen and names[n[1]][n[0]] == colour:
                seen.add(n)
                todo.append(n)
    return sorted(seen)


def tiles_on(names):
    return sum(name != EMPTY for line in names for name in line)


def after_removal(names, group):
    """The board once group is gone: the tiles above fall, emptied columns close up to the left."""
    gone = set(group)
    columns = []
    for col in range(COLS):
        tiles = [names[row][col] for row in range(ROWS) if names[row][col] != EMPTY and (col, row) not in gone]
        if tiles:
            columns.append([EMPTY] * (ROWS - len(tiles)) + tiles)
    columns += [[EMPTY] * ROWS] * (COLS - len(columns))
    return [[columns[col][row] for col in range(COLS)] for row in range(ROWS)]


def steps(start, end):
    return abs(start[0] - end[0]) + abs(start[1] - end[1])


def keys_between(start, end):
    """The arrows of a shortest path from start to end."""
    (c0, r0), (c1, r1) = start, end
    return ["Left"] * (c0 - c1) + ["Right"] * (c1 - c0) + ["Up"] * (r0 - r1) + ["Down"] * (r1 - r0)


def groups_by_size(names):
    """Every group that can be removed as (size, first cell in reading order):
    largest first, equal sizes in reading order, as Tab visits them."""
    seen = set()
    groups = []
    for row in range(ROWS):
        for col in range(COLS):
            if (col, row) in seen or names[row][col] == EMPTY:
                continue
            group = group_at(names, col, row)
            seen.update(group)
            if len(group) >= 2:
                groups.append((len(group), (col, row)))
    return sorted(groups, key=lambda g: -g[0])


def tab_target(names):
    """Where the first Tab puts the cursor: the first cell of the largest group, or None."""
    groups = groups_by_size(names)
    return groups[0][1] if groups else None


def sweep(cursor):
    """A walk over every cell, as (arrow, cell reached) steps: to the nearest
    corner, then along each row and back along the next."""
    corner = min(((0, 0), (COLS - 1, 0), (0, ROWS - 1), (COLS - 1, ROWS - 1)), key=lambda c: steps(cursor, c))
    moves = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
    arrows = keys_between(cursor, corner)
    rightwards = corner[0] == 0
    for row in range(ROWS):
        if row:
            arrows.append("Down" if corner[1] == 0 else "Up")
        arrows += ["Right" if rightwards else "Left"] * (COLS - 1)
        rightwards = not rightwards
    walk = []
    at = cursor
    for arrow in arrows:
        at = (at[0] + moves[arrow][0], at[1] + moves[arrow][1])
        walk.append((arrow, at))
    return walk


class KeyCount:
    """The keys of one game by ear, and the removals they made, for the sighted figure."""

    def __init__(self, cursor):
        self.start = cursor
        self.learning = 0
        self.playing = 0
        self.places = []

    def removed_at(self, cell):
        self.places.append(cell)

    def sighted(self):
        places = [self.start] + self.places
        return sum(steps(a, b) for a, b in zip(places, places[1:])) + len(self.places)

    def summary(self):
        sighted = self.sighted()
        ratio = f"{self.playing / sighted:.1f} times as many" if sighted else "no removals"
        return (f"keys by ear: {self.playing} with Tab and Space; a sighted keyboard player: {sighted} for the "
                f"same {len(self.places)} removals; {ratio} (a walk over the board by arrows, not needed to play, "
                f"took {self.learning} more)")
