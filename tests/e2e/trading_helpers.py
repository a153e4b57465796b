"""What the trading tests need beyond the save helpers: a character with a
purse and the day's stocks, the City cells of the places they visit, the
location screen's lower rows, the purse and goods read from the information
pages, and the smithy song's lyric row read in the song font.

A location screen places its lower text 4 pixels higher than the maze does
(stairs_helpers reads it from there); the information pages stand in the
maze's own lower area.
"""
import functools
import sys

import numpy as np
from PIL import Image

import harness
import maze_helpers
import save_helpers as saves
import screen_reader
import stairs_helpers
from test_get_and_list import read_screen_top, weapon_name  # noqa: F401 (used by the tests)

sys.path.insert(0, str(harness.SOURCE_DIR / "tools" / "datagen"))
import gen_43_song_font  # noqa: E402

# The City cells (x, y) the tests teleport onto, from tools/datagen/maps/city.map.
GENERAL_STORE = (46, 4)
SMILEYS_SHOP = (43, 7)  # place 40, open 8 to 20
SHARP_WEAPONSMITHS = (9, 14)  # place 55, open 4 to 20
FIRST_CITY_BANK = (44, 34)  # place 37

# The day's stocks the fixture saves: every clothing shop sells rows 13 to
# 24 of the clothing table, every smith wares 0 to 9.
SHOP_GARMENTS = list(range(13, 25))
SMITH_WARES = list(range(10))
CLOTHING_SHOP_COUNT, SMITH_COUNT = 15, 4

shows_centred = stairs_helpers.shows_centred


def shows_at(rows, row, column, text):
    return screen_reader.text_at(rows, row, column, len(text)) == text


def trading_character(name):
    """A new City character on day 12 at ten in the morning (every place the
    tests visit is open), with 200 gold coins and nothing else in the purse,
    the standings of a new character and the stocks above."""
    save = saves.new_city_character(name)
    v = save.values
    v[saves.MINUTE], v[saves.HOUR], v[saves.DAY] = 0, 10, 12
    v[saves.GOLD], v[saves.SILVER], v[saves.COPPER] = 200, 0, 0
    v[saves.STORE_GOODWILL] = 2
    for smith in range(SMITH_COUNT):
        v[saves.SMITH_STANDING + smith] = 2
        for slot, ware in enumerate(SMITH_WARES):
            v[saves.SMITH_STOCK + 10 * smith + slot] = ware
    for shop in range(CLOTHING_SHOP_COUNT):
        for slot, garment in enumerate(SHOP_GARMENTS):
            v[saves.CLOTHING_SHOP_STOCK + 12 * shop + slot] = garment
    return save


def worth_in_copper(coins):
    gold, silver, copper = coins
    return 100 * gold + 10 * silver + copper


# --- the location screen ---------------------------------------------------


def wait_location(game, predicate, what, rows=10):
    """Waits for the location screen's lower rows to satisfy predicate;
    returns them."""
    last = {"rows": None}

    def check():
        if not game.alive():
            raise harness.HarnessError("the game ended while waiting for %s" % what)
        last["rows"] = stairs_helpers.read_location_rows(game, rows)
        return predicate(last["rows"])

    try:
        harness.wait_until(check, harness.SCREEN_TIMEOUT, 0.2, what)
    except harness.HarnessError as error:
        shown = "\n".join("%2d|%s|" % (i, r) for i, r in enumerate(last["rows"] or []))
        kept = game.keep_screenshot()
        raise harness.HarnessError("%s; the location rows (kept in %s) read:\n%s" % (error, kept, shown)) from None
    return last["rows"]


def wait_centred(game, row, text):
    return wait_location(game, lambda rows: shows_centred(rows, row, text), repr(text))


def wait_at(game, row, column, text):
    return wait_location(game, lambda rows: shows_at(rows, row, column, text), repr(text))


def key_then(game, key, wait, *args):
    """Presses one key, then waits for the screen it leads to."""
    maze_helpers.press(game, key)
    return wait(game, *args)


def type_amount(game, digits, row, column):
    """Types digits into a prompt whose entry stands at (row, column), one key
    at a time (the game keeps only the last key of a frame), then Return."""
    for count in range(1, len(digits) + 1):
        maze_helpers.press(game, digits[count - 1])
        wait_at(game, row, column, ">" + digits[:count] + "_")
    maze_helpers.press(game, "Return")


def teleport_onto(game, cell, wait, *args):
    """Jumps onto a place's cell with the maze's "T" prompt and waits for
    the place's first screen (the place opens at once, so the maze may
    never show the new position). A jump leaves no cell to go back to:
    leaving the place puts the player beside it (wait_back_in_the_maze)."""
    game.jumped_onto = cell
    maze_helpers.press(game, "t")
    game.wait_for_text(*stairs_helpers.TELEPORT_HEADING)
    x, y = cell
    for key in "%02d" % x:
        maze_helpers.press(game, key)
    maze_helpers.press(game, "space")
    for key in "%02d" % y:
        maze_helpers.press(game, key)
    game.wait_for_text(5, 2, "To: %02d %02d_" % (x, y))
    maze_helpers.press(game, "Return")
    return wait(game, *args)


def is_beside(position, cell):
    return position is not None and abs(position[0] - cell[0]) + abs(position[1] - cell[1]) == 1


def wait_back_in_the_maze(game):
    """Waits for the maze after a visit of the place last jumped onto: the
    player on a cell beside it; returns that cell."""
    cell = game.jumped_onto
    rows = game.wait_for_screen(
        lambda rows: is_beside(maze_helpers.read_position(rows), cell), "the maze beside %r" % (cell,), rows=6
    )
    return maze_helpers.read_position(rows)


# --- the information pages -------------------------------------------------


