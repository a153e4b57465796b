#!/usr/bin/python3
"""Draws an overview picture of each map source, for looking at a map while
drawing it; the build does not run this.

    /usr/bin/python3 tools/datagen/map_overview.py OUT_DIR [MAP_FILE...]

writes OUT_DIR/<prefix>.png for every map under maps/ (or the files named):
one square per cell, coloured by what the cell does, with its walls drawn
by kind and the location code written on every special cell.
"""
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

import gen_20_maps

CELL = 18

# What a wall code does to a walker, as the game's movement rules say.
BLOCKING = (13, 14, 37)
DOORS = (3, 4)
SECRET = (5, 6)
LOCKED = (8, 9, 10)


def wall_style(code):
    """(colour, width, dashed) for a wall code; None draws nothing."""
    if code == 0:
        return None
    if code in BLOCKING:
        return ((150, 30, 30), 2, False) if code == 37 else ((20, 20, 20), 2, False)
    if code in SECRET:
        return ((200, 0, 200), 3, True)
    if code in LOCKED:
        return ((230, 120, 0), 3, False)
    if code in DOORS or 26 <= code <= 49:
        return ((0, 150, 0), 3, False)
    if code in (1, 2):
        return ((0, 170, 200), 2, True)
    return ((140, 140, 140), 1, True)  # passable picture walls


def cell_colour(code, floor):
    if code == 0:
        if floor == 50:
            return (170, 215, 150)
        if floor == 45:
            return (235, 215, 160)
        if floor == 24:
            return (110, 150, 220)
        return (236, 236, 230)
    if code == 5:
        return (120, 160, 255)
    if 224 <= code <= 255:
        return (255, 140, 220)
    if 192 <= code <= 223:
        return (200, 230, 255)
    if 128 <= code <= 159 or code in (1001, 1002):
        return (255, 120, 120)
    if 174 <= code <= 183:
        return (255, 230, 0)
    return (255, 200, 110)


def main_area(cells):
    """The cells that walking joins to any special cell; the rest is shaded
    as rock or built over."""
    todo = [p for p, c in cells.items() if c["code"]]
    seen = set(todo)
    while todo:
        x, y = todo.pop()
        c = cells[(x, y)]
        for side, dx, dy in (("north", 0, -1), ("south", 0, 1), ("west", -1, 0), ("east", 1, 0)):
            nxt = (x + dx, y + dy)
            if c[side] in BLOCKING or nxt not in cells or nxt in seen:
                continue
            seen.add(nxt)
            todo.append(nxt)
    return seen


def draw(source, out_path):
    cells = gen_20_maps.build_cells(source)
    w, h = source.width, source.height
    walkable = main_area(cells)
    margin = 20
    image = Image.new("RGB", (w * CELL + 2 * margin, h * CELL + 2 * margin), (90, 90, 90))
    pen = ImageDraw.Draw(image)
    font = ImageFont.load_default()
    for (x, y), c in cells.items():
        left, top = margin + x * CELL, margin + y * CELL
        colour = cell_colour(c["code"], c["floor"])
        if (x, y) not in walkable and c["code"] == 0 and c["floor"] not in (24,):
            colour = (120, 120, 120)
        pen.rectangle([left, top, left + CELL - 1, top + CELL - 1], fill=colour)
    for (x, y), c in cells.items():
        left, top = margin + x * CELL, margin + y * CELL
        right, bottom = left + CELL, top + CELL
        for side, line in (("north", (left, top, right, top)), ("south", (left, bottom, right, bottom)),
                           ("west", (left, top, left, bottom)), ("east", (right, top, right, bottom))):
            style = wall_style(c[side])
            if style is None:
                continue
            colour, width, dashed = style
            if dashed:
                x0, y0, x1, y1 = line
                steps = 4
                for i in range(0, steps, 2):
                    pen.line((x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps,
                              x0 + (x1 - x0) * (i + 1) / steps, y0 + (y1 - y0) * (i + 1) / steps),
                             fill=colour, width=width)
            else:
                pen.line(line, fill=colour, width=width)
        if c["code"]:
            pen.text((left + 1, top + 3), str(c["code"]), fill=(0, 0, 0), font=font)
    for x in range(0, w, 8):
        pen.text((margin + x * CELL, 4), str(x), fill=(255, 255, 255), font=font)
    for y in range(0, h, 8):
        pen.text((2, margin + y * CELL), str(y), fill=(255, 255, 255), font=font)
    for top, right, bottom, left, texture_set in (z for _, z in source.zones):
        if right > left and bottom > top:
            pen.rectangle([margin + left * CELL, margin + top * CELL,
                           margin + right * CELL - 1, margin + bottom * CELL - 1],
                          outline=(0, 0, 255), width=1)
            pen.text((margin + left * CELL + 2, margin + top * CELL + 2), "set %d" % texture_set,
                     fill=(0, 0, 200), font=font)
    image.save(out_path)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = pathlib.Path(argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    paths = [pathlib.Path(p) for p in argv[2:]] or sorted(gen_20_maps.SOURCE_DIR.glob("*.map"))
    for path in paths:
        source = gen_20_maps.read_map_source(path)
        draw(source, out_dir / (source.prefix + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
