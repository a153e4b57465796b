"""Draws the tile sheet of the mini-map and automap, data/images/maptiles.png.

Tiles are 16 x 16, eight to a row, tile n at (16 (n mod 8), 16 (n div 8));
the sheet holds tiles 0 to 31 (128 x 64, RGBA). The maps draw a seen cell as
the ground tile, then its place tile, then a wall or door tile per side,
all alpha-blended, and an unseen cell as tile 24:

0 ground; 1 to 4 a wall on the west, south, east, north side; 5 to 8 a door
on those sides; 9 bank or guild; 10 hovel, inn or oracle; 11 fountain,
king's hall, rathskeller or tavern; 12 store or clothing shop; 13 smithy;
14 to 17 the player facing north, south, east, west; 22 teleport pad;
24 unseen; 25 river crossing, crypt or healer. The other tiles are clear.
The place and arrow designs are pixel art in pictures/maptiles.txt.
"""
import pathlib

import numpy

import common
from pictures import paint

TILE = 16
PER_ROW = 8
TILE_COUNT = 32
SOURCE = pathlib.Path(__file__).resolve().parent / "pictures" / "maptiles.txt"

GROUND = (58, 64, 74)
UNSEEN = (18, 18, 22)
WALL = (218, 206, 176)
DOOR = (226, 136, 52)
SIDES = {"west": 1, "south": 2, "east": 3, "north": 4}


def load_designs(path=SOURCE):
    """{tile number: 16 x 16 x 4 array} from the pixel-art source."""
    palette = {".": None}
    designs = {}
    current = None
    rows = []

    def finish():
        if current is None:
            return
        if len(rows) != TILE or any(len(row) != TILE for row in rows):
            raise common.DataError("%s: tile %d is not %d x %d" % (path, current, TILE, TILE))
        tile = numpy.zeros((TILE, TILE, 4))
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch not in palette:
                    raise common.DataError("%s: tile %d uses unknown colour %r" % (path, current, ch))
                if palette[ch] is not None:
                    tile[y, x, :3] = palette[ch]
                    tile[y, x, 3] = 255
        designs[current] = tile

    for number, line in enumerate(pathlib.Path(path).read_text(encoding="ascii").split("\n"), start=1):
        text = line.strip()
        if not text or text.startswith(";"):
            continue
        fields = text.split()
        if fields[0] == "palette":
            palette[fields[1]] = tuple(int(v) for v in fields[2:5])
        elif fields[0] == "tile":
            finish()
            current = int(fields[1])
            if current in designs:
                raise common.DataError("%s:%d: tile %d drawn twice" % (path, number, current))
            rows = []
        else:
            if current is None:
                raise common.DataError("%s:%d: pixels before any tile line" % (path, number))
            rows.append(text)
    finish()
    return designs


def side_tile(side, door):
    tile = numpy.zeros((TILE, TILE, 4))
    line = numpy.zeros((TILE, TILE), dtype=bool)
    if side == "west":
        line[:, 0:2] = True
    elif side == "east":
        line[:, TILE - 2 :] = True
    elif side == "north":
        line[0:2, :] = True
    else:
        line[TILE - 2 :, :] = True
    tile[line, :3] = WALL
    if door:
        middle = numpy.zeros((TILE, TILE), dtype=bool)
        if side in ("west", "east"):
            middle[4:12, :] = True
        else:
            middle[:, 4:12] = True
        tile[line & middle, :3] = DOOR
    tile[line, 3] = 255
    return tile


def ground_tile(colour, speckle):
    rng = paint.rng_for("maptile", colour)
    tile = numpy.zeros((TILE, TILE, 4))
    tile[:, :, :3] = colour
    dots = rng.random((TILE, TILE)) < speckle
    tile[dots, :3] = numpy.array(colour) * 1.25 + 6
    tile[:, :, 3] = 255
    return tile


def build_sheet():
    tiles = {0: ground_tile(GROUND, 0.08), 24: ground_tile(UNSEEN, 0.05)}
    for side, n in SIDES.items():
        tiles[n] = side_tile(side, door=False)
        tiles[n + 4] = side_tile(side, door=True)
    designs = load_designs()
    for n in (9, 10, 11, 12, 13, 14, 22, 25):
        if n not in designs:
            raise common.DataError("%s: no design for tile %d" % (SOURCE, n))
    tiles.update({n: designs[n] for n in designs})
    north = designs[14]
    tiles[15] = numpy.rot90(north, 2)
    tiles[16] = numpy.rot90(north, -1)
    tiles[17] = numpy.rot90(north, 1)
    sheet = numpy.zeros((TILE * (TILE_COUNT // PER_ROW), TILE * PER_ROW, 4))
    for n, tile in tiles.items():
        x, y = TILE * (n % PER_ROW), TILE * (n // PER_ROW)
        sheet[y : y + TILE, x : x + TILE] = tile
    return paint.to_image(sheet)


# The pictures this generator writes, under data/images/.
PICTURES = ("maptiles.png",)


def generate(out_dir):
    images = common.ensure_dir(pathlib.Path(out_dir) / "images")
    paint.save(images / PICTURES[0], build_sheet())
