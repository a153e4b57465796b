"""Checks that every monster kind shows a figure of its own family in the
classic style: the kind's animation range, through the game's step table,
shows only sheet frames whose figure stands for that family, goblins and
trolls show their family's skin at their family's height, and every step
keeps its figure inside the maze view."""
import functools
import pathlib
import sys
import unittest
from unittest import mock

import numpy

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATAGEN = ROOT / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import game_source  # noqa: E402
import gen_37_encounters as sheet  # noqa: E402
import gen_39_monsters as monsters  # noqa: E402

# What each kind looks like: its name (to keep the table in step with the
# source) and the family of figure that may stand for it.
KIND_FIGURES = {
    0: ("Phantom", "ghost"),
    1: ("Robber", "rogue"),
    2: ("Giant Rat", "rat"),
    3: ("Cave Spider", "spider"),
    4: ("Skeleton", "skeleton"),
    5: ("Ghoul", "walking dead"),
    6: ("Goblin", "goblin"),
    7: ("Troll", "troll"),
    8: ("Nobody", "commoner"),
    9: ("Giant Bat", "bat"),
    10: ("Thug", "rogue"),
    11: ("Wandering Healer", "healer"),
    12: ("Knight", "soldier"),
    13: ("Pauper", "commoner"),
    14: ("Nobleman", "gentry"),
    15: ("Hobgoblin", "goblin"),
    16: ("Kobold", "goblin"),
    17: ("Mercenary", "soldier"),
    18: ("Watchman", "soldier"),
    19: ("Deep Horror", "deep horror"),
    20: ("Drunkard", "commoner"),
    21: ("Partisan", "soldier"),
    22: ("Zombie", "walking dead"),
    23: ("Wererat", "wererat"),
    24: ("Harpy", "harpy"),
    25: ("Cultist", "cultist"),
    26: ("Footpad", "rogue"),
    27: ("Ghost", "ghost"),
    28: ("Wight", "ghost"),
    29: ("Temple Guardian", "construct"),
    30: ("Giant Beetle", "beetle"),
    31: ("Ogre", "giant"),
    32: ("Rabid Dog", "dog"),
    33: ("Minotaur", "minotaur"),
    34: ("Werewolf", "wolf-man"),
    35: ("Vampire Bat", "bat"),
    36: ("Gargoyle", "gargoyle"),
    37: ("Night Stalker", "rogue"),
    38: ("Slime", "slime"),
    39: ("Basilisk", "reptile"),
    40: ("Orc", "orc"),
    41: ("Brigand", "rogue"),
    42: ("Imp", "demon"),
    43: ("Wraith", "ghost"),
    44: ("Cutthroat", "rogue"),
    45: ("Banshee", "ghost"),
    46: ("Gnoll", "wolf-man"),
    47: ("Cave Bear", "bear"),
    48: ("Hellhound", "dog"),
    49: ("Giant Scorpion", "scorpion"),
    50: ("Pickpocket", "rogue"),
    51: ("Street Urchin", "commoner"),
    52: ("Iron Golem", "construct"),
    53: ("Sellsword", "soldier"),
    54: ("Manticore", "chimera"),
    55: ("Mirror Image", "mirror image"),
    56: ("Dwarf", "dwarf"),
    57: ("Wisp", "wisp"),
    58: ("Bog Hag", "hag"),
    59: ("Wyvern", "dragon"),
    60: ("Chimera", "chimera"),
    61: ("Dark Elf", "dark elf"),
    62: ("Cockatrice", "reptile"),
    63: ("Serpent", "serpent"),
    64: ("Hydra", "hydra"),
    65: ("Stone Giant", "giant"),
    66: ("Ettin", "giant"),
    67: ("Spectre", "ghost"),
    68: ("Lesser Demon", "demon"),
    69: ("Dragonling", "dragon"),
    70: ("Goblin King", "goblin (crowned)"),
    # Crowned too if a run ever comes free: every one is taken.
    71: ("Troll King", "troll"),
    72: ("Town Crier", "commoner"),
    73: ("Alley Cat", "cat"),
    74: ("Street Dog", "dog"),
    75: ("Merchant", "gentry"),
    76: ("Farmer", "commoner"),
    77: ("Washerwoman", "commoner"),
    78: ("City Guard", "soldier"),
    79: ("Sewer Rat", "rat"),
    80: ("Drunken Sailor", "commoner"),
    81: ("Grave Robber", "rogue"),
    82: ("Lamplighter", "commoner"),
    83: ("Carthorse", "horse"),
}


