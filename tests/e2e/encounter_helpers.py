"""What the encounter tests need beyond the maze helpers: a strong Dungeon
character placed by its save, the monsters' names read from the monster
source, and the encounter screen told apart from the maze on one screenshot.

An encounter draws over the maze view: the header naming the monsters in
the upper text area's row 5, the battle menu or the message being read in
the lower area. The maze shows its first information page there instead,
which is how the tests know the encounter is over.
"""
import sys
import time

import harness
import maze_helpers
import save_helpers as saves
import stairs_helpers
from test_get_and_list import weapon_name  # noqa: F401 (used by the tests)

sys.path.insert(0, str(harness.SOURCE_DIR / "tools" / "datagen"))
import gen_39_monsters  # noqa: E402

DUNGEON, LEVEL_ONE = 1, 1
NORTH = 2
HEADER_ROW = 5
BATTLE_TITLE = "Battle Options"
BATTLE_LINES = (
    (3, "(1) Attack"),
    (4, "(2) Charge"),
    (5, "(3) Aimed Attack"),
    (6, "(4) Transact"),
    (7, "(5) Switch weapon"),
    (8, "(0) Turn and run!"),
)
BATTLE_COLUMN = 12
# The maze's first information page starts its lower area with this.
PROVISIONS_TITLE = "Food Packets"
# weaponTable row of the fixture's weapon: point and cold dice, which the
# goblins' armour (blunt only) takes nothing from.
ICICLE_LANCE = 92
# A screen change after a key comes within a few frames; this is the bound
# after which the key is taken as lost and pressed again.
CHANGE_TIMEOUT = 8.0


def monster(kind):
    """(name, slain text) of a monster kind, as the monster generator reads
    them from its source."""
    entry = gen_39_monsters.parse(gen_39_monsters.SOURCE.read_text(encoding="utf-8"))[kind]
    return entry["name"], entry["slain"]


def strong_dungeon_character(name, position, facing=NORTH):
    """A Dungeon character on level 1 at position, facing the given way: sure
    to hit any goblin (skill 300), hardly ever hit back, with hit points to
    spare, an Icicle Lance in hand, and stealth so high that no random
    encounter comes in between. Level 10, so that the experience of a fight
    brings no level (whose statistic gains would blur the reward's)."""
    save = saves.new_city_character(name)
    v = save.values
    v[saves.SCENARIO], v[saves.MAP_NUMBER] = DUNGEON, LEVEL_ONE
    v[saves.X], v[saves.Y] = position
    v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = position
    v[saves.FACING] = facing
    for stat, value in zip(saves.STATISTICS, (30, 20, 200, 40, 40, 300)):
        v[stat] = value
    v[saves.MAX_HIT_POINTS], v[saves.HIT_POINTS] = 5000, 5000
    v[saves.EXPERIENCE], v[saves.LEVEL] = 0, 10
    v[saves.STEALTH] = 30000
    save.set_object_row(1, type=saves.WEAPON, table_index=ICICLE_LANCE, location=saves.CARRIED, map_number=1)
    v[saves.OBJECT_COUNT] = 2
    v[saves.PRIMARY_WEAPON] = 1
    return save


def header_line(name, verb="encounter"):
    return "You %s a %s." % (verb, name)


def header_at(upper, line):
    """Whether the header stands in row 5 at the game's column for it."""
    column = int((40 - len(line)) / 2)
    return upper[HEADER_ROW][column - 1 : column - 1 + len(line)] == line


def read_screen(game):
    """The upper area's six rows and the lower area's ten, one screenshot."""
    image = game.screenshot()
    return game.read("upper", 6, image=image), game.read("lower", 10, image=image)


def shows_maze(lower):
    return lower[1].strip().startswith(PROVISIONS_TITLE)


def state_of(upper, lower):
    """("maze",), ("menu", header), ("message", header, text) or ("other",)."""
    header = upper[HEADER_ROW].strip()
    if shows_maze(lower):
        return ("maze",)
    if stairs_helpers.shows_centred(lower, 1, BATTLE_TITLE):
        return ("menu", header)
    text = "@".join(row.strip() for row in lower[3:10] if row.strip())
    if text:
        return ("message", header, text)
    return ("other",)


def shows_battle_menu(lower):
    return stairs_helpers.shows_centred(lower, 1, BATTLE_TITLE) and all(
        lower[row][BATTLE_COLUMN - 1 : BATTLE_COLUMN - 1 + len(text)] == text for row, text in BATTLE_LINES
    )


def step_until_encounter(game, key="Up", limit=30):
    """Presses key one press at a time until the battle menu shows; returns
    (upper, lower) of that screen. The debug panel must be off: its offset
    line shares row 5 with the header."""
    for _ in range(limit):
        maze_helpers.press(game, key)
        upper, lower = read_screen(game)
        if state_of(upper, lower)[0] == "menu":
            return upper, lower
    raise harness.HarnessError("%d presses of %s met no encounter" % (limit, key))


def wait_for_change(game, state):
    """Waits until the screen's state differs from state; returns the new
    (upper, lower), or None when it did not change in time."""
    deadline = time.monotonic() + CHANGE_TIMEOUT
    while time.monotonic() < deadline:
        if not game.alive():
            raise harness.HarnessError("the game ended during the encounter")
        upper, lower = read_screen(game)
        if state_of(upper, lower) != state:
            return upper, lower
        time.sleep(0.05)
    return None


def fight_until_over(game, timeout=180.0):
    """Answers every battle menu with "1" (Attack) and reads every message
    with SPACE until the maze is back. Returns the states seen, in order,
    each one once per appearance."""
    seen = []
    deadline = time.monotonic() + timeout
    screen = read_screen(game)
    while time.monotonic() < deadline:
        state = state_of(*screen)
        if not seen or seen[-1] != state:
            seen.append(state)
        if state[0] == "maze":
            return seen
        if state[0] in ("menu", "message"):
            game.key("1" if state[0] == "menu" else "space")
            changed = wait_for_change(game, state)
            screen = changed if changed is not None else read_screen(game)
        else:
            time.sleep(0.1)
            screen = read_screen(game)
    raise harness.HarnessError("the encounter did not end within %.0f s; seen: %r" % (timeout, seen[-6:]))


def messages(seen):
    return [state[2] for state in seen if state[0] == "message"]


def headers(seen):
    return [state[1] for state in seen if state[0] in ("menu", "message")]


def hide_debug_panel(game):
    """F12 in the maze until the status header's lines show instead."""
    game.key("F12")
    game.wait_for_screen(lambda rows: "Stats:" in rows[1], "the status header", rows=6)


def show_debug_panel(game):
    game.key("F12")
    return maze_helpers.wait_for_position(game)
