"""Checks that the map generator refuses what it cannot place, naming the line.

The faults are planted in copies of the real sources: the City's map, the
table of places, and (for make-data's exit) a copy of the whole generator.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATAGEN = ROOT / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import common  # noqa: E402
import gen_20_maps as gen  # noqa: E402

CITY = (DATAGEN / "maps" / "city.map").read_text(encoding="utf-8").split("\n")
LEVEL_ONE = (DATAGEN / "maps" / "level1.map").read_text(encoding="utf-8").split("\n")
TABLE = gen.PLACE_TABLE.read_text(encoding="utf-8").split("\n")


def line_of(lines, pattern):
    """The index of the one line that matches pattern."""
    found = [i for i, line in enumerate(lines) if re.match(pattern, line)]
    assert len(found) == 1, (pattern, found)
    return found[0]


CROOKED_LANE = line_of(CITY, r"cell 7 code 0 place 9 ")
SOLID_WALL = line_of(CITY, r"wall - 13 ")
# Cell (0, 0) is at grid line 1, column 1.
FIRST_CELL_ROW = line_of(CITY, r"grid$") + 2


def with_line(lines, index, text, insert=False):
    out = list(lines)
    out[index:index if insert else index + 1] = [text]
    return out


# Characters a legend may give that no map gives yet; a new place takes one
# (HACKING's well takes the first), so there are more than a few.
SPARE_CHARACTERS = "\\?%&$^~`;:'\"<>|"


def given(kind):
    """The characters the City's legend lines of that kind give."""
    return {line.split()[1] for line in CITY if re.match(kind + r" \S ", line)}


def unused(kinds, also=""):
    """A character that no legend line of those kinds gives in the City."""
    free = [char for char in SPARE_CHARACTERS + also if not any(char in given(kind) for kind in kinds)]
    if not free:
        raise AssertionError("the City's legend gives every one of %r" % SPARE_CHARACTERS)
    return free[0]


STRAY_CELL = unused(["cell"])
# A code the place table has no row for, whichever codes new places take.
UNKNOWN_CODE = next(code for code in range(1, 1000) if code not in gen.read_place_codes())
# On a wall, a cell's character is refused as such; ".", the plain cell, is
# no legend's character.
STRAY_WALL = unused(["wall", "cell"], also=".")
# A cell's character that draws no wall, and the grid line of cell (32, 33):
# HACKING's well, drawn a line up and a column left when its "line 2y+1,
# column 2x+1" are counted from 1, as an editor counts, lands on a corner.
CELL_ONLY = sorted(given("cell") - given("wall") - {"+"})[0]
WELL_ROW = line_of(CITY, r"grid$") + 1 + 2 * 33 + 1
WELL_COLUMN = 2 * 32 + 1
OFF_ITS_CELL = ("stands on %s, not on a cell (line and column counted from 1, as an editor counts"
                " them; cell (x, y) is at column 2x+2 of the line 2y+2 after 'grid')")


def stray(lines, index, column, char):
    text = lines[index]
    return with_line(lines, index, text[:column] + char + text[column + 1:])


# Each fault and the line (an index into CITY's lines) it must be reported on.
MAP_FAULTS = {
    "a cell character given twice":
        (with_line(CITY, CROOKED_LANE + 1, "cell 7 code 16 place 2", insert=True),
         CROOKED_LANE + 1, "cell '7' given twice (first on line %d)" % (CROOKED_LANE + 1)),
    "a wall character given twice":
        (with_line(CITY, SOLID_WALL + 1, "wall - 14", insert=True),
         SOLID_WALL + 1, "wall '-' given twice (first on line %d)" % (SOLID_WALL + 1)),
    "a grid cell without a legend line":
        (stray(CITY, FIRST_CELL_ROW, 1, STRAY_CELL), FIRST_CELL_ROW,
         "no cell %r in the legend (column 2)" % STRAY_CELL),
    "a grid wall without a legend line":
        (stray(CITY, FIRST_CELL_ROW + 1, 1, STRAY_WALL), FIRST_CELL_ROW + 1,
         "no wall %r in the legend (column 2)" % STRAY_WALL),
    "a code no place row knows":
        (with_line(CITY, CROOKED_LANE, "cell 7 code %d place 9" % UNKNOWN_CODE), CROOKED_LANE,
         "code %d has no row in the place table (src/game/place_tables.cpp)" % UNKNOWN_CODE),
    "a cell's character on a corner":
        (stray(CITY, WELL_ROW - 1, WELL_COLUMN - 1, CELL_ONLY), WELL_ROW - 1,
         "cell %r at column %d " % (CELL_ONLY, WELL_COLUMN) + OFF_ITS_CELL % "a corner where walls meet"),
    "a cell's character on a wall":
        (stray(CITY, WELL_ROW - 1, WELL_COLUMN, CELL_ONLY), WELL_ROW - 1,
         "cell %r at column %d " % (CELL_ONLY, WELL_COLUMN + 1) + OFF_ITS_CELL % "a wall"),
    "a legend line for the plain cell":
        (with_line(CITY, CROOKED_LANE, "cell . code 0 place 9"), CROOKED_LANE,
         "'.' is the plain cell: its place comes from 'plain place N'"),
}