# What tells a goblin from a troll on the sheet: the family's skin, and how
# high its head stands (the topmost pixel of that skin) in the family's own
# figure. A crowned figure of the family keeps both, within this many pixels.
FAMILY_SKINS = {"goblin": sheet.GOBLIN, "troll": sheet.TROLL}
HEAD_SLACK = 8


STEPS = game_source.rows("src/encounters/encounter_animation.cpp", "encounterAnimationSteps")
RANGES = game_source.rows("src/encounters/monster_tables.cpp", "monsterAnimationRanges")


def figure_of(frame):
    return sheet.run_of(frame)[0][2]


def frames_of(animation):
    first, last = RANGES[animation]
    return sorted({STEPS[step][2] for step in range(first, last + 1)})


def family_of(figure):
    """A crowned goblin is a goblin."""
    return figure.split(" (")[0]


@functools.lru_cache(maxsize=None)
def heads(frame):
    """Family -> how high above the ground its skin reaches in the frame."""
    px = sheet.draw_frame(frame)
    found = {}
    for family, skin in FAMILY_SKINS.items():
        rows = numpy.nonzero((numpy.all(px[:, :, :3] == skin, axis=2) & (px[:, :, 3] > 0)).any(axis=1))[0]
        if len(rows):
            found[family] = sheet.FRAME_H - rows[0]
    return found


def animations(source):
    """Each kind's animation range, as the built file gives it."""
    image = monsters.build(monsters.parse(source))
    return {kind: image[monsters.OFFSETS[kind] + 29] for kind in KIND_FIGURES}


def wrong_looks(source):
    """Each goblin or troll kind whose frames show another skin, or its own
    at another height than the family's figure: kind -> (name, skins shown)."""
    plain = {family: heads(first)[family] for first, _, family, _ in sheet.SPRITES if family in FAMILY_SKINS}
    ranges = animations(source)
    wrong = {}
    for kind, (name, figure) in KIND_FIGURES.items():
        family = family_of(figure)
        if family not in FAMILY_SKINS:
            continue
        shown = [heads(frame) for frame in frames_of(ranges[kind])]
        if any(set(h) != {family} or abs(h[family] - plain[family]) > HEAD_SLACK for h in shown):
            wrong[kind] = (name, sorted({f for h in shown for f in h}))
    return wrong


def with_animation(source, kind, animation):
    """The source with one kind's animation line changed."""
    start = source.index("\nkind %d\n" % kind)
    line = source.index("\nanimation: ", start)
    line_end = source.index("\n", line + 1)
    return source[:line] + "\nanimation: %d" % animation + source[line_end:]


def wrong_figures(source):
    """Each kind whose range shows a figure of another family:
    kind -> (name, family, families shown)."""
    ranges = animations(source)
    wrong = {}
    for kind, (name, family) in KIND_FIGURES.items():
        shown = {figure_of(frame) for frame in frames_of(ranges[kind])}
        if shown != {family}:
            wrong[kind] = (name, family, sorted(shown))
    return wrong


# The maze view of the classic style in a 640-pixel window (src/shell/window.cpp)
# and where the game draws a step's frame in it (src/encounters/encounter_frame.cpp):
# a still step centred with its bottom 2 pixels above the view's bottom, a step
# with offsets 2 x offsetX from the window's left and 2 x offsetY below the view's top.
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 176, 288, 144


def placed(step):
    """Where a step's frame stands: its top-left corner from the view's."""
    offset_x, offset_y = STEPS[step][:2]
    if (offset_x, offset_y) == (0, 0):
        return 640 // 2 - sheet.FRAME_W // 2 - VIEW_LEFT, VIEW_HEIGHT - 130
    return 2 * offset_x - VIEW_LEFT, 2 * offset_y


