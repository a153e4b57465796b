"""Draws the reel digits and the two gate pictures of character creation.

The statistic reels show two-digit numbers: the tens digit's picture at a
reel's x, the units digit's 32 pixels to its right, and the next number 16
pixels below, so every digit picture is 32 x 16 (a cell of a spinning drum).
"data/images/c0.png" to "c9.png" are the City's, "data/images/0.png" to
"9.png" the Dungeon's.

The gate picture is drawn over the reels: it is opaque except for a window
over each reel, where the number shows. "data/images/cityGate.png" stands
at the creation origin + (0, 78), "data/images/locations2/gate3.png" (the
Dungeon's) at + (0, 64); both are 640 x 384. A reel's number shows when it
stands at y 96 from the origin: its window spans 16 rows from there, 64
pixels from the reel's x. The reels' places and the money reel's are those
of the creation screens; the labels are part of the picture, as nothing
else names the reels.
"""
import pathlib

import numpy

import common
from pictures import paint

DIGIT_SIZE = (32, 16)
GATE_SIZE = (640, 384)
STAT_LABELS = ("STA", "CHR", "STR", "INT", "WIS", "SKL", "HP")

# Reel x positions and the rows where a stopped reel's number stands,
# relative to the creation origin.
CITY = {
    "gate_top": 78,
    "stat_x": (48, 128, 208, 288, 368, 444, 528),
    "stat_y": 96,
    "money": (514, 370),
    "money_label": "COPPER",
}
DUNGEON = {
    "gate_top": 64,
    "stat_x": (48, 128, 208, 288, 368, 444, 524),
    "stat_y": 96,
    "money": (544, 336),
    "money_label": "SILVER",
}


def draw_digit(digit, drum_colour, ink, edge):
    """One drum cell: the digit from our font, centred, on a curved drum."""
    width, height = DIGIT_SIZE
    ys, xs = paint.grid(height, width)
    curve = numpy.cos((xs + 0.5 - width / 2.0) / width * 1.9) ** 0.6
    rgb = numpy.zeros((height, width, 3)) + paint.colour(drum_colour)
    rgb = rgb * (0.55 + 0.45 * curve)[:, :, None]
    rgb[height - 1, :, :] = edge  # the seam between two numbers on the drum
    paint.stamp_text(rgb, str(digit), 9, 1, ink)
    return paint.to_image(rgb)


def window_boxes(layout):
    """(left, top, right, bottom) of each reel window in gate pixels."""
    boxes = []
    top = layout["stat_y"] - layout["gate_top"]
    for x in layout["stat_x"]:
        boxes.append((x, top, x + 64, top + 16))
    mx, my = layout["money"]
    my -= layout["gate_top"]
    boxes.append((mx, my, mx + 64, my + 16))
    return boxes


def stone_field(rng, height, width, base, rows, length, mortar):
    """Ashlar for the gate picture (no need to tile)."""
    ys, xs = paint.grid(height, width)
    row_h = height / rows
    row = numpy.floor(ys / row_h)
    offset = (row % 2) * length / 2.0
    col = numpy.floor((xs + offset) / length)
    u = (xs + offset) - col * length
    v = ys - row * row_h
    edge = numpy.minimum(numpy.minimum(u, length - u), numpy.minimum(v, row_h - v))
    tone = numpy.sin(row * 12.9898 + col * 78.233) * 43758.5453
    tone = (tone - numpy.floor(tone)) * 2 - 1
    n = paint.periodic_noise(rng, height, width, 60.0, 1.6)
    stone = paint.colour(base) * (1.0 + 0.08 * tone)[:, :, None] * (0.8 + 0.3 * n[:, :, None])
    face = paint.smoothstep(mortar * 0.5, mortar * 0.5 + 1.5, edge)
    light = 1.0 + 0.25 * paint.smoothstep(mortar + 3, mortar, numpy.minimum(u, v)) * face
    light -= 0.25 * paint.smoothstep(mortar + 3, mortar, numpy.minimum(length - u, row_h - v)) * face
    return paint.mix(paint.colour(base) * 0.4, stone, face) * light[:, :, None]


