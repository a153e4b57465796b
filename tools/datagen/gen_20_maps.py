"""Builds data/map/maps.txt and the four files of every map drawn in maps/.

Each map is one source file, maps/*.map, read by read_map_source():

    number 0                  map number, the row of the map list
    prefix city               file-name prefix of the four map files
    size 64 64                columns and rows
    title The City            free text kept in the map list
    extra 0                   free number kept in the map list

    wall - 13                 a wall character and its wall code; an optional
    wall D 3 4 height 1       second code is the side seen from the south or
                              east cell, and a height other than 1 may follow
    cell S code 5 place 1     a cell character: location code, place id and
                              optionally "floor N" and "ceiling N"
    plain place 0             place id of cells drawn blank or "."

    grid                      2 * rows + 1 lines of 2 * columns + 1 characters,
    +-+-+                     counted from 0 after "grid": cell (x, y) sits at
    |S  |                     line 2y+1, column 2x+1; its north wall at line
    +-+-+                     2y, column 2x+1, its west wall at line 2y+1,
    end                       column 2x; corners are ignored, but a cell's
                              character there ("+" aside, which draws them),
                              or on a wall that no wall character draws, is
                              refused

    descriptions              "place-id text" lines: what the status line says
    0 in the City streets     after "You are "
    end
    messages                  "row text" lines: the Dungeon square messages
    end
    zones                     "top right bottom left texture-set" lines; with
    0 0 0 0 0                 no rectangle, one of zeros (it holds no cell)
    end

Outside the sections, "#" starts a comment at the start of a line or after
a blank. Every border side of every map must be a blocking wall, and every
once-only square of a Dungeon level needs an open neighbour that opens
nothing, onto which a player who runs from its fight steps back. A wall or
cell character is given once, and every code must have a row in the game's
table of places (PLACE_TABLE, read by read_place_codes(), with the named
codes of its header, PLACE_HEADER). Every place id that the game's tables of
places found by their place id give (PLACE_ID_TABLES) must stand on a door of
its kind on a map of its scenario.
"""
import pathlib
import re

import common
import cpp_source

SOURCE_DIR = pathlib.Path(__file__).resolve().parent / "maps"
ROOT = pathlib.Path(__file__).resolve().parents[2]
PLACE_TABLE = ROOT / "src" / "game" / "place_tables.cpp"
PLACE_HEADER = PLACE_TABLE.with_suffix(".h")

MAP_LIST_SIZE = 6
CELL_CAPACITY = 4096
TEXT_ROWS = 255  # the "EOF" line included
ZONE_ROWS = 255
TEXTURE_SETS = 28
TEXTURE_NUMBERS = 68
BLOCKING_WALLS = (13, 14, 37)
# The code of a plain cell, the one that opens nothing.
PLAIN_CODE = 0
# The Dungeon's once-only squares, whose fight the player may run from.
ONCE_ONLY_CODES = range(128, 159 + 1)
# The City's and the Arena's map; every other map is a Dungeon level.
CITY_MAP = 0
CITY, DUNGEON = "City", "Dungeon"
# The tables of the places the game finds by the place id of the player's
# cell: (file, table or constant, the handler of their doors, scenario).
# Each id they give must stand on a door of that handler on a map of the
# scenario (check_place_doors).
PLACE_ID_TABLES = (
    ("src/trade/bank_tables.cpp", "bankTable", "runBank", CITY),
    ("src/trade/clothing_shop_tables.cpp", "clothingShopTable", "runClothingShop", CITY),
    ("src/trade/smith_tables.cpp", "smithTable", "runSmithy", CITY),
    ("src/lodging/tavern_tables.cpp", "tavernTable", "runTavern", CITY),
    ("src/guilds/healer_rules.h", "secondHealerPlaceId", "runHealer", CITY),
    ("src/guilds/guild_rules.cpp", "dungeonHalls", "runGuild", DUNGEON),
)


