"""Draws the maze backgrounds and their two lists.

data/map/backgrounds.txt (classic style) and data/map/backgroundsUpdated.txt
(new styles) have exactly 49 lines, "Background N = name", line N + 1
naming picture number N in data/images/backgrounds/. The classic pictures
are 360 x 190 and fill the whole view, ground included; the new ones are
1024 x 384 and fill the view's upper half down to the horizon, so they
take the same names with "Wide" added.

Numbers 0 to 7 and 18 to 41 are the City's sky by daylight phase and
facing, numbered as the renderer picks them: night 0 to 3 and day 4 to 7
(east, south, north, west), then twilight phase p at 18 + 4 (p - 2) in the
same order. The rest is zone scenery (pictures 9, 11, 13, 14, 42, 43 and 47
are loaded but no zone shows them; they hold spare views).
"""
import pathlib

import numpy

import common
from backgrounds import scenes
from backgrounds import sky
from pictures import paint

BACKGROUND_COUNT = 49
CLASSIC_SIZE = (360, 190)
WIDE_SIZE = (1024, 384)
PHASE_NAMES = {1: "Night", 0: "Day", 2: "Dusk1", 3: "Dusk2", 4: "Dusk3", 5: "Dusk4", 6: "Dusk5", 7: "Dusk6"}

SCENERY = {
    8: "caveDark",
    9: "nightHills",
    10: "vaultGloom",
    11: "stormClouds",
    12: "woodsDusk",
    13: "mountainDawn",
    14: "seaHorizon",
    15: "cavernMist",
    16: "emberDepths",
    17: "hallShadow",
    42: "desertDunes",
    43: "fogBank",
    44: "arenaStands",
    45: "forestCanopy",
    46: "glowCave",
    47: "ruinsMoon",
    48: "brickVaults",
}


def sky_slots():
    """{picture number: (phase, facing)} for the City's sky."""
    slots = {}
    for phase, base in ((1, 0), (0, 4)):
        for i, facing in enumerate(sky.FACINGS):
            slots[base + i] = (phase, facing)
    for phase in range(2, 8):
        base = 18 + 4 * (phase - 2)
        for i, facing in enumerate(sky.FACINGS):
            slots[base + i] = (phase, facing)
    return slots


def picture_names():
    """Picture number -> name stem (classic)."""
    names = {}
    for number, (phase, facing) in sky_slots().items():
        names[number] = "sky" + PHASE_NAMES[phase] + facing.capitalize()
    names.update(SCENERY)
    if sorted(names) != list(range(BACKGROUND_COUNT)):
        raise common.DataError("background numbers must cover 0 to %d" % (BACKGROUND_COUNT - 1))
    return names


def wide_name(name):
    return name + "Wide"


def list_text(names, rename):
    return "".join("Background %d = %s\n" % (n, rename(names[n])) for n in range(BACKGROUND_COUNT))


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    names = picture_names()
    common.write_text(out_dir / "map" / "backgrounds.txt", list_text(names, lambda name: name))
    common.write_text(out_dir / "map" / "backgroundsUpdated.txt", list_text(names, wide_name))
    folder = common.ensure_dir(out_dir / "images" / "backgrounds")
    slots = sky_slots()
    for (width, height), horizon, rename, classic in (
        (CLASSIC_SIZE, CLASSIC_SIZE[1] // 2, lambda name: name, True),
        (WIDE_SIZE, WIDE_SIZE[1], wide_name, False),
    ):
        facings = {facing: sky.Facing(facing, width, height, horizon) for facing in sky.FACINGS}
        for number in range(BACKGROUND_COUNT):
            if number in slots:
                phase, facing = slots[number]
                rgb = sky.render(facings[facing], phase)
            else:
                rgb = scenes.render(names[number], width, height, horizon)
            if classic:
                rgb = paint.posterize(rgb, 24)
            image = paint.to_image(numpy.clip(rgb, 0, 255))
            paint.save(folder / (rename(names[number]) + ".png"), image)
