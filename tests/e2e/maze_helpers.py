"""What the maze walk tests need beyond the harness: where the maze view
lies on the screen, the position read back from the debug panel, and walking
by single keys until the position changes.

Keys are pressed one at a time with a pause longer than a frame, since the
game reduces the keys of one frame to the last of them.
"""
import re
import time

import numpy as np

import harness

KEY_DELAY_MS = 120
# The debug panel (F12) in the status header's rows: row 0 holds the cell.
POSITION = re.compile(r"X:(-?\d+)\s+Y:(-?\d+)")
# Row 5 holds the place inside the cell.
OFFSET = re.compile(r"Offset:(-?[0-9.]+)")
OPTIONS_TITLE = (0, 17, "Options")
QUIT_QUESTION = (11, 7, "Are you sure you want to quit?")


def view_box(size, style=0):
    """The maze view as (left, top, right, bottom) in window pixels: 288 x
    144 inside the 640 x 434 block, or the whole window in the full view."""
    width, height = size
    if style == 2:
        return (0, 0, width, height)
    left = int((width - 288) / 2)
    top = int((height - 434) / 2) + 110
    return (left, top, left + 288, top + 144)


def view_pixels(game):
    return game.pixels(view_box(game.size, game.style)).astype(np.int16)


def changed_share(before, after):
    """The share of view pixels that differ clearly between two pictures."""
    differs = np.abs(before - after).max(axis=2) > 16
    return float(differs.mean())


def wait_for_view_change(game, before, share, what):
    """Waits until more than share of the view differs from before; returns
    the view then."""
    last = {"view": None}

    def changed():
        if not game.alive():
            raise harness.HarnessError("the game ended while waiting: %s" % what)
        last["view"] = view_pixels(game)
        return changed_share(before, last["view"]) > share

    harness.wait_until(changed, harness.SCREEN_TIMEOUT, 0.1, what)
    return last["view"]


def read_position(rows):
    match = POSITION.search(rows[0])
    return (int(match.group(1)), int(match.group(2))) if match else None


def wait_for_position(game, what="the debug panel's position", timeout=harness.SCREEN_TIMEOUT):
    """Waits until the debug panel shows a position and returns it."""
    rows = game.wait_for_screen(lambda rows: read_position(rows) is not None, what, rows=6, timeout=timeout)
    return read_position(rows)


# What a monster met at random asks first, and the key that ends it soonest.
ENCOUNTER_ANSWERS = (
    ("Turn and run!", "0"),
    ("Dost thou yield?", "y"),
    ("pleads", "space"),
)


# An answered encounter moves on within a few frames; past this the key is
# taken as lost, and the screen looked at again. An encounter ends within
# this many of its screens.
ANSWER_TIMEOUT = 8.0
ENCOUNTER_SCREENS = 20


def answer_any_encounter(game):
    """Ends an encounter that came while the clock ran (fleeing, yielding, or
    reading its messages): answers it and waits for its lower area to move
    on. True when one was on the screen."""
    image = game.screenshot()
    lower = game.read("lower", rows=10, image=image)
    text = "\n".join(lower)
    key = next((key for words, key in ENCOUNTER_ANSWERS if words in text), None)
    if key is None and any("You encounter" in row or "You face" in row for row in game.read(rows=8, image=image)):
        key = "space"
    if key is None:
        return False
    press(game, key)
    try:
        harness.wait_until(
            lambda: game.read("lower", rows=10) != lower, ANSWER_TIMEOUT, 0.1, "the encounter to move on"
        )
    except harness.HarnessError:
        pass
    return True


def show_position(game, tries=6):
    """Turns the debug panel on and reads the position, ending any encounter
    that comes in the way first (the keys would go to it)."""
    for _ in range(tries):
        for _ in range(ENCOUNTER_SCREENS):
            if not answer_any_encounter(game):
                break
        position = read_position(game.read(rows=6))
        if position is not None:
            return position
        press(game, "F12")
        try:
            return wait_for_position(game, timeout=5)
        except harness.HarnessError:
            continue
    return wait_for_position(game)


# Steps that cannot yet leave the cell go in quicker: a step lost to a slow
# frame (two keys in one frame count once) only leaves one more single
# press to make, which the walk makes until the position changes.
STEP_DELAY_MS = 50


def press(game, key, times=1, delay_ms=KEY_DELAY_MS):
    # One xdotool run for all of them, with the pause between the keys.
    game.key(*[key] * times, delay_ms=delay_ms)
    time.sleep(delay_ms / 1000.0)


def press_steps_within_cell(game, key, offset):
    """Presses key ("Up" or "Down") as often as it can go without leaving
    the cell from offset, quickly; the presses short of the edge, one less
    for rounding."""
    room = 1.9 - offset if key == "Up" else offset - 0.1
    safe = int(round(room / 0.1)) - 1
    if safe > 0:
        press(game, key, safe, STEP_DELAY_MS)
    return max(safe, 0)


def walk_one_cell(game, key="Up", limit=40):
    """Presses the key ("Up" or "Down") until the position changes; returns
    the new one."""
    rows = game.wait_for_screen(
        lambda rows: read_position(rows) is not None and OFFSET.search(rows[5]), "the position and offset", rows=6
    )
    start = read_position(rows)
    offset = float(OFFSET.search(rows[5]).group(1))
    # A press moves the offset in the cell by 0.1; the cell is left past 1.9
    # forward and below 0.1 backward. The presses short of that go at once,
    # then one at a time until the position changes.
    safe = press_steps_within_cell(game, key, offset)
    for _ in range(limit):
        press(game, key)
        rows = game.read(rows=6)
        now = read_position(rows)
        if now is not None and now != start:
            return now
    raise harness.HarnessError("%d presses of %s did not leave %r" % (limit + safe, key, start))


def wait_for_options(game):
    row, column, text = OPTIONS_TITLE
    return game.wait_for_text(row, column, text)


def quit_to_main_menu(game, wait_for_title=harness.wait_for_main_menu):
    """From the maze: the options, "q", "y" to the question, the title
    (wait_for_title waits for it)."""
    game.key("Escape")
    wait_for_options(game)
    game.key("q")
    game.wait_for_text(*QUIT_QUESTION)
    game.key("y")
    wait_for_title(game)