# The place table's rows, one a line, between its first line and "};". Each
# names its values, in its shape's order; a code is a number or a constant of
# the table's header (PLACE_HEADER).
_TABLE_START = "const PlaceRow placeTable[] = {"
_ROW = re.compile(r"(\w+)\(\{(.*)\}\),\s*(//.*)?")
_CODE = r"\d+|[A-Za-z_]\w*"
_HANDLER = r"PLACE_HANDLER\(\w+\)|PLACE_HANDLER_WITH\(\w+,\s*\w+\)"
_SHAPES = {
    # place({.code = 3, .handler = PLACE_HANDLER(runFountain), .opens = anywhere}),
    "place": (("code", _CODE), ("handler", _HANDLER), ("opens", r"\w+")),
    # placeOnCell({.code = 7, .handler = PLACE_HANDLER(runTrollKing), .map = 1, .x = 56, .y = 57}),
    "placeOnCell": (("code", _CODE), ("handler", _HANDLER), ("map", r"\d+"), ("x", r"\d+"), ("y", r"\d+")),
    # otherCheck({.first = 224, .last = 255, .name = "applyTeleportPad: the teleport pads"}),
    "otherCheck": (("first", _CODE), ("last", _CODE), ("name", r'"[^"]*"')),
}


def _place_row(text):
    """The row's shape and its values by name; None for a line that is no
    row of one of the shapes."""
    found = _ROW.fullmatch(text)
    if not found or found.group(1) not in _SHAPES:
        return None
    shape = _SHAPES[found.group(1)]
    named = cpp_source.fields(found.group(2))
    if named is None or [name for name, _ in named] != [name for name, _ in shape]:
        return None
    if not all(re.fullmatch(pattern, value) for (_, pattern), (_, value) in zip(shape, named)):
        return None
    return found.group(1), dict(named)


def read_place_rows(path=PLACE_TABLE, header=PLACE_HEADER):
    """The place table's rows, in order, each as a dict: its first and last
    code, its handler's name (None for another check's codes) and the
    scenarios it opens in ("anywhere", "cityOnly" or "dungeonOnly").

    Every line of the table must be a comment or a row in one of its three
    shapes, so that a row this reader cannot follow stops the build rather
    than leaving its code out.
    """
    path = pathlib.Path(path)
    try:
        lines = path.read_text(encoding="utf-8").split("\n")
        named_codes = cpp_source.constants(pathlib.Path(header).read_text(encoding="utf-8"))
    except OSError as error:
        raise common.DataError("%s: the place table cannot be read: %s" % (error.filename, error.strerror))
    try:
        start = next(i for i, line in enumerate(lines) if line.strip() == _TABLE_START)
    except StopIteration:
        raise common.DataError("%s: no line %r" % (path, _TABLE_START))

    def code(index, text):
        if text.isdigit():
            return int(text)
        if text not in named_codes:
            _fault(path, index + 1, "code %s: %s gives no constexpr number of that name" % (text, header))
        return named_codes[text]

    rows = []
    for index in range(start + 1, len(lines)):
        text = lines[index].strip()
        if text == "};":
            if not rows:
                _fault(path, index + 1, "the place table has no rows")
            return rows
        if not text or text.startswith("//"):
            continue
        row = _place_row(text)
        if row is None:
            _fault(path, index + 1, "not a place row on one line, each value named: %r" % text)
        shape, values = row
        first = code(index, values["first" if shape == "otherCheck" else "code"])
        last = code(index, values["last"]) if shape == "otherCheck" else first
        if last < first:
            _fault(path, index + 1, "range %d to %d runs backwards" % (first, last))
        handler = re.search(r"\((\w+)", values["handler"]).group(1) if "handler" in values else None
        rows.append({"first": first, "last": last, "handler": handler,
                     "opens": values.get("opens", "anywhere")})
    _fault(path, start + 1, "the place table has no closing '};'")


def read_place_codes(path=PLACE_TABLE, header=PLACE_HEADER):
    """The location codes the place table knows, as a set."""
    codes = set()
    for row in read_place_rows(path, header):
        codes.update(range(row["first"], row["last"] + 1))
    return codes


