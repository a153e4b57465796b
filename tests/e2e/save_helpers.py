"""What the save and load tests need beyond the harness: save files read and
written in the game's layout, and games started from them (every harness
Game has a data/saves folder of its own: the repository's is never touched).

A save file is one value a line: the name, the position inside the cell, then
24576 integers. The positions named here are the file's own.
"""
import pathlib
import re

import harness
import maze_helpers

BUFFER_SIZE = 24576
LINE_COUNT = BUFFER_SIZE + 2
SLOT_LIST = harness.SLOT_LIST

# Positions of the block that the tests set or read.
SCENARIO, MAP_NUMBER, MAP_WIDTH, MAP_HEIGHT = 3, 4, 5, 6
X, PREVIOUS_X, Y, PREVIOUS_Y, FACING = 7, 8, 9, 10, 11
ALIVE = 23
OBJECT_COUNT, INFO_PAGE = 25, 26
PRIMARY_WEAPON, SECONDARY_WEAPON = 27, 28
ARMOUR_SLOTS = (29, 30, 31, 32)
MINUTE, HOUR, DAY, MONTH, YEAR = 34, 35, 36, 37, 38
STATISTICS = range(39, 45)
MAX_HIT_POINTS, HIT_POINTS, EXPERIENCE, LEVEL = 45, 46, 47, 48
SPEED, STEALTH = 52, 53
DEBUG_PANEL = 54
SILVER, GOLD, COPPER = 58, 59, 60
GOODS = range(61, 70)
KEYS = 69
RESERVED_FLAG_2 = 70
SEX = 72
SCREEN_MODE = 76
THIRST, HUNGER = 82, 83
ALIGNMENT = 145
KNOWN_SPELL_COUNT = 158
STORE_GOODWILL, SMITH_STANDING = 161, 162
# Nine accounts each: bank row x 3 + account kind.
ACCOUNT_OPEN, ACCOUNT_BALANCE = 166, 175
ORACLE_REFUSAL = (199, 200, 201)
CLOTHING_SLOTS = (184, 185, 186, 187)
TREASURE_FINDING = 209
# knownSpells row r: its spell index at 232 + 2r, the skill in it after.
KNOWN_SPELLS = 232
OBJECT_ROWS = 400
SMITH_STOCK = 1200
# Six rows of the drink or dish table per tavern, in tavern order.
TAVERN_FOOD_MENUS, TAVERN_DRINK_MENUS = 1250, 1350
CLOTHING_SHOP_STOCK = 1450
AUTOMAP = 4097
# The once-only squares' flags (index: location code - 128) and the kings'.
FIXED_ENCOUNTER_DONE = 98
GOBLIN_KING_SLAIN, GOBLIN_FIGHT_PENDING = 190, 191
NO_OBJECT = 255
WEAPON, CARRIED, ON_FLOOR = 178, 10, 1
# The order of an object row's seven integers in the file.
ROW_FIELDS = ("extra", "table_index", "map_number", "location", "type", "x", "y")

# The debug panel's lines (F12) in the status header's rows.
PANEL_POSITION = re.compile(r"X:(-?\d+)\s+Y:(-?\d+)")
PANEL_TIME = re.compile(r"T: (\d+):(\d+)")
PANEL_WEIGHT = re.compile(r"Encumbrance:(-?\d+)")
PANEL_OFFSET = re.compile(r"Offset:(\S+)")

SAVE_MENU_TITLE = (0, 12, "Save a character")
LOAD_MENU_TITLE = (0, 12, "Load a character")


class SaveFile:
    """A save file's three parts; values holds the block by position."""

    def __init__(self, name="", offset="1", values=None):
        self.name = name
        self.offset = offset
        self.values = list(values) if values is not None else [0] * BUFFER_SIZE

    @classmethod
    def read(cls, path):
        lines = pathlib.Path(path).read_text().split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        if len(lines) != LINE_COUNT:
            raise AssertionError("%s has %d lines, not %d" % (path, len(lines), LINE_COUNT))
        return cls(lines[0], lines[1], [int(v) for v in lines[2:]])

    def text(self):
        return "\n".join([self.name, self.offset] + [str(v) for v in self.values]) + "\n"

    def write(self, path):
        pathlib.Path(path).write_text(self.text())

    def object_row(self, row):
        start = OBJECT_ROWS + 7 * row
        return dict(zip(ROW_FIELDS, self.values[start : start + 7]))

    def set_object_row(self, row, **fields):
        start = OBJECT_ROWS + 7 * row
        for name, value in fields.items():
            self.values[start + ROW_FIELDS.index(name)] = value

    def coins(self):
        return self.values[GOLD], self.values[SILVER], self.values[COPPER]