def wait_lower(game, predicate, what):
    return game.wait_for_screen(predicate, what, area="lower", rows=10)


def read_purse(game):
    """Information page 2's coins: (gold, silver, copper)."""
    maze_helpers.press(game, "F2")
    rows = wait_lower(
        game,
        lambda rows: "Gold Coins" in rows[1] and len(rows[2].split()) == 3 and rows[2].replace(" ", "").isdigit(),
        "the purse on page 2",
    )
    return tuple(int(n) for n in rows[2].split())


def read_food_packets(game):
    """Information page 1's count of food packets."""
    maze_helpers.press(game, "F1")
    rows = wait_lower(game, lambda rows: "Food Packets" in rows[1] and rows[2].split(), "the counts on page 1")
    return int(rows[2].split()[0])


def carried_objects(game):
    """The object list ("B"): (type, location, item) of every row, read
    from the top of the window; SPACE ends the list."""
    maze_helpers.press(game, "b")
    harness.wait_until(
        lambda: "Press SPACE to continue)" in "".join(read_screen_top(game, 14)),
        harness.SCREEN_TIMEOUT,
        0.2,
        "the object list",
    )
    rows = read_screen_top(game, 14)
    objects = []
    for row in rows[3:]:
        if not row.strip():
            break
        fields = row[3:10].split()
        objects.append((int(fields[0]), int(fields[1]), row[19:].strip()))
    maze_helpers.press(game, "space")
    saves.read_panel(game)
    return objects


# --- saving and loading ----------------------------------------------------

save_to_slot = saves.save_to_slot


# --- the lyric row ---------------------------------------------------------

SONG_FONT = harness.DATA_DIR / "images" / gen_43_song_font.PICTURES[0]
LYRIC_CELL = (gen_43_song_font.CELL_WIDTH, gen_43_song_font.CELL_HEIGHT)
LYRIC_COLUMNS = 20
# The song font's cells in its generator's order, but for the blank one: a
# cell without ink reads as a blank before any glyph is matched.
LYRIC_GLYPH_CELLS = [(n, c) for n, c in enumerate(gen_43_song_font.CHARACTERS) if c != " "]
LYRIC_CHARACTERS = "".join(c for _, c in LYRIC_GLYPH_CELLS)


@functools.lru_cache(maxsize=1)
def _song_glyphs():
    width, height = LYRIC_CELL
    with Image.open(str(SONG_FONT)) as opened:
        rgba = np.asarray(opened.convert("RGBA")).astype(np.float32) / 255.0
    coverage = rgba[:, :, 3] * rgba[:, :, :3].max(axis=2)
    masks = [
        (coverage[:height, width * n : width * (n + 1)] >= 0.9).reshape(-1)
        for n, _ in LYRIC_GLYPH_CELLS
    ]
    return np.array(masks, dtype=np.float32)


def lyric_mask(cell):
    """The pixels of a screen cell that belong to the core of a lyric glyph.
    The song font draws each letter as a white core in a grey outline; the
    smithy's lyrics tint it blue and cyan, both with full blue, over the
    status line's brown banner. So a pixel counts by its colour: full blue,
    clearly above its red (grey text and the banner stay out)."""
    red, blue = cell[:, :, 0], cell[:, :, 2]
    return (blue >= 204) & (blue - red >= 30)


def read_lyric_row(game, image=None, mask=lyric_mask):
    """The lyric row (20 cells of the song font, between the status header
    and the picture) as text; "?" for a cell that matches no glyph. mask
    picks the glyph pixels of a cell by their colour."""
    width, height = LYRIC_CELL
    left = int((game.size[0] - 640) / 2)
    top = int((game.size[1] - 434) / 2) + 92
    box = (left, top, left + width * LYRIC_COLUMNS, top + height)
    if image is None:
        pixels = game.pixels(box).astype(np.int32)
    else:
        pixels = np.asarray(image.convert("RGB").crop(box)).astype(np.int32)
    glyphs = _song_glyphs()
    counts = glyphs.sum(axis=1)
    text = ""
    for column in range(LYRIC_COLUMNS):
        x = width * column
        on = mask(pixels[:, x : x + width]).reshape(-1).astype(np.float32)
        if on.sum() < screen_reader.MATCH_ALLOWANCE:
            text += " "
            continue
        differ = on.sum() + counts - 2.0 * glyphs @ on
        best = int(differ.argmin())
        union = max(float(on.sum()), float(counts[best]))
        good = differ[best] <= screen_reader.MATCH_ALLOWANCE + screen_reader.MATCH_SHARE * union
        text += LYRIC_CHARACTERS[best] if good else screen_reader.UNREADABLE
    return text


def song_lines(script):
    """The lyric lines of a lyric script under data/audio, as (column,
    text): the text row after each base-colour marker is a whole line."""
    lines = []
    rows = (harness.DATA_DIR / "audio" / script).read_text().split("\n")
    for marker, row in zip(rows, rows[1:]):
        column, comma, text = row.partition(",")
        if marker.strip() in ("BLUE", "GREEN") and comma and column.strip().isdigit():
            lines.append((int(column), text.strip()))
    return lines


def wait_for_lyrics(game, lines, timeout=30.0):
    """Waits until the lyric row shows one of lines ((column, text) pairs);
    returns the row as read."""
    last = {"row": None}

    def check():
        last["row"] = read_lyric_row(game)
        return any(last["row"][column - 1 : column - 1 + len(text)] == text for column, text in lines)

    try:
        harness.wait_until(check, timeout, 0.2, "a lyric line")
    except harness.HarnessError as error:
        kept = game.keep_screenshot()
        raise harness.HarnessError("%s; the lyric row (kept in %s) read %r" % (error, kept, last["row"])) from None
    return last["row"]