def read_place_ids(tables=PLACE_ID_TABLES):
    """(file, table, handler, scenario, place id) for every place id that a
    table of PLACE_ID_TABLES gives: each row's placeId, or the constant."""
    ids = []
    for file, name, handler, scenario in tables:
        path = ROOT / file
        try:
            code = path.read_text(encoding="utf-8")
        except OSError as error:
            raise common.DataError("%s: cannot be read: %s" % (file, error.strerror))
        named = cpp_source.constants(code)
        if name in named:
            values = [named[name]]
        else:
            rows = cpp_source.named_rows(code, name)
            if rows is None:
                raise common.DataError("%s: no table or constant %s" % (file, name))
            try:
                values = [int(row["placeId"]) for row in rows]
            except (KeyError, ValueError):
                raise common.DataError("%s: a row of %s gives no whole placeId" % (file, name))
        ids += [(file, name, handler, scenario, value) for value in values]
    return ids


def check_place_doors(sources, cells, place_rows=None, place_ids=None):
    """Refuses the maps when a place id that a table gives stands on no door
    of its handler's codes on the maps of its scenario: that place could
    never be entered. cells: map number -> build_cells()'s cells."""
    place_rows = read_place_rows() if place_rows is None else place_rows
    place_ids = read_place_ids() if place_ids is None else place_ids
    for file, table, handler, scenario, place in place_ids:
        opens = ("anywhere", "cityOnly") if scenario == CITY else ("anywhere", "dungeonOnly")
        codes = sorted(code for row in place_rows if row["handler"] == handler and row["opens"] in opens
                       for code in range(row["first"], row["last"] + 1))
        maps = [source for source in sources if (source.number == CITY_MAP) == (scenario == CITY)]
        if not any(cell["place"] == place and cell["code"] in codes
                   for source in maps for cell in cells[source.number].values()):
            raise common.DataError(
                "%s: place id %d of %s (%s) stands on no door: no cell of code %s (%s) carries it"
                % (", ".join(str(source.path) for source in maps), place, table, file,
                   " or ".join(map(str, codes)), handler))


class MapSource:
    def __init__(self, path):
        self.path = path
        self.number = None
        self.prefix = None
        self.width = None
        self.height = None
        self.title = ""
        self.extra = 0
        self.walls = {}  # char -> (code north/west side, code south/east side, height)
        self.cells = {}  # char -> dict(code, place, floor, ceiling)
        self.legend_lines = {}  # ("wall" or "cell", char) -> line number
        self.plain_place = 0
        self.grid = None
        self.descriptions = {}
        self.messages = {}
        self.zones = []


def _fault(path, line_number, message):
    raise common.DataError("%s:%d: %s" % (path, line_number, message))


def _int(path, line_number, text):
    try:
        return int(text)
    except ValueError:
        _fault(path, line_number, "not a number: %r" % text)


def _parse_options(path, line_number, words, allowed):
    options = {}
    if len(words) % 2:
        _fault(path, line_number, "options must come as name-value pairs")
    for name, value in zip(words[0::2], words[1::2]):
        if name not in allowed:
            _fault(path, line_number, "unknown option %r" % name)
        options[name] = _int(path, line_number, value)
    return options


def _legend_once(source, line_number, kind, char):
    first = source.legend_lines.setdefault((kind, char), line_number)
    if first != line_number:
        _fault(source.path, line_number, "%s %r given twice (first on line %d)" % (kind, char, first))