def first_square(lines):
    """The grid index and column of level 1's first once-only square with a
    cell east of it, and its character and code."""
    squares = {}
    for line in lines:
        found = re.match(r"cell (\S) code (\d+) ", line)
        if found and int(found.group(2)) in gen.ONCE_ONLY_CODES:
            squares[found.group(1)] = int(found.group(2))
    grid = line_of(lines, r"grid$") + 1
    for row in range(1, len(lines) - grid, 2):
        text = lines[grid + row]
        for column in range(1, len(text) - 2, 2):
            if text[column] in squares:
                return grid + row, column, text[column], squares[text[column]]
    raise AssertionError("level 1 has no once-only square")


SQUARE_ROW, SQUARE_COLUMN, SQUARE, SQUARE_CODE = first_square(LEVEL_ONE)


def walled_in(lines, open_east=False):
    """The square with solid walls on every side, the east one aside if asked."""
    out = stray(lines, SQUARE_ROW - 1, SQUARE_COLUMN, "-")
    out = stray(out, SQUARE_ROW + 1, SQUARE_COLUMN, "-")
    out = stray(out, SQUARE_ROW, SQUARE_COLUMN - 1, "|")
    return stray(out, SQUARE_ROW, SQUARE_COLUMN + 1, " " if open_east else "|")


NO_WAY_OFF = ("once-only square %r (code %d) at column %d has no open neighbour that opens nothing"
              " (code 0) for a player who runs from its fight to step back onto"
              % (SQUARE, SQUARE_CODE, SQUARE_COLUMN + 1))

# The same for a Dungeon level's source.
LEVEL_ONE_FAULTS = {
    "a once-only square walled in": (walled_in(LEVEL_ONE), SQUARE_ROW, NO_WAY_OFF),
    "a once-only square open only to another":
        (stray(walled_in(LEVEL_ONE, open_east=True), SQUARE_ROW, SQUARE_COLUMN + 2, SQUARE),
         SQUARE_ROW, NO_WAY_OFF),
}


def without_door(lines, legend, place, instead):
    """The map with the legend line of the door that carries place id place
    giving instead."""
    index = line_of(lines, r"cell \S code %d place %d " % (legend, place))
    return with_line(lines, index, lines[index].replace("place %d " % place, "place %d " % instead))


# A place id a table gives, moved off its only door: the Mercenaries' guild
# hall of the Dungeon onto the Paladins' id, the Granite Bank onto the first
# bank's. Each with the map it is planted in and what make-data says.
DOORLESS = {
    "a Dungeon guild's place id on no door":
        ("level1.map", without_door(LEVEL_ONE, 12, 42, 41),
         "place id 42 of dungeonHalls (src/guilds/guild_rules.cpp) stands on no door: no cell of"
         " code 12 (runGuild) carries it"),
    "a City bank's place id on no door":
        ("city.map", without_door(CITY, 80, 38, 37),
         "place id 38 of bankTable (src/trade/bank_tables.cpp) stands on no door: no cell of code 80"
         " (runBank) carries it"),
}


