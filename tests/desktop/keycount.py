"""The board as the screen-reader test plays it, and what a game costs in keys.

Boards are lists of ten rows of fifteen cell names, as the cells are named on
the accessibility bus ("empty" for no tile). The rules here are the ones a
player knows: a group is the cells of one colour joined edge to edge; when it
goes, the tiles above fall and emptied columns close up towards the left.

A sighted keyboard player sees the board: for the same removals, that player
needs, from where the cursor stood after each removal, the fewest keys that
move the cursor onto the next removed group (every board key that moves it,
Tab's walk, the rank keys, J and Shift+J included), found breadth first over
the cursor's places on the board as it then stood, plus one Space per removal.
The colour J keeps is part of a place: at each removal the sighted player
starts with the colour the player by ear kept then. A walk over
every cell, as a player with the arrows alone would learn the board, is kept
for the check that every cell is heard as it is.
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




# The board's keys that move the cursor, as xdotool names them, each with what
# it does: a step, a jump along the row or column, the groups in Tab's order,
# a rank, or the next row or column. None of them removes or reads alone.
ARROWS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
JUMPS = ["shift+Left", "shift+Right", "shift+Up", "shift+Down", "Home", "End", "Prior", "Next"]
RANKS = [str(rank) for rank in range(1, 10)]
MOVING_KEYS = list(ARROWS) + JUMPS + ["Tab", "shift+Tab"] + RANKS + ["shift+r", "shift+c", "j", "shift+j"]
COLOURS = ("blue", "orange", "moon")


def largest_of(names, colour):
    """The largest group of colour on the board, 0 when it has no tile."""
    return max((len(group_at(names, col, row)) for row in range(ROWS) for col in range(COLS)
                if names[row][col] == colour), default=0)


def join_colour(names, cell):
    """The colour J asks about from cell: the tile's, or on an empty cell the
    colour with the most tiles (the first of COLOURS of equal counts); None on
    a board with no tile."""
    name = names[cell[1]][cell[0]]
    if name != EMPTY:
        return name
    counts = {colour: sum(line.count(colour) for line in names) for colour in COLOURS}
    best = max(COLOURS, key=lambda colour: counts[colour])
    return best if counts[best] else None


def has_tiles(names, colour):
    return any(colour in line for line in names)


def kept_colour(names, kept, cell):
    """The colour J grows: the one it keeps while that has tiles, else the
    one it asks about from cell."""
    return kept if kept is not None and has_tiles(names, kept) else join_colour(names, cell)


def next_colour(names, kept, cell):
    """The colour Shift+J keeps: the first after the kept one (before any J,
    after the one J would ask about from cell) that has tiles, in COLOURS'
    order, going round; None on a board with no tile."""
    start = kept if kept is not None else join_colour(names, cell)
    if start is None:
        return None
    at = COLOURS.index(start)
    for ahead in range(1, len(COLOURS) + 1):
        colour = COLOURS[(at + ahead) % len(COLOURS)]
        if has_tiles(names, colour):
            return colour
    return None


def join_options(names, colour):
    """J's choices for colour, best first, as (first cell, largest after): every
    group whose removal makes colour's largest group larger, a largest group of
    colour itself left out; the largest result first, equal results in Tab's order."""
    before = largest_of(names, colour)
    options = []
    for size, cell in groups_by_size(names):
        if names[cell[1]][cell[0]] == colour and size == before:
            continue
        grown = largest_of(after_removal(names, group_at(names, *cell)), colour)
        if grown > before:
            options.append((cell, grown))
    return sorted(options, key=lambda option: -option[1])


def on_board(cell):
    return 0 <= cell[0] < COLS and 0 <= cell[1] < ROWS


def first_tile(names, cell, d):
    while on_board(cell):
        if names[cell[1]][cell[0]] != EMPTY:
            return cell
        cell = (cell[0] + d[0], cell[1] + d[1])
    return None


def jump_landing(names, cell, key):
    """Where a jump from cell lands, or None when it does not move: Shift and
    an arrow to the next tile of another colour, empty cells skipped; Home and
    End to the row's first and last tile (its ends when it has none); Page Up
    to the column's top tile (its top when it has none); Page Down to the
    bottom row."""
    col, row = cell
    if key.startswith("shift+"):
        d = ARROWS[key[len("shift+"):]]
        own = names[row][col]
        at = (col + d[0], row + d[1])
        while on_board(at):
            name = names[at[1]][at[0]]
            if name != EMPTY and name != own:
                return at
            at = (at[0] + d[0], at[1] + d[1])
        return None
    if key == "Home":
        target = first_tile(names, (0, row), (1, 0)) or (0, row)
    elif key == "End":
        target = first_tile(names, (COLS - 1, row), (-1, 0)) or (COLS - 1, row)
    elif key == "Prior":
        target = first_tile(names, (col, 0), (0, 1)) or (col, 0)
    else:
        target = (col, ROWS - 1)
    return None if target == cell else target