def read_map_source(path, place_codes=None):
    """Reads one map source; raises DataError naming the line of a fault.

    place_codes: the codes a cell may carry; the place table's by default.
    """
    if place_codes is None:
        place_codes = read_place_codes()
    path = pathlib.Path(path)
    source = MapSource(path)
    lines = path.read_text(encoding="utf-8").split("\n")
    i = 0

    def block():
        nonlocal i
        start = i
        body = []
        while True:
            if i >= len(lines):
                _fault(path, start, "section has no 'end' line")
            line = lines[i].rstrip("\r")
            i += 1
            if line == "end":
                return start, body
            body.append((i, line))

    while i < len(lines):
        line_number = i + 1
        line = lines[i].rstrip("\r")
        i += 1
        stripped = line.split(" #", 1)[0].strip()  # a comment may end a line
        if not stripped or stripped.startswith("#"):
            continue
        key, _, rest = stripped.partition(" ")
        words = rest.split()
        if key == "number":
            source.number = _int(path, line_number, rest)
        elif key == "prefix":
            source.prefix = rest
        elif key == "size":
            if len(words) != 2:
                _fault(path, line_number, "size needs columns and rows")
            source.width = _int(path, line_number, words[0])
            source.height = _int(path, line_number, words[1])
        elif key == "title":
            source.title = rest
        elif key == "extra":
            source.extra = _int(path, line_number, rest)
        elif key == "wall":
            if len(words) < 2 or len(words[0]) != 1:
                _fault(path, line_number, "wall needs a character and a code")
            char = words[0]
            _legend_once(source, line_number, "wall", char)
            first = _int(path, line_number, words[1])
            second = first
            tail = words[2:]
            if tail and tail[0] != "height":
                second = _int(path, line_number, tail[0])
                tail = tail[1:]
            options = _parse_options(path, line_number, tail, ("height",))
            source.walls[char] = (first, second, options.get("height", 1))
        elif key == "cell":
            if not words or len(words[0]) != 1:
                _fault(path, line_number, "cell needs a character")
            if words[0] == ".":
                _fault(path, line_number, "'.' is the plain cell: its place comes from 'plain place N'")
            _legend_once(source, line_number, "cell", words[0])
            options = _parse_options(path, line_number, words[1:], ("code", "place", "floor", "ceiling"))
            code = options.get("code", PLAIN_CODE)
            if code not in place_codes:
                _fault(path, line_number, "code %d has no row in the place table (%s)"
                       % (code, PLACE_TABLE.relative_to(PLACE_TABLE.parents[2])))
            source.cells[words[0]] = options
        elif key == "plain":
            options = _parse_options(path, line_number, words, ("place",))
            source.plain_place = options.get("place", 0)
        elif key == "grid":
            _, body = block()
            source.grid = (line_number, body)
        elif key in ("descriptions", "messages"):
            _, body = block()
            table = source.descriptions if key == "descriptions" else source.messages
            for number, text in body:
                if not text.strip() or text.startswith("#"):
                    continue
                row, _, value = text.partition(" ")
                row = _int(path, number, row)
                if row in table:
                    _fault(path, number, "row %d given twice" % row)
                table[row] = value
        elif key == "zones":
            _, body = block()
            for number, text in body:
                if not text.strip() or text.startswith("#"):
                    continue
                values = [_int(path, number, word) for word in text.split()]
                if len(values) != 5:
                    _fault(path, number, "a zone needs top, right, bottom, left and texture set")
                source.zones.append((number, values))
        else:
            _fault(path, line_number, "unknown key %r" % key)
    for name in ("number", "prefix", "width", "grid"):
        if getattr(source, name) is None:
            _fault(path, 0, "missing %r" % name)
    return source


