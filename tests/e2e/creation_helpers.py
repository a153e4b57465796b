"""Creating a character in the real game: the name and sex screen, the
statistic reels and the join screen, then the status header of the maze.

Keys go in one at a time with a pause longer than a frame, since the game
reduces the keys of one frame to the last of them. Tests that only need a
character in the maze start from a save instead (save_helpers).
"""
import re
import time

import harness
import screen_reader

KEY_DELAY_MS = 120

TITLE = (2, 2, "Create a new character")
SEX_QUESTION = (16, 2, "Art thou male or female ? (M or F)")
CONFIRM_QUESTION = (22, 8, "Is this correct? (Y or N)")
JOIN_LINE = (11, 2, "You are now joined.  Prepare to enter")
CITY_JOIN = (13, 7, "Quorvane, The City.")
DUNGEON_JOIN = (13, 6, "Quorvane, The Dungeon.")
SEX_LINES = {"m": (20, 12, "Thy sex is male."), "f": (20, 11, "Thy sex is female.")}
# Numbers of the header's second statistics row: STA CHR STR INT WIS SKL.
STAT_ROW = 2
NUMBER = re.compile(r"-?\d+")
# The join screen of the City lasts as long as its last gate sound; the
# Dungeon's always nine seconds. Both fit well inside this.
JOIN_TIMEOUT = 40.0


def press(game, *keys):
    for key in keys:
        game.key(key)
        time.sleep(KEY_DELAY_MS / 1000.0)


def wait_for(game, place, timeout=harness.SCREEN_TIMEOUT):
    row, column, text = place
    return game.wait_for_text(row, column, text, timeout=timeout)


def name_line(name):
    return (5, 2, "Enter name: %s_" % name)


def wait_for_name_screen(game, typed=""):
    wait_for(game, TITLE)
    return wait_for(game, name_line(typed))


def type_name(game, name):
    """Types the name on the name screen and checks that it shows."""
    game.type(name, delay_ms=KEY_DELAY_MS)
    return wait_for(game, name_line(name))


def answer_name_and_sex(game, name, sex):
    """From an empty name screen: the name, Return, the sex ("m" or "f");
    returns the rows of the confirmation screen (not yet answered)."""
    type_name(game, name)
    press(game, "Return")
    wait_for(game, SEX_QUESTION)
    press(game, sex)
    wait_for(game, SEX_LINES[sex])
    wait_for(game, (18, 2, "Thy name is " + name))
    return wait_for(game, CONFIRM_QUESTION)


def wait_for_reels(game):
    """Waits until the name screen has made way for the reels."""
    return game.wait_for_screen(
        lambda rows: screen_reader.text_at(rows, *TITLE[:2], len(TITLE[2])) != TITLE[2],
        "the statistic reels",
    )


def read_header(game):
    """Waits for the maze's status header; returns (name row, stats, rows)."""
    rows = game.wait_for_screen(lambda rows: "Level:" in rows[0], "the status header", rows=6)
    return rows[0], [int(n) for n in NUMBER.findall(rows[STAT_ROW])], rows


def create_character(game, scenario_key, name, sex):
    """From the main menu: "1" (City) or "2" (Dungeon), the name and sex,
    "y", a key to stop the reels, the join screen; returns read_header's
    result once the maze shows."""
    press(game, scenario_key)
    wait_for_name_screen(game)
    answer_name_and_sex(game, name, sex)
    press(game, "y")
    wait_for_reels(game)
    press(game, "space")
    wait_for(game, JOIN_LINE, timeout=JOIN_TIMEOUT)
    return read_header(game)