def frame_windows(rgba, boxes, rim, rim_dark):
    """Clears each window and frames it with a bevelled bezel, a divider
    between the two digits and a shadow on the drum's top and bottom."""
    h, w = rgba.shape[:2]
    for left, top, right, bottom in boxes:
        # Bezel.
        for grow, shade in ((4, rim_dark), (3, rim), (1, rim_dark)):
            rgba[max(top - grow, 0) : bottom + grow, max(left - grow, 0) : right + grow, :3] = shade
        rgba[top:bottom, left:right, 3] = 0.0
        rgba[top:bottom, left:right, :3] = 0.0
        # Divider between tens and units.
        rgba[top:bottom, left + 31 : left + 33, :3] = rim_dark
        rgba[top:bottom, left + 31 : left + 33, 3] = 255.0
        # Curved-drum shadow: darker toward the window's top and bottom.
        for i, a in enumerate((0.7, 0.4, 0.15)):
            for y in (top + i, bottom - 1 - i):
                row = rgba[y, left:right]
                clear = row[:, 3] < 1.0
                row[clear, 3] = a * 255.0
                row[:, :3] = numpy.where(clear[:, None], 0.0, row[:, :3])
    return rgba


def label(rgba, text, x, y, ink, shadow=(0, 0, 0)):
    paint.stamp_text(rgba, text, x, y, ink, shadow=shadow)


