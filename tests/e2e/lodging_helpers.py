"""What the lodging tests need beyond the trading helpers: the City cells of
an inn, a tavern and the rathskeller, a character who is worn out, hungry
and thirsty with a tavern menu of the day that the tests know, the status
header's hit points, and the lyric row read in every colour the taverns'
songs use.
"""
import re

import numpy as np

import harness
import maze_helpers
import save_helpers as saves
import screen_reader
import trading_helpers as trade

# The City cells (x, y) from tools/datagen/maps/city.map.
GREEN_BOAR_INN = (9, 44)  # inn row 0, prices at factor 1.0
FLAMING_DRAGON = (37, 12)  # tavern row 0, place 23, open 0 to 23, factor 1.2
RATHSKELLER = (60, 2)

# The Flaming Dragon's menus of the day as the fixture saves them: drink
# rows of the drink table, dish rows of the dish table.
FLAMING_DRAGON_ROW = 0
DRINK_MENU = [7, 2, 3, 4, 1, 9]  # Water first
DISH_MENU = [1, 2, 11, 17, 20, 31]  # Roast Beef first
TAVERN_COUNT, MENU_SLOTS = 14, 6

# The songs a tavern picks from (the first music set).
TAVERN_SONGS = ("dwarfdance.txt", "harrowgale.txt", "waves.txt", "moments.txt", "TheNightstalker.txt")


def lodging_character(name):
    """The trading character (day 12, ten in the morning, 200 gold coins)
    with 10 of 40 hit points, thirsty and hungry, and the Flaming Dragon's
    menus above."""
    save = trade.trading_character(name)
    v = save.values
    v[saves.MAX_HIT_POINTS], v[saves.HIT_POINTS] = 40, 10
    v[saves.THIRST], v[saves.HUNGER] = 20, 20
    for tavern in range(TAVERN_COUNT):
        for slot in range(MENU_SLOTS):
            v[saves.TAVERN_DRINK_MENUS + MENU_SLOTS * tavern + slot] = DRINK_MENU[slot]
            v[saves.TAVERN_FOOD_MENUS + MENU_SLOTS * tavern + slot] = DISH_MENU[slot]
    return save


def read_hit_points(game):
    """The status header's hit points, with the debug panel off: (text
    before the number, the number), as "Hit Points:" and 28."""
    rows = game.wait_for_screen(lambda rows: "Level:" in rows[0] and "Hit Points" in rows[3], "the header", rows=6)
    label = screen_reader.text_at(rows, 3, 25, 11)
    return label, int(rows[3][35:].split()[0])


def read_needs(game):
    """Information page 1's words for thirst and hunger (rows 7 and 8, from
    column 1, up to the middle of the row)."""
    maze_helpers.press(game, "F1")
    rows = trade.wait_lower(game, lambda rows: "Food Packets" in rows[1], "page 1")
    return rows[7][:20].strip(), rows[8][:20].strip()


def wait_rows(game, predicate, what, timeout=harness.SCREEN_TIMEOUT):
    """Waits for the location rows to satisfy predicate for longer than
    the usual screen bound; returns them."""
    last = {"rows": None}

    def check():
        if not game.alive():
            raise harness.HarnessError("the game ended while waiting for %s" % what)
        last["rows"] = trade.stairs_helpers.read_location_rows(game, 10)
        return predicate(last["rows"])

    try:
        harness.wait_until(check, timeout, 0.5, what)
    except harness.HarnessError as error:
        shown = "\n".join("%2d|%s|" % (i, r) for i, r in enumerate(last["rows"] or []))
        kept = game.keep_screenshot()
        raise harness.HarnessError("%s; the location rows (kept in %s) read:\n%s" % (error, kept, shown)) from None
    return last["rows"]


# A rumour as the two rows read joined: one or two sentences of words. Which
# rumour is told is the screen tests' to check, against the game's table.
RUMOUR = re.compile(r"^[A-Z][A-Za-z',;:. -]*\.$")


# --- the lyric row in the taverns' colours ---------------------------------


def song_lyric_mask(cell):
    """A lyric glyph's core in any of the song colours: the blue base and
    its cyan highlight (full blue), the green base (54, 127, 40) and the
    grey highlight (192 on every channel). The grey outline, the text and
    the brown banner stay out."""
    red, green, blue = (cell[:, :, n] for n in range(3))
    blueish = (blue >= 204) & (blue - red >= 30)
    greenish = (green >= 100) & (green - red >= 50) & (green - blue >= 50)
    grey = (np.minimum(np.minimum(red, green), blue) >= 170) & (
        np.maximum(np.maximum(red, green), blue) - np.minimum(np.minimum(red, green), blue) <= 24
    )
    return blueish | greenish | grey


def read_song_row(game):
    """The lyric row as text, read as trade.read_lyric_row does with the
    taverns' colours."""
    return trade.read_lyric_row(game, mask=song_lyric_mask)


def tavern_song_lines():
    """(script, column, text) of every lyric line of the taverns' songs."""
    return [(script, column, text) for script in TAVERN_SONGS for column, text in trade.song_lines(script)]


def wait_for_song_line(game, lines, timeout=60.0):
    """Waits until the lyric row shows one of lines ((script, column, text));
    returns the script of the line seen and the row as read."""
    last = {"row": None}

    def seen():
        last["row"] = read_song_row(game)
        for script, column, text in lines:
            if last["row"][column - 1 : column - 1 + len(text)] == text:
                return script
        return None

    try:
        script = harness.wait_until(seen, timeout, 0.2, "a lyric line of a tavern song")
    except harness.HarnessError as error:
        kept = game.keep_screenshot()
        raise harness.HarnessError("%s; the lyric row (kept in %s) read %r" % (error, kept, last["row"])) from None
    return script, last["row"]