def cursor_moves(names, groups, place, joins):
    """Every (key, place) one moving key leads to from place, a place being the
    cursor's cell, where it stands in Tab's walk of groups (None until a Tab, a
    Shift+Tab or a rank; any other move starts the walk again) or in J's
    choices (("j", colour, step) after J), and the colour J keeps (None before
    the game's first J). joins(colour) gives J's choices."""
    cell, walk, kept = place
    if isinstance(walk, tuple):
        # J again goes on through the same colour's choices; Tab starts afresh.
        colour, step = walk[1], (walk[2] + 1) % len(joins(walk[1]))
        yield "j", (joins(colour)[step][0], ("j", colour, step), kept)
        walk = None
    else:
        yield from join_move("j", kept_colour(names, kept, cell), cell, joins)
    yield from join_move("shift+j", next_colour(names, kept, cell), cell, joins)
    for key, d in ARROWS.items():
        at = (cell[0] + d[0], cell[1] + d[1])
        if on_board(at):
            yield key, (at, None, kept)
    for key in JUMPS:
        at = jump_landing(names, cell, key)
        if at is not None:
            yield key, (at, None, kept)
    if groups:
        last = len(groups) - 1
        step = 0 if walk is None else (walk + 1) % len(groups)
        yield "Tab", (groups[step][1], step, kept)
        step = last if walk is None else (walk - 1) % len(groups)
        yield "shift+Tab", (groups[step][1], step, kept)
        for rank in range(min(9, len(groups))):
            yield RANKS[rank], (groups[rank][1], rank, kept)
    yield "shift+r", ((cell[0], (cell[1] + 1) % ROWS), None, kept)
    yield "shift+c", (((cell[0] + 1) % COLS, cell[1]), None, kept)


def join_move(key, colour, cell, joins):
    """J or Shift+J growing colour: to its best choice, or, when nothing grows
    it, the cursor stays and only the kept colour changes."""
    if colour is None:
        return
    if joins(colour):
        yield key, (joins(colour)[0][0], ("j", colour, 0), colour)
    else:
        yield key, (cell, None, colour)


def shortest_keys(names, place, group):
    """The fewest moving keys from place to any cell of group, breadth first
    over the cursor's places: the keys, each with the place it leads to."""
    goal = set(group)
    if place[0] in goal:
        return []
    groups = groups_by_size(names)
    # J's choices depend on the board alone once the colour is known.
    known = {}

    def joins(colour):
        if colour not in known:
            known[colour] = join_options(names, colour)
        return known[colour]

    came = {place: None}
    frontier = [place]
    while frontier:
        ahead = []
        for at in frontier:
            for key, to in cursor_moves(names, groups, at, joins):
                if to in came:
                    continue
                came[to] = (at, key)
                if to[0] in goal:
                    path = []
                    while came[to] is not None:
                        before, key = came[to]
                        path.append((key, to))
                        to = before
                    return path[::-1]
                ahead.append(to)
        frontier = ahead
    return None


class KeyCount:
    """The keys of one game by ear, by what they were for, and the removals
    they made, for the sighted keyboard player's figure: from the cursor's
    cell and J's kept colour before each removal, the fewest moving keys to
    the removed group on the board as it then stood, plus one Space."""

    KINDS = ("reading", "reaching", "removing")

    def __init__(self, way, start):
        self.way = way
        self.at = start
        # A new game forgets J's colour.
        self.kept = None
        self.keys = {kind: 0 for kind in self.KINDS}
        self.read = {}
        self.removals = []

    def pressed(self, kind, key):
        self.keys[kind] += 1
        if kind == "reading":
            self.read[key] = self.read.get(key, 0) + 1

    def removed(self, names, cell, kept):
        """A removal of the group at cell, J keeping the colour kept by then;
        the cursor stays there after it, and J keeps that colour."""
        self.removals.append((names, self.at, self.kept, group_at(names, *cell)))
        self.at = cell
        self.kept = kept

    def by_ear(self):
        return sum(self.keys.values())

    def sighted(self):
        # A removal starts Tab's walk again; so does the New Game before the first.
        return sum(len(shortest_keys(names, (cursor, None, kept), group)) + 1
                   for names, cursor, kept, group in self.removals)

    def ratio(self):
        sighted = self.sighted()
        return self.by_ear() / sighted if sighted else float("inf")

    def summary(self):
        reads = ", ".join(f"{key} {n}" for key, n in sorted(self.read.items()))
        return (f"{self.way}: keys by ear {self.by_ear()}; sighted keyboard player with the same keys "
                f"{self.sighted()} for the same {len(self.removals)} removals; ratio {self.ratio():.2f} "
                f"(reading {self.keys['reading']}: {reads or 'none'}; reaching {self.keys['reaching']}; "
                f"removing {self.keys['removing']})")