def city_gate():
    width, height = GATE_SIZE
    rng = paint.rng_for("gate", "city")
    rgba = numpy.zeros((height, width, 4))
    rgba[:, :, 3] = 255.0
    ys, xs = paint.grid(height, width)
    # Sky behind the gatehouse, then the stone front.
    sky = paint.vertical_ramp(height, width, [(0.0, (40, 70, 140)), (0.5, (150, 160, 200)), (1.0, (220, 190, 160))])
    rgba[:, :, :3] = sky
    stone = stone_field(rng, height, width, (176, 160, 128), 16, 64, 2.0)
    front = numpy.ones((height, width))
    # The arch of the gate, open onto a street scene.
    cx, arch_top, arch_w = width / 2.0, 124, 164
    arch = paint.shape_mask(height, width, lambda d, k: (
        d.rectangle([(cx - arch_w / 2) * k, (arch_top + arch_w / 2) * k, (cx + arch_w / 2) * k, 360 * k], fill=255),
        d.ellipse([(cx - arch_w / 2) * k, arch_top * k, (cx + arch_w / 2) * k, (arch_top + arch_w) * k], fill=255)))
    front = front * (1.0 - arch)
    rgb = paint.mix(rgba[:, :, :3], stone, front)
    # Through the arch: the street, houses and a warm evening light.
    street = paint.vertical_ramp(height, width, [(0.0, (250, 210, 150)), (0.55, (240, 180, 110)),
                                                 (0.75, (120, 100, 80)), (1.0, (70, 60, 50))])
    houses = paint.shape_mask(height, width, lambda d, k: [
        d.polygon([((cx + dx - 40) * k, 300 * k), ((cx + dx - 40) * k, (250 - hh) * k),
                   ((cx + dx) * k, (220 - hh) * k), ((cx + dx + 40) * k, (250 - hh) * k),
                   ((cx + dx + 40) * k, 300 * k)], fill=255)
        for dx, hh in ((-70, 10), (0, 30), (70, 0))])
    inner = paint.mix(street, (96, 70, 56), houses * 0.85)
    rgb = paint.mix(rgb, inner, arch)
    # Portcullis raised into the arch's top.
    grid = ((numpy.abs(((xs - cx) % 22) - 11) < 2.2) | (numpy.abs(((ys - arch_top) % 22) - 11) < 2.2))
    bars = grid & (ys < arch_top + 70) & (arch > 0.5)
    rgb[bars] = (46, 44, 48)
    # Voussoirs around the arch.
    ring = paint.shape_mask(height, width, lambda d, k: d.ellipse(
        [(cx - arch_w / 2 - 16) * k, (arch_top - 16) * k, (cx + arch_w / 2 + 16) * k, (arch_top + arch_w + 16) * k],
        outline=255, width=int(16 * k))) * (ys < arch_top + arch_w / 2 + 4)
    joints = numpy.sin(numpy.arctan2(ys - arch_top - arch_w / 2, xs - cx) * 18)
    rgb = paint.mix(rgb, paint.colour((206, 190, 154)) * (0.85 + 0.2 * joints[:, :, None]), ring)
    # Towers left and right with banners.
    for tx in (60, width - 60):
        shade = 0.82
        rgb[:, tx - 50 : tx + 50] *= shade
        banner = paint.shape_mask(height, width, lambda d, k, tx=tx: d.polygon(
            [((tx - 22) * k, 110 * k), ((tx + 22) * k, 110 * k), ((tx + 22) * k, 240 * k), (tx * k, 220 * k),
             ((tx - 22) * k, 240 * k)], fill=255))
        rgb = paint.mix(rgb, (150, 30, 36), banner)
        emblem = paint.shape_mask(height, width, lambda d, k, tx=tx: d.ellipse(
            [(tx - 12) * k, 140 * k, (tx + 12) * k, 164 * k], fill=255))
        rgb = paint.mix(rgb, (236, 196, 80), emblem)
    # A shelf of dark wood for the reels and the title plate.
    band_top, band_bottom = 4, 60
    rgb[band_top:band_bottom] = paint.mix(rgb[band_top:band_bottom], (40, 28, 20), 0.85)
    rgb[band_bottom : band_bottom + 3] = (196, 150, 70)
    rgb[band_top - 3 : band_top] = (196, 150, 70)
    rgba[:, :, :3] = rgb
    boxes = window_boxes(CITY)
    # The money reel's plate, low on the right tower.
    left, top, right, bottom = boxes[-1]
    rgba[top - 10 : bottom + 10, left - 110 : right + 10, :3] = paint.mix(
        rgba[top - 10 : bottom + 10, left - 110 : right + 10, :3], (40, 28, 20), 0.9)
    frame_windows(rgba, boxes, (214, 170, 82), (96, 70, 30))
    for (left, top, right, bottom), text in zip(boxes, STAT_LABELS):
        label(rgba, text, left + 32 - 8 * len(text), bottom + 5, (240, 210, 120))
    left, top, right, bottom = boxes[-1]
    label(rgba, CITY["money_label"], left - 104, top, (240, 210, 120))
    title = "THE CITY"
    mask = paint.scaled_text_mask(title, 2)
    paint.stamp(rgba, mask, int(cx - mask.shape[1] / 2) + 2, 72 + 2, (40, 20, 10))
    paint.stamp(rgba, mask, int(cx - mask.shape[1] / 2), 72, (240, 206, 110))
    return paint.to_image(rgba)