def build_cells(source):
    """Turns the drawing into (x, y) -> cell field dict, checking it."""
    path = source.path
    grid_line, body = source.grid
    width, height = source.width, source.height
    if width <= 0 or height <= 0 or width * height > CELL_CAPACITY:
        _fault(path, grid_line, "size %d x %d does not fit %d cells" % (width, height, CELL_CAPACITY))
    if len(body) != 2 * height + 1:
        _fault(path, grid_line, "grid has %d lines, %d expected" % (len(body), 2 * height + 1))
    rows = []
    for number, text in body:
        if len(text) > 2 * width + 1:
            _fault(path, number, "grid line longer than %d characters" % (2 * width + 1))
        rows.append((number, text.ljust(2 * width + 1)))

    # A cell's character off its square (a cell counted from 1, as an editor
    # counts, lands on a corner) would be read as a wall, or not at all. "+"
    # draws the corners, and the City's legend gives it a cell too.
    for row, (number, text) in enumerate(rows):
        for column, char in enumerate(text):
            corner = row % 2 == 0 and column % 2 == 0
            if row % 2 and column % 2 or char not in source.cells:
                continue
            if corner and char != "+" or not corner and char not in source.walls:
                _fault(path, number, "cell %r at column %d stands on %s, not on a cell (line and column"
                       " counted from 1, as an editor counts them; cell (x, y) is at column 2x+2 of"
                       " the line 2y+2 after 'grid')"
                       % (char, column + 1, "a corner where walls meet" if corner else "a wall"))

    def wall_at(row, column, border):
        number, text = rows[row]
        char = text[column]
        if char == " ":
            if border:
                _fault(path, number, "open border at column %d" % (column + 1))
            return (0, 0, 1)
        if char not in source.walls:
            _fault(path, number, "no wall %r in the legend (column %d)" % (char, column + 1))
        wall = source.walls[char]
        if border and (wall[0] not in BLOCKING_WALLS or wall[1] not in BLOCKING_WALLS):
            _fault(path, number, "border wall %r does not block (column %d)" % (char, column + 1))
        return wall

    cells = {}
    for y in range(height):
        for x in range(width):
            row, column = 2 * y + 1, 2 * x + 1
            number, text = rows[row]
            char = text[column]
            if char in (" ", "."):
                info = {"code": PLAIN_CODE, "place": source.plain_place}
            elif char in source.cells:
                info = dict(source.cells[char])
            else:
                _fault(path, number, "no cell %r in the legend (column %d)" % (char, column + 1))
            north = wall_at(row - 1, column, y == 0)
            south = wall_at(row + 1, column, y == height - 1)
            west = wall_at(row, column - 1, x == 0)
            east = wall_at(row, column + 1, x == width - 1)
            cell = {
                # A wall's first code faces the cell north or west of it.
                "north": north[1], "south": south[0], "west": west[1], "east": east[0],
                "northHeight": north[2], "southHeight": south[2],
                "westHeight": west[2], "eastHeight": east[2],
                "ceiling": info.get("ceiling", 0), "floor": info.get("floor", 0),
                "zone": 0, "place": info.get("place", 0), "code": info.get("code", PLAIN_CODE),
            }
            for name in ("north", "south", "west", "east", "ceiling", "floor"):
                if not 0 <= cell[name] < TEXTURE_NUMBERS:
                    _fault(path, number, "cell (%d, %d): %s %d out of range" % (x, y, name, cell[name]))
            if not 0 <= cell["place"] < TEXT_ROWS:
                _fault(path, number, "cell (%d, %d): place id %d out of range" % (x, y, cell["place"]))
            cells[(x, y)] = cell
    if source.number != CITY_MAP:
        for y in range(height):
            for x in range(width):
                if cells[(x, y)]["code"] in ONCE_ONLY_CODES and not _plain_way_off(cells, x, y):
                    number, text = rows[2 * y + 1]
                    _fault(path, number, "once-only square %r (code %d) at column %d has no open"
                           " neighbour that opens nothing (code %d) for a player who runs from its"
                           " fight to step back onto"
                           % (text[2 * x + 1], cells[(x, y)]["code"], 2 * x + 2, PLAIN_CODE))
    return cells


# The sides toward each neighbour, the cell's and the neighbour's.
_NEIGHBOURS = ((0, -1, "north", "south"), (1, 0, "east", "west"),
               (0, 1, "south", "north"), (-1, 0, "west", "east"))


def _plain_way_off(cells, x, y):
    """Whether the step back off (x, y) finds a plain cell with no wall between."""
    for dx, dy, side, facing in _NEIGHBOURS:
        neighbour = cells.get((x + dx, y + dy))
        if (neighbour is not None and neighbour["code"] == PLAIN_CODE
                and cells[(x, y)][side] not in BLOCKING_WALLS
                and neighbour[facing] not in BLOCKING_WALLS):
            return True
    return False


