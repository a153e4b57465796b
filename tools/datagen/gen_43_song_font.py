"""Draws the song font, "data/images/songFont.png": one row of 32 cells of
32 x 16 pixels (cell n at x = 32 n) holding the space, "A" to "Z", "!", "?",
"'", "-" and ".", in that order.

The letters are our console font's capitals, taken up smoothly (Scale2x
twice) and set twice as wide as they are high, which suits one row of 20
large characters across the screen. The game tints the white glyph pixels;
a dark rim round each stroke stays dark, so the words read over any picture.
"""
import pathlib

import numpy
from PIL import Image

import common
import gen_10_fonts

CELL_WIDTH = 32
CELL_HEIGHT = 16
CHARACTERS = " ABCDEFGHIJKLMNOPQRSTUVWXYZ!?'-."
RIM_ALPHA = 0.75


def glyph_alpha(glyph):
    """28 x 14 coverage (0..1) of one 8 x 8 design: its 7 x 7 capital area
    doubled twice, then every two rows averaged into one."""
    fine = common.scale2x(common.scale2x(glyph[:7, :7])).astype(numpy.float64)
    return fine.reshape(14, 2, 28).mean(axis=1)


def cell_pixels(glyph):
    """32 x 16 x 4 RGBA of one cell: white strokes inside a dark rim."""
    ink = numpy.zeros((CELL_HEIGHT, CELL_WIDTH))
    ink[1:15, 2:30] = glyph_alpha(glyph)
    padded = numpy.pad(ink, 1)
    rim = numpy.zeros_like(ink)
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            rim = numpy.maximum(rim, padded[dy : dy + CELL_HEIGHT, dx : dx + CELL_WIDTH])
    alpha = numpy.maximum(ink, rim * RIM_ALPHA)
    shade = numpy.where(alpha > 0, ink / numpy.maximum(alpha, 1e-9), 0.0)
    rgba = numpy.zeros((CELL_HEIGHT, CELL_WIDTH, 4))
    rgba[:, :, :3] = (shade * 255.0)[:, :, None]
    rgba[:, :, 3] = alpha * 255.0
    return numpy.rint(rgba).astype(numpy.uint8)


def build_sheet(glyphs):
    sheet = numpy.zeros((CELL_HEIGHT, CELL_WIDTH * len(CHARACTERS), 4), dtype=numpy.uint8)
    for n, character in enumerate(CHARACTERS):
        sheet[:, CELL_WIDTH * n : CELL_WIDTH * (n + 1)] = cell_pixels(glyphs[ord(character)])
    return Image.fromarray(sheet, "RGBA")


# The pictures this generator writes, under data/images/.
PICTURES = ("songFont.png",)


def generate(out_dir):
    sheet = build_sheet(gen_10_fonts.load_design())
    if sheet.size != (1024, 16):
        raise common.DataError("%s is %dx%d, wants 1024x16" % ((PICTURES[0],) + sheet.size))
    common.write_png(pathlib.Path(out_dir) / "images" / PICTURES[0], sheet)
