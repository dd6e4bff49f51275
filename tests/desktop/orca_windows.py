"""What Orca says as the About box and the high-score window open from the menu,
for the screen-reader tests.

    check_windows(pyatspi, app, window, speech, reset=False)

opens each window by its menu's access keys, checks that Orca spoke all of it
as it opened, and closes it with OK (Space, where the focus starts), then waits
until Orca has told the return to the game's window. Call it while the game's
window has the keys and Orca has finished speaking. app is the program's
accessible application, window the game window's X id (as xdotool gives it),
speech the Orca test's reader of the debug file (set_mark, since_mark, wait).
What the windows hold is read from the bus, so any table and version will do;
the menus' captions are the English ones. With reset=True it also presses
Reset Scores (Tab, Space), checks that the window's notice of it is heard, and
goes back to OK (Shift+Tab); that puts the default table back, so leave it off
while the rest of a test counts on the table it set up. Returns True when
everything was heard.
"""

import re
import time

from readerbus import check, find, wait_for, xdotool

SPEECH_WAIT = 15.0
ABOUT_ENTRY = "About Marbellan..."
HIGH_SCORES_ENTRY = "High Scores..."
ROWS = 10
# How long Orca stays silent before it is taken to have finished speaking.
QUIET = 1.5


def descendants(root, predicate, depth=0):
    """Every object below root, root too, for which predicate holds, in tree order."""
    if root is None or depth > 12:
        return []
    found = [root] if predicate(root) else []
    for i in range(root.childCount):
        found += descendants(root.getChildAtIndex(i), predicate, depth + 1)
    return found


def in_order(utterances, texts):
    """Whether texts were all heard, one after another, in utterances."""
    heard = " ".join(utterances)
    at = 0
    for text in texts:
        found = heard.find(text, at)
        if found < 0:
            return False
        at = found + len(text)
    return True


def open_from_menu(pyatspi, app, window, speech, menu_key, entry, entry_key):
    """Opens the window of entry by the menu's access keys; its dialog, or None."""
    speech.set_mark()
    xdotool("key", "--window", window, menu_key)
    # The entry's letter reaches the menu only once the menu is up.
    if speech.wait(lambda s: any(entry in u for u in s), SPEECH_WAIT) is None:
        check(False, f"{menu_key} opens the menu with \"{entry}\" ({speech.since_mark()})")
        return None
    speech.set_mark()
    xdotool("key", entry_key)
    return wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG), SPEECH_WAIT)


def settle(speech, quiet=QUIET):
    """Waits until Orca has spoken since the mark and then said nothing for quiet
    seconds: a key pressed while it still reads the board can be lost."""
    said = []
    last_change = time.monotonic()
    deadline = last_change + SPEECH_WAIT
    while time.monotonic() < deadline:
        now = speech.since_mark()
        if now != said:
            said = now
            last_change = time.monotonic()
        elif said and time.monotonic() - last_change >= quiet:
            return True
        wait_for(lambda: True)
        time.sleep(0.05)
    return False


def close_with_ok(pyatspi, app, speech, what):
    speech.set_mark()
    xdotool("key", "space")
    gone = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG) is None, SPEECH_WAIT)
    # The game's window has the keys again once Orca has told its return.
    return check(bool(gone) and settle(speech), f"Space on OK closes {what}")


def check_about(pyatspi, app, window, speech):
    box = open_from_menu(pyatspi, app, window, speech, "alt+h", ABOUT_ENTRY, "a")
    if not check(box is not None, "Help, About opens the About box"):
        return False
    labels = descendants(box, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name)
    # As they are read on the screen: top to bottom, then left to right.
    labels.sort(key=lambda a: (a.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[1],
                               a.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0]))
    lines = [label.name for label in labels]
    check(len(lines) == 5, f"the About box shows its five lines ({lines})")
    heard = speech.wait(lambda s: in_order(s, [box.name] + lines))
    check(heard is not None,
          f"as the About box opens, every line is spoken in order: {lines} ({speech.since_mark()})")
    return close_with_ok(pyatspi, app, speech, "the About box") and heard is not None and len(lines) == 5


def check_reset(pyatspi, app, dialog, speech):
    """Tab to Reset Scores, Space, and the window's notice is heard; then back to OK."""
    speech.set_mark()
    xdotool("key", "Tab")
    settle(speech)
    notice = find(dialog, lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION)
    if not check(notice is not None and bool(notice.name), "the high-score window holds a notice of a reset"):
        return False
    speech.set_mark()
    xdotool("key", "space")
    heard = speech.wait(lambda s: any(notice.name in u for u in s))
    check(heard is not None, f"Reset Scores is told: \"{notice.name}\" ({speech.since_mark()})")
    settle(speech)
    speech.set_mark()
    xdotool("key", "shift+Tab")
    settle(speech)
    return heard is not None


def check_high_scores(pyatspi, app, window, speech, reset=False):
    dialog = open_from_menu(pyatspi, app, window, speech, "alt+s", HIGH_SCORES_ENTRY, "h")
    if not check(dialog is not None, "Scores, High Scores opens the high-score window"):
        return False
    table = find(dialog, lambda a: a.getRole() == pyatspi.ROLE_LIST)
    rows = [table.getChildAtIndex(i) for i in range(table.childCount)] if table else []
    rows = [row.name for row in rows if row is not None and row.getRole() == pyatspi.ROLE_LIST_ITEM]
    placed = len(rows) == ROWS and all(re.match(rf"Place {k}: .*score ", row) for k, row in enumerate(rows, 1))
    check(placed, f"the high-score window's list holds ten rows, each with its place ({rows})")
    heard = speech.wait(lambda s: in_order(s, [dialog.name] + rows))
    check(heard is not None,
          f"as the high-score window opens, its rows are spoken with their places ({speech.since_mark()})")
    if heard is not None:
        settle(speech)
    told = check_reset(pyatspi, app, dialog, speech) if reset else True
    return close_with_ok(pyatspi, app, speech, "the high-score window") and placed and heard is not None and told


def check_windows(pyatspi, app, window, speech, reset=False):
    about = check_about(pyatspi, app, window, speech)
    high_scores = check_high_scores(pyatspi, app, window, speech, reset)
    return about and high_scores