@functools.lru_cache(maxsize=None)
def drawn_box(frame, higher):
    """The first and last rows and columns with a drawn pixel; `higher` is the
    figure's raise, which draw_frame reads, so that a changed one draws anew."""
    alpha = sheet.draw_frame(frame)[:, :, 3] > 0
    rows, columns = numpy.nonzero(alpha.any(axis=1))[0], numpy.nonzero(alpha.any(axis=0))[0]
    return rows[0], rows[-1], columns[0], columns[-1]


def outside_the_view():
    """Each step that draws part of its figure outside the maze view:
    step -> (figure, frame, pixels past the view's edge)."""
    outside = {}
    for step in range(len(STEPS) - 1):
        frame = STEPS[step][2]
        left, top = placed(step)
        first_row, last_row, first_column, last_column = drawn_box(frame, sheet.STANDS_HIGHER.get(figure_of(frame), 0))
        past = max(-(top + first_row), top + last_row - (VIEW_HEIGHT - 1),
                   -(left + first_column), left + last_column - (VIEW_WIDTH - 1))
        if past > 0:
            outside[step] = (figure_of(frame), frame, past)
    return outside


class MonsterFigures(unittest.TestCase):
    def test_the_tables_are_the_games(self):
        self.assertEqual(len(STEPS), 124)  # 123 steps and the end row
        self.assertEqual(STEPS[29], (154, 9, 30, 20))
        self.assertEqual(len(RANGES), 44)
        self.assertEqual((RANGES[9], RANGES[43]), ((117, 122), (100, 103)))
        kinds = monsters.parse(monsters.SOURCE.read_text(encoding="utf-8"))
        names = {kind: k["name"] for kind, k in kinds.items()}
        self.assertEqual(names, {kind: name for kind, (name, _) in KIND_FIGURES.items()})

    def test_every_kind_shows_a_figure_of_its_family(self):
        self.assertEqual(wrong_figures(monsters.SOURCE.read_text(encoding="utf-8")), {})
        # Every family drawn on the sheet stands for some kind.
        drawn = {family for _, _, family, _ in sheet.SPRITES}
        self.assertEqual(drawn, {family for _, family in KIND_FIGURES.values()})

    def test_a_range_showing_another_family_is_named(self):
        source = monsters.SOURCE.read_text(encoding="utf-8")
        # The alley cat pointed at the gentry's range, the carthorse at the
        # bear's, the goblin king at the troll's and the troll king at the
        # goblins'.
        for kind, animation, shown in ((73, 14, ["gentry"]), (83, 28, ["bear"]), (70, 7, ["troll"]), (71, 6, ["goblin"])):
            with self.subTest(kind=kind):
                wrong = wrong_figures(with_animation(source, kind, animation))
                self.assertEqual(list(wrong), [kind])
                self.assertEqual(wrong[kind][2], shown)

    def test_goblins_and_trolls_look_their_own(self):
        source = monsters.SOURCE.read_text(encoding="utf-8")
        self.assertEqual(wrong_looks(source), {})
        # The goblin king on the troll's range shows a troll's skin.
        self.assertEqual(wrong_looks(with_animation(source, 70, 7)), {70: ("Goblin King", ["troll"])})

    def test_every_step_keeps_its_figure_inside_the_maze_view(self):
        self.assertEqual(outside_the_view(), {})

    def test_a_figure_past_the_view_is_named(self):
        # Each raised figure standing on its frame's bottom edge, as the
        # soldier (the Sellsword's) did: its moved steps hang below the view.
        cases = (("soldier", range(37, 45), 9), ("mirror image", range(61, 66), 5), ("wisp", [31], 2))
        for figure, steps, lowest in cases:
            with self.subTest(figure), mock.patch.dict(sheet.STANDS_HIGHER, {figure: 0}):
                outside = outside_the_view()
                self.assertEqual(sorted(outside), list(steps))
                self.assertEqual({shown for shown, _, _ in outside.values()}, {figure})
                self.assertEqual(max(past for _, _, past in outside.values()), lowest)


if __name__ == "__main__":
    unittest.main()