def _city_save(name, cell_offset, statistics, hit_points, experience, level):
    """What every City fixture sets: the map, the living flags, the first
    information page, nothing wielded or worn, the oracle never refused,
    and the character's statistics (max and current hit points)."""
    save = SaveFile(name, cell_offset)
    v = save.values
    v[SCENARIO], v[MAP_NUMBER], v[MAP_WIDTH], v[MAP_HEIGHT] = 0, 0, 64, 64
    v[ALIVE] = v[RESERVED_FLAG_2] = 1
    v[INFO_PAGE] = 1
    for slot in (PRIMARY_WEAPON, SECONDARY_WEAPON) + ARMOUR_SLOTS + CLOTHING_SLOTS:
        v[slot] = NO_OBJECT
    for position in ORACLE_REFUSAL:
        v[position] = 255
    for position, value in zip(STATISTICS, statistics):
        v[position] = value
    v[MAX_HIT_POINTS], v[HIT_POINTS] = hit_points
    v[EXPERIENCE], v[LEVEL] = experience, level
    # Stealth so high that no random monster comes to take a test's keys.
    v[SPEED], v[STEALTH], v[ALIGNMENT], v[TREASURE_FINDING] = 10, 1000000000, 128, 15
    return save


def travelled_city_character(name):
    """A City character somewhere other than the start, late in the day,
    with a purse and two weapons carried and one lying on the floor."""
    save = _city_save(name, "1.6", (31, 22, 27, 19, 24, 26), (41, 37), 650, 2)
    v = save.values
    v[X], v[PREVIOUS_X], v[Y], v[PREVIOUS_Y], v[FACING] = 33, 34, 36, 36, 3
    v[MINUTE], v[HOUR], v[DAY], v[MONTH], v[YEAR] = 17, 21, 12, 6, 1
    v[SEX] = 2
    # 160 gold, 48 silver and 1605 copper weigh 10 + 3 + 100.
    v[GOLD], v[SILVER], v[COPPER] = 160, 48, 1605
    v[OBJECT_COUNT] = 3
    save.set_object_row(0, type=WEAPON, table_index=12, location=CARRIED, x=33, y=36, map_number=0)
    save.set_object_row(1, type=WEAPON, table_index=40, location=CARRIED, x=33, y=36, map_number=0)
    save.set_object_row(2, type=WEAPON, table_index=7, location=ON_FLOOR, x=20, y=20, map_number=0)
    v[PRIMARY_WEAPON] = 0
    for slot in range(40):
        v[SMITH_STOCK + slot] = slot % 10
    for slot in range(180):
        v[CLOTHING_SHOP_STOCK + slot] = 13 + slot % 12
    v[AUTOMAP + 33 + 36 * 64] = 1
    return save


# Carried weight of travelled_city_character: its coins and two weapons of 5.
TRAVELLED_WEIGHT = 10 + 3 + 100 + 2 * 5


CLOTHING, STARTING_ROBE = 180, 0
FOOD_PACKETS, TORCHES, WATER_FLASKS = 61, 62, 63
CITY_START = (35, 36)
NORTH = 2
# The slot a test's fixture save is loaded from.
FIXTURE_SLOT = 9


