"""Builds the console's two font sheets from the 8 x 8 glyph design.

data/images/qvfont.png is the plain style: every design pixel a 2 x 2 block.
data/images/qvfontSmooth.png is the smooth style: the design taken up with
Scale2x twice and averaged back down to 16 x 16, which rounds the diagonals
and leaves their edges partly transparent.

Sheet: 16 x 16 cells, 16 to a row, cell n = code - 32, codes 32 to 127.
Glyph pixels are white, everything else transparent; the game tints them.
"""
import pathlib

import numpy
from PIL import Image

import common

FIRST_CODE = 32
LAST_CODE = 127
DESIGN_SIZE = 8
CELL_SIZE = 16
CELLS_PER_ROW = 16
SHEET_WIDTH = CELL_SIZE * CELLS_PER_ROW
SHEET_HEIGHT = CELL_SIZE * ((LAST_CODE - FIRST_CODE) // CELLS_PER_ROW + 1)

DESIGN_FILE = pathlib.Path(__file__).resolve().parent / "fonts" / "qvfont8x8.txt"


def load_design(path=DESIGN_FILE):
    """Reads the glyph design: {code: 8 x 8 bool array} for codes 32..127.

    Raises DataError naming the file and line of the first fault.
    """
    path = pathlib.Path(path)
    glyphs = {}
    code = None
    rows = []
    start_line = 0

    def fault(line_number, message):
        return common.DataError("%s:%d: %s" % (path, line_number, message))

    def finish(line_number):
        if code is None:
            return
        if len(rows) != DESIGN_SIZE:
            message = "char %d has %d rows, wants %d" % (code, len(rows), DESIGN_SIZE)
            raise fault(start_line, message)
        glyphs[code] = numpy.array([[c == "#" for c in row] for row in rows], dtype=bool)

    lines = path.read_text(encoding="ascii").split("\n")
    for number, line in enumerate(lines, start=1):
        text = line.rstrip()
        if not text or text.startswith(";"):
            continue
        if text.startswith("char "):
            finish(number)
            fields = text.split()
            try:
                code = int(fields[1])
            except (IndexError, ValueError):
                raise fault(number, "expected 'char CODE'") from None
            if not FIRST_CODE <= code <= LAST_CODE:
                raise fault(number, "code %d outside %d..%d" % (code, FIRST_CODE, LAST_CODE))
            if code in glyphs:
                raise fault(number, "char %d drawn twice" % code)
            rows = []
            start_line = number
            continue
        if code is None:
            raise fault(number, "pixel row before any 'char' line")
        if len(text) != DESIGN_SIZE or set(text) - {"#", "."}:
            raise fault(number, "a row is %d of '#' and '.'" % DESIGN_SIZE)
        if len(rows) == DESIGN_SIZE:
            raise fault(number, "char %d has more than %d rows" % (code, DESIGN_SIZE))
        rows.append(text)
    finish(len(lines))

    missing = [c for c in range(FIRST_CODE, LAST_CODE + 1) if c not in glyphs]
    if missing:
        raise common.DataError("%s: no glyph for codes %s" % (path, missing))
    return glyphs


def plain_cell(glyph):
    """16 x 16 alpha (0..255) of the plain style."""
    return common.scale_nearest(glyph, 2).astype(numpy.uint8) * 255


def smooth_cell(glyph):
    """16 x 16 alpha (0..255) of the smooth style."""
    fine = common.scale2x(common.scale2x(glyph))
    coverage = common.box_shrink(fine, 2)
    return numpy.rint(coverage * 255).astype(numpy.uint8)


def build_sheet(glyphs, make_cell):
    """RGBA sheet of all glyphs; lit pixels white, unlit (0, 0, 0, 0)."""
    alpha = numpy.zeros((SHEET_HEIGHT, SHEET_WIDTH), dtype=numpy.uint8)
    for code, glyph in glyphs.items():
        n = code - FIRST_CODE
        x = CELL_SIZE * (n % CELLS_PER_ROW)
        y = CELL_SIZE * (n // CELLS_PER_ROW)
        alpha[y : y + CELL_SIZE, x : x + CELL_SIZE] = make_cell(glyph)
    rgba = numpy.zeros((SHEET_HEIGHT, SHEET_WIDTH, 4), dtype=numpy.uint8)
    rgba[alpha > 0, :3] = 255
    rgba[:, :, 3] = alpha
    return Image.fromarray(rgba, "RGBA")


def sheet_cell(sheet, code):
    """The 16 x 16 x 4 pixels of one character's cell."""
    pixels = numpy.asarray(sheet)
    n = code - FIRST_CODE
    x = CELL_SIZE * (n % CELLS_PER_ROW)
    y = CELL_SIZE * (n // CELLS_PER_ROW)
    return pixels[y : y + CELL_SIZE, x : x + CELL_SIZE]


def check_sheet(sheet, name):
    """Fails loudly unless the space is empty and every glyph 33..127 is
    lit and unlike every other (the screen reader tells them apart)."""
    if sheet.size != (SHEET_WIDTH, SHEET_HEIGHT):
        wanted = (SHEET_WIDTH, SHEET_HEIGHT)
        raise common.DataError("%s: size %s, wants %dx%d" % ((name, sheet.size) + wanted))
    if sheet_cell(sheet, FIRST_CODE).any():
        raise common.DataError("%s: the space cell is not empty" % name)
    seen = {}
    for code in range(FIRST_CODE + 1, LAST_CODE + 1):
        cell = sheet_cell(sheet, code)
        if not cell[:, :, 3].any():
            raise common.DataError("%s: glyph %d is blank" % (name, code))
        key = cell.tobytes()
        if key in seen:
            raise common.DataError("%s: glyphs %d and %d are identical" % (name, seen[key], code))
        seen[key] = code


# The pictures this generator writes, under data/images/.
PICTURES = ("qvfont.png", "qvfontSmooth.png")


def generate(out_dir):
    images = common.ensure_dir(pathlib.Path(out_dir) / "images")
    glyphs = load_design()
    for file_name, make_cell in zip(PICTURES, (plain_cell, smooth_cell)):
        sheet = build_sheet(glyphs, make_cell)
        check_sheet(sheet, file_name)
        common.write_png(images / file_name, sheet)