def dungeon_gate():
    width, height = GATE_SIZE
    rng = paint.rng_for("gate", "dungeon")
    rgba = numpy.zeros((height, width, 4))
    rgba[:, :, 3] = 255.0
    ys, xs = paint.grid(height, width)
    stone = stone_field(rng, height, width, (88, 84, 86), 12, 80, 3.0)
    rgb = stone.copy()
    # A dark stair mouth in the middle, torch-lit.
    cx, top = width / 2.0, 120
    mouth = paint.shape_mask(height, width, lambda d, k: (
        d.rectangle([(cx - 110) * k, (top + 110) * k, (cx + 110) * k, 384 * k], fill=255),
        d.ellipse([(cx - 110) * k, top * k, (cx + 110) * k, (top + 220) * k], fill=255)))
    depth = numpy.clip((ys - top) / 260.0, 0.0, 1.0)
    stairs = numpy.where(((ys - top) % 26 < 3) & (ys > top + 150), 70.0, 0.0)
    inner = paint.mix((4, 4, 6), (60, 44, 34), depth ** 1.5)[:, :, :] + stairs[:, :, None] * (depth[:, :, None])
    rgb = paint.mix(rgb, inner, mouth)
    ring = paint.shape_mask(height, width, lambda d, k: d.ellipse(
        [(cx - 126) * k, (top - 16) * k, (cx + 126) * k, (top + 236) * k], outline=255, width=int(16 * k))) * (
        ys < top + 114)
    rgb = paint.mix(rgb, (70, 66, 70), ring)
    # Iron bars across the mouth's upper part.
    bars = (numpy.abs(((xs - cx) % 30) - 15) < 3) & (ys > top) & (ys < top + 150) & (mouth > 0.5)
    rgb[bars] = (30, 30, 34)
    # Torches either side.
    for tx in (cx - 170, cx + 170):
        paint.glow_spot(rgb, tx, 190, 90, (255, 150, 60), 0.6)
        rgb[196:236, int(tx) - 4 : int(tx) + 4] = (70, 46, 26)
        paint.disc_spot(rgb, tx, 186, 8, 14, (255, 200, 90))
        paint.disc_spot(rgb, tx, 190, 4, 7, (255, 250, 200))
    # Skull keystone.
    paint.disc_spot(rgb, cx, top - 6, 14, 13, (210, 200, 176))
    paint.disc_spot(rgb, cx - 5, top - 8, 3.5, 4, (20, 16, 14))
    paint.disc_spot(rgb, cx + 5, top - 8, 3.5, 4, (20, 16, 14))
    # Dark iron shelf for the reels.
    band_top, band_bottom = 18, 74
    rgb[band_top:band_bottom] = paint.mix(rgb[band_top:band_bottom], (18, 16, 20), 0.85)
    for y in (band_top - 3, band_bottom):
        rgb[y : y + 3] = (120, 110, 100)
    rgba[:, :, :3] = rgb
    boxes = window_boxes(DUNGEON)
    left, top_m, right, bottom = boxes[-1]
    rgba[top_m - 10 : bottom + 10, left - 110 : right + 10, :3] = paint.mix(
        rgba[top_m - 10 : bottom + 10, left - 110 : right + 10, :3], (18, 16, 20), 0.9)
    frame_windows(rgba, boxes, (150, 140, 128), (50, 46, 44))
    for (left, top_b, right, bottom), text in zip(boxes, STAT_LABELS):
        label(rgba, text, left + 32 - 8 * len(text), bottom + 5, (226, 214, 186))
    left, top_m, right, bottom = boxes[-1]
    label(rgba, DUNGEON["money_label"], left - 104, top_m, (226, 214, 186))
    title = "THE DUNGEON"
    mask = paint.scaled_text_mask(title, 2)
    paint.stamp(rgba, mask, int(cx - mask.shape[1] / 2) + 2, 86 + 2, (0, 0, 0))
    paint.stamp(rgba, mask, int(cx - mask.shape[1] / 2), 86, (200, 40, 30))
    return paint.to_image(rgba)


# The pictures this generator writes, under data/images/.
CITY_DIGITS = tuple("c%d.png" % digit for digit in range(10))
DUNGEON_DIGITS = tuple("%d.png" % digit for digit in range(10))
CITY_GATE = "cityGate.png"
DUNGEON_GATE = "locations2/gate3.png"
PICTURES = CITY_DIGITS + DUNGEON_DIGITS + (CITY_GATE, DUNGEON_GATE)


def generate(out_dir):
    images = common.ensure_dir(pathlib.Path(out_dir) / "images")
    for digit in range(10):
        paint.save(images / CITY_DIGITS[digit], draw_digit(digit, (236, 226, 196), (44, 30, 18), (150, 130, 100)))
        paint.save(images / DUNGEON_DIGITS[digit], draw_digit(digit, (70, 20, 18), (232, 220, 190), (30, 8, 8)))
    paint.save(images / CITY_GATE, city_gate())
    common.ensure_dir((images / DUNGEON_GATE).parent)
    paint.save(images / DUNGEON_GATE, dungeon_gate())