def cells_text(source, cells):
    out = []
    for y in range(source.height):
        for x in range(source.width):
            c = cells[(x, y)]
            out += [
                "# Map Cell Item: %d,%d" % (x, y),
                "East wall = %d" % c["east"],
                "North wall = %d" % c["north"],
                "West wall = %d" % c["west"],
                "South wall = %d" % c["south"],
                "East wall height = %d" % c["eastHeight"],
                "North wall height = %d" % c["northHeight"],
                "West wall height = %d" % c["westHeight"],
                "South wall height = %d" % c["southHeight"],
                "Ceiling = %d" % c["ceiling"],
                "Floor = %d" % c["floor"],
                "Zone = %d" % c["zone"],
                "Location = %d" % c["place"],
                "Special = %d" % c["code"],
                "      ",
            ]
    return "\n".join(out) + "\n"


def text_list(source, table, what):
    rows = max(table) + 1 if table else 0
    if rows + 1 > TEXT_ROWS:
        _fault(source.path, 0, "%s need %d rows, %d fit" % (what, rows + 1, TEXT_ROWS))
    out = []
    for row in range(rows):
        text = table.get(row, "")
        if text == "EOF":
            _fault(source.path, 0, "%s row %d would read as the end marker" % (what, row))
        out.append(text)
    out.append("EOF")
    return "\n".join(out) + "\n"


def zones_text(source):
    zones = source.zones or [(0, [0, 0, 0, 0, 0])]
    if len(zones) > ZONE_ROWS:
        _fault(source.path, 0, "%d zones, %d fit" % (len(zones), ZONE_ROWS))
    out = []
    for index, (number, (top, right, bottom, left, texture_set)) in enumerate(zones):
        if not 0 <= texture_set < TEXTURE_SETS:
            _fault(source.path, number, "texture set %d out of range" % texture_set)
        out += [
            "# Zone %d" % index,
            "Top = %d" % top,
            "Right = %d" % right,
            "Bottom = %d" % bottom,
            "Left = %d" % left,
            "Texture set = %d" % texture_set,
            "EOF" if index == len(zones) - 1 else "",
        ]
    return "\n".join(out) + "\n"


def maps_list_text(sources):
    out = []
    for index, source in enumerate(sources):
        out += [
            "# Map %d" % source.number,
            "Prefix = %s" % source.prefix,
            "Width = %d" % source.width,
            "Height = %d" % source.height,
            "Title = %s" % source.title,
            "Number = %d" % source.extra,
            "EOF" if index == len(sources) - 1 else "",
        ]
    return "\n".join(out) + "\n"


def read_all_sources(source_dir=SOURCE_DIR):
    place_codes = read_place_codes()
    sources = sorted((read_map_source(p, place_codes) for p in pathlib.Path(source_dir).glob("*.map")),
                     key=lambda s: s.number)
    numbers = [s.number for s in sources]
    if numbers != list(range(len(numbers))) or len(numbers) > MAP_LIST_SIZE:
        raise common.DataError("map numbers must run from 0 without gaps, at most %d: %s"
                               % (MAP_LIST_SIZE, numbers))
    return sources


def generate(out_dir):
    map_dir = common.ensure_dir(pathlib.Path(out_dir) / "map")
    sources = read_all_sources()
    built = {source.number: build_cells(source) for source in sources}
    check_place_doors(sources, built)
    for source in sources:
        cells = built[source.number]
        for (x, y), cell in sorted(cells.items()):
            if not source.descriptions.get(cell["place"]):
                _fault(source.path, 0, "cell (%d, %d): place %d has no description"
                       % (x, y, cell["place"]))
        common.write_text(map_dir / (source.prefix + "Cells.txt"), cells_text(source, cells))
        common.write_text(map_dir / (source.prefix + "Descriptions.txt"),
                          text_list(source, source.descriptions, "descriptions"))
        common.write_text(map_dir / (source.prefix + "Messages.txt"),
                          text_list(source, source.messages, "messages"))
        common.write_text(map_dir / (source.prefix + "Zones.txt"), zones_text(source))
    common.write_text(map_dir / "maps.txt", maps_list_text(sources))