def scenario_maps(maps_dir, name):
    """The paths of the maps of the scenario of the map called name, as a
    doorless place's fault names them."""
    sources = gen.read_all_sources(DATAGEN / "maps")
    city = next(source.path.name for source in sources if source.number == gen.CITY_MAP)
    return ", ".join(str(maps_dir / source.path.name) for source in sources
                     if (source.path.name == city) == (name == city))


def built_with(name, lines, maps_dir):
    """Every map's sources and cells, with the map called name replaced by
    lines (written under maps_dir, beside copies of the others)."""
    for path in (DATAGEN / "maps").glob("*.map"):
        shutil.copy2(path, maps_dir)
    (maps_dir / name).write_text("\n".join(lines), encoding="utf-8")
    sources = gen.read_all_sources(maps_dir)
    return sources, {source.number: gen.build_cells(source) for source in sources}


def every_fault():
    """Each fault with the map file it is planted in."""
    for what, fault in MAP_FAULTS.items():
        yield what, "city.map", fault
    for what, fault in LEVEL_ONE_FAULTS.items():
        yield what, "level1.map", fault


class MapFaults(unittest.TestCase):
    def test_the_real_maps_pass(self):
        for path in sorted((DATAGEN / "maps").glob("*.map")):
            with self.subTest(path.name):
                gen.build_cells(gen.read_map_source(path))

    def test_each_fault_names_the_file_and_line(self):
        for what, name, (lines, index, message) in every_fault():
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / name
                path.write_text("\n".join(lines), encoding="utf-8")
                with self.assertRaises(common.DataError) as raised:
                    gen.build_cells(gen.read_map_source(path))
                self.assertEqual(str(raised.exception), "%s:%d: %s" % (path, index + 1, message))


class PlaceTable(unittest.TestCase):
    def test_the_codes_are_the_tables_rows(self):
        codes = gen.read_place_codes()
        # Rows of each shape: places, the inn and oracle's two rows, the
        # kings' halls on their cells, and the ranges other checks act on.
        # The entrances and the rathskeller give their handler an argument.
        for code in (0, 3, 4, 16, 7, 29, 48, 144, 240, 301, 304, 128, 159, 174, 192, 255, 1000, 1002):
            self.assertIn(code, codes)
        for code in (1, 160, 173, 176, 256, 305, 1003):
            self.assertNotIn(code, codes)

    def test_a_row_the_reader_cannot_follow_stops_it(self):
        start = line_of(TABLE, r"const PlaceRow placeTable\[\] = \{$")
        bank = line_of(TABLE, r"\s*place\(\{\.code = 80, +\.handler = PLACE_HANDLER\(runBank\)")
        end = next(i for i in range(start, len(TABLE)) if TABLE[i] == "};")
        bank_row = "    place({.code = 80, .handler = PLACE_HANDLER(runBank), .opens = cityOnly}),"
        cases = {
            "a row over two lines":
                (with_line(TABLE, bank, "    place({.code = 80, .handler = PLACE_HANDLER(runBank),"), bank),
            "a handler's name typed beside it":
                (with_line(TABLE, bank, '    place({.code = 80, .name = "runBank", .opens = cityOnly}),'), bank),
            "a row in braces": (with_line(TABLE, bank, '    {80, "runBank", runBank, true},'), bank),
            "a row whose values are not named":
                (with_line(TABLE, bank, "    place(80, PLACE_HANDLER(runBank), cityOnly),"), bank),
            "a value named out of its shape's order":
                (with_line(TABLE, bank, "    place({.handler = PLACE_HANDLER(runBank), .code = 80, .opens = cityOnly}),"),
                 bank),
            "two rows on a line": (with_line(TABLE, bank, bank_row + " " + bank_row.strip()), bank),
            "a range that runs backwards":
                (with_line(TABLE, bank, '    otherCheck({.first = 90, .last = 80, .name = "x"}),'), bank),
            "a code named by no constant of the header":
                (with_line(TABLE, bank, '    otherCheck({.first = firstBankCode, .last = 80, .name = "x"}),'), bank),
            "no end": (TABLE[:end], start),
        }
        for what, (lines, index) in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / "place_tables.cpp"
                path.write_text("\n".join(lines), encoding="utf-8")
                with self.assertRaises(common.DataError) as raised:
                    gen.read_place_codes(path)
                self.assertTrue(str(raised.exception).startswith("%s:%d: " % (path, index + 1)),
                                str(raised.exception))

    def test_a_code_the_header_names_reads_as_its_number(self):
        start = line_of(TABLE, r"const PlaceRow placeTable\[\] = \{$")
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / "place_tables.cpp"
            header = pathlib.Path(tmp) / "place_tables.h"
            header.write_text("constexpr std::int32_t firstBankCode = 80;\n", encoding="utf-8")
            row = '    otherCheck({.first = firstBankCode, .last = 81, .name = "x"}),'
            path.write_text("\n".join([TABLE[start], row, "};"]), encoding="utf-8")
            self.assertEqual(gen.read_place_codes(path, header), {80, 81})