def new_city_character(name, sex=1):
    """A City character as creation leaves it: at the start square facing
    north, at eight in the morning, with the starting purse, supplies and
    the robe worn; the debug panel shown, so that tests read the position at
    once. Tests that walk or save start from this instead of creating one
    through the screens (creation has tests of its own)."""
    save = _city_save(name, "1", (24, 25, 25, 25, 13, 23), (20, 20), 0, 0)
    v = save.values
    v[X], v[PREVIOUS_X], v[Y], v[PREVIOUS_Y] = CITY_START[0], CITY_START[0], CITY_START[1], CITY_START[1]
    v[FACING] = NORTH
    v[MINUTE], v[HOUR], v[DAY], v[MONTH], v[YEAR] = 0, 8, 30, 4, 0
    v[SEX] = sex
    v[COPPER] = 250
    v[FOOD_PACKETS] = v[TORCHES] = v[WATER_FLASKS] = 3
    v[OBJECT_COUNT] = 1
    save.set_object_row(0, type=CLOTHING, table_index=STARTING_ROBE, location=CARRIED, extra=12)
    v[CLOTHING_SLOTS[0]] = 0
    v[DEBUG_PANEL] = 1
    return save


class PrivateSavesGame(harness.Game):
    """A harness Game taking its saves folder's files (file name to text) as
    its third argument, as the helpers below and their game types pass it."""

    def __init__(self, xserver, ini=None, files=None):
        super().__init__(xserver, ini, files=files)


def start_private_game(add_cleanup, ini=None, files=None, game_type=PrivateSavesGame, xserver=None):
    """An XServer and a PrivateSavesGame (or game_type, a subclass taking
    the same arguments), both ended by add_cleanup; or only the game, on
    xserver when one is given."""
    x = xserver
    if x is None:
        x = harness.XServer()
        add_cleanup(x.stop)
        x.start()
    game = game_type(x, ini if ini is not None else harness.ini_text(), files)
    add_cleanup(game.stop)
    game.start()
    game.find_window()
    return x, game


def read_panel(game):
    """Waits for the debug panel; returns (x, y), (hour, minute), weight and
    the offset text."""
    rows = game.wait_for_screen(
        lambda rows: PANEL_POSITION.search(rows[0]) and PANEL_TIME.search(rows[4]) and PANEL_OFFSET.search(rows[5]),
        "the debug panel",
        rows=6,
    )
    position = tuple(int(n) for n in PANEL_POSITION.search(rows[0]).groups())
    clock = tuple(int(n) for n in PANEL_TIME.search(rows[4]).groups())
    weight = int(PANEL_WEIGHT.search(rows[4]).group(1))
    offset = PANEL_OFFSET.search(rows[5]).group(1)
    return position, clock, weight, offset


def minutes_between(earlier, later):
    """Game minutes from one (hour, minute) to a later one, over midnight too."""
    return ((later[0] * 60 + later[1]) - (earlier[0] * 60 + earlier[1])) % (24 * 60)


def load_slot(game, slot):
    """From the main menu: "3", then the slot's digit."""
    game.key("3")
    row, column, text = LOAD_MENU_TITLE
    game.wait_for_text(row, column, text)
    game.key(str(slot))


def saves_folder_with(save, slot=FIXTURE_SLOT):
    """The saves folder's files (file name to text) with save in slot."""
    names = [""] * 10
    names[slot] = save.name
    return {"save%d.txt" % slot: save.text(), SLOT_LIST: "\n".join(names) + "\n"}


def start_from_save(add_cleanup, save, ini=None, slot=FIXTURE_SLOT, game_type=PrivateSavesGame, xserver=None):
    """A PrivateSavesGame (or game_type) with save in slot, loaded from the
    main menu (on xserver, or an X server of its own); returns (xserver,
    game) once the maze shows the debug panel's position."""
    files = saves_folder_with(save, slot)
    x, game = start_private_game(add_cleanup, ini, files, game_type, xserver)
    harness.wait_for_main_menu(game)
    load_slot(game, slot)
    read_panel(game)
    return x, game


def save_to_slot(game, slot):
    """Saves from the options screen and returns the file read back."""
    game.key("Escape")
    maze_helpers.wait_for_options(game)
    game.key("s")
    game.wait_for_text(*SAVE_MENU_TITLE)
    game.key(str(slot))
    read_panel(game)
    harness.wait_until(lambda: game.save_path(slot).is_file(), harness.SCREEN_TIMEOUT, 0.1, "the save file")
    return SaveFile.read(game.save_path(slot))
