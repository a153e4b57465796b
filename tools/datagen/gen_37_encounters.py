"""Lays out the encounter sprite sheet, data/images/encounters/encounters.png.

Frames are 64 x 128 pixels, 8 to a row: frame n at (64 (n mod 8), 128 (n div
8)). The animation table of the status header uses frames 0 to 103, so the
sheet is 512 x 1664 (13 rows), RGBA and clear around each figure.

Until the monsters are drawn, every frame holds a placeholder: a hooded
shape standing on the frame's bottom edge, coloured by the run of frames
that one monster kind animates over, swaying a little from frame to frame
of its run, with the frame number in small figures in the corner.
"""
import math
import pathlib

import numpy

import common
from pictures import paint

FRAME_W, FRAME_H = 64, 128
PER_ROW = 8
FRAME_COUNT = 104

# Consecutive frames that one kind animates over (from the animation table).
RUNS = [
    (0, 2), (3, 5), (6, 6), (7, 8), (9, 10), (11, 11), (12, 15), (16, 16), (17, 17), (18, 19),
    (20, 23), (24, 24), (25, 27), (28, 29), (30, 31), (32, 33), (34, 35), (36, 39), (40, 41),
    (42, 45), (46, 48), (49, 49), (50, 53), (54, 55), (56, 57), (58, 59), (60, 61), (62, 67),
    (68, 69), (70, 72), (73, 75), (76, 77), (78, 83), (84, 87), (88, 100), (101, 103),
]


def run_of(frame):
    for index, (first, last) in enumerate(RUNS):
        if first <= frame <= last:
            return index, frame - first
    raise common.DataError("frame %d lies in no run" % frame)


def placeholder(frame):
    run, step = run_of(frame)
    hue = (run * 0.61803) % 1.0
    body = numpy.array([0.5 + 0.5 * math.cos(2 * math.pi * (hue + k / 3.0)) for k in range(3)]) * 120 + 40
    scale = 2
    w, h = FRAME_W * scale, FRAME_H * scale
    sway = math.sin(step * 1.7) * 3.0
    bob = (step % 2) * 2.0

    def figure(d, k):
        cx = w / 2 + sway * scale
        top = (34 + bob) * scale
        d.polygon([(cx - 24 * scale, h - 2 * scale), (cx - 12 * scale, top + 30 * scale),
                   (cx + 12 * scale, top + 30 * scale), (cx + 24 * scale, h - 2 * scale)], fill=255)
        d.ellipse([cx - 15 * scale, top, cx + 15 * scale, top + 36 * scale], fill=255)
    mask = paint.shape_mask(h, w, figure, supersample=1)
    rgba = numpy.zeros((h, w, 4))
    ys, xs = paint.grid(h, w)
    shade = 0.55 + 0.45 * numpy.clip(1.0 - ys / h, 0.0, 1.0)
    rgba[:, :, :3] = body[None, None, :] * shade[:, :, None]
    rgba[:, :, 3] = mask * 255.0
    small = paint.shrink(rgba, scale)
    cx = FRAME_W / 2 + sway
    eye_y = 34 + bob + 18
    for ex in (-5, 5):
        paint.disc_spot(small, cx + ex, eye_y, 2.2, 1.6, (255, 236, 120))
    paint.stamp(small, paint.half_text_mask("%d" % frame), 2, FRAME_H - 10, (200, 200, 200))
    return small


def build_sheet():
    rows = (FRAME_COUNT + PER_ROW - 1) // PER_ROW
    sheet = numpy.zeros((rows * FRAME_H, PER_ROW * FRAME_W, 4))
    for frame in range(FRAME_COUNT):
        x, y = FRAME_W * (frame % PER_ROW), FRAME_H * (frame // PER_ROW)
        sheet[y : y + FRAME_H, x : x + FRAME_W] = placeholder(frame)
    return paint.to_image(sheet)


def generate(out_dir):
    folder = common.ensure_dir(pathlib.Path(out_dir) / "images" / "encounters")
    paint.save(folder / "encounters.png", build_sheet())