class PlaceDoors(unittest.TestCase):
    def test_the_real_maps_give_every_place_id_a_door(self):
        sources = gen.read_all_sources()
        gen.check_place_doors(sources, {source.number: gen.build_cells(source) for source in sources})

    def test_a_place_id_on_no_door_stops_the_maps_naming_it_and_its_maps(self):
        for what, (name, lines, message) in DOORLESS.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                maps_dir = pathlib.Path(tmp)
                sources, cells = built_with(name, lines, maps_dir)
                with self.assertRaises(common.DataError) as raised:
                    gen.check_place_doors(sources, cells)
                self.assertEqual(str(raised.exception),
                                 "%s: %s" % (scenario_maps(maps_dir, name), message))

    def test_a_table_the_reader_cannot_find_stops_it(self):
        tables = (("src/trade/bank_tables.cpp", "bankTables", "runBank", gen.CITY),)
        with self.assertRaises(common.DataError) as raised:
            gen.read_place_ids(tables)
        self.assertEqual(str(raised.exception),
                         "src/trade/bank_tables.cpp: no table or constant bankTables")


def tree_with_map(root, name, lines):
    """What make-data reads, copied under root, with one map replaced."""
    (root / "tools").mkdir(parents=True)
    for tool in ("make-data", "build-jobs"):
        shutil.copy2(ROOT / "tools" / tool, root / "tools")
    shutil.copytree(DATAGEN, root / "tools" / "datagen", ignore=shutil.ignore_patterns("__pycache__"))
    (root / "src" / "game").mkdir(parents=True)
    shutil.copy2(gen.PLACE_TABLE, root / "src" / "game")
    shutil.copy2(gen.PLACE_HEADER, root / "src" / "game")
    for file, _, _, _ in gen.PLACE_ID_TABLES:
        (root / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / file, root / file)
    planted = root / "tools" / "datagen" / "maps" / name
    planted.write_text("\n".join(lines), encoding="utf-8")
    return planted


class MakeData(unittest.TestCase):
    def test_a_planted_fault_stops_it_naming_where(self):
        faults = ("a cell character given twice", "a grid cell without a legend line",
                  "a code no place row knows", "a cell's character on a corner",
                  "a once-only square walled in")
        planted = {what: (name, fault) for what, name, fault in every_fault()}
        with tempfile.TemporaryDirectory() as tmp:
            runs = []
            # Side by side: each run makes the fonts and the logo before the maps.
            cases = [(what,) + planted[what] for what in faults]
            cases += [(what, name, (lines, None, message))
                      for what, (name, lines, message) in DOORLESS.items()]
            for n, (what, name, (lines, index, message)) in enumerate(cases):
                root = pathlib.Path(tmp).resolve() / str(n)
                path = tree_with_map(root, name, lines)
                if index is None:
                    expected = "Error: %s: %s\n" % (scenario_maps(path.parent, name), message)
                else:
                    expected = "Error: %s:%d: %s\n" % (path, index + 1, message)
                process = subprocess.Popen([str(root / "tools" / "make-data")], cwd=root,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                           text=True)
                runs.append((what, root, expected, process))
            for what, root, expected, process in runs:
                _, errors = process.communicate()
                with self.subTest(what):
                    self.assertNotEqual(process.returncode, 0)
                    self.assertIn(expected, errors)
                    self.assertNotIn("Traceback", errors)
                    self.assertFalse((root / "data" / ".stamps" / "gen_20_maps").exists())


if __name__ == "__main__":
    unittest.main()
