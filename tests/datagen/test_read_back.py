"""Every generated file the game reads, read back through the game's own
loaders (data_read_back, built beside the tests) and held field by field
against what the generators make of their sources: the monster and weapon
files, the map list and each map's cells, descriptions, messages and zones,
the texture and background lists of both picture sets, the lyric scripts of
both music sets and the song font. A field that one side writes where the
other does not read it fails, naming the file, the record and the field.

The data tree is brought up to date first (tools/make-data), so that the
files read back are the ones the generators write now."""
import os
import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATAGEN = ROOT / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import gen_20_maps as maps  # noqa: E402
import gen_31_backgrounds as backgrounds  # noqa: E402
import gen_38_weapons as weapons  # noqa: E402
import gen_39_monsters as monsters  # noqa: E402
import gen_42_lyrics as lyrics  # noqa: E402
import gen_43_song_font as song_font  # noqa: E402
from textures import catalog  # noqa: E402

READ_BACK = pathlib.Path(os.environ.get("QVZ_READ_BACK", ROOT / "build" / "data_read_back"))

# The record fields of monsters.txt's "stats" and "loot" numbers, in the
# order the source gives them.
STATS = ("stamina", "charisma", "strength", "intelligence", "wisdom", "skill", "speed")
LOOT = ("lootFoodPackets", "lootWaterFlasks", "lootTorches", "lootTimepieces", "lootCompasses",
        "lootKeys", "lootCrystals", "lootGems", "lootJewels", "lootGold", "lootSilver",
        "lootCopper")
# The map generator's names of a cell's values, and the record's.
CELL_FIELDS = {
    "north": "northWall", "south": "southWall", "west": "westWall", "east": "eastWall",
    "northHeight": "northWallHeight", "southHeight": "southWallHeight",
    "westHeight": "westWallHeight", "eastHeight": "eastWallHeight",
    "ceiling": "ceiling", "floor": "floor", "zone": "zone", "place": "placeId",
    "code": "locationCode",
}
ZONE_FIELDS = ("top", "right", "bottom", "left", "textureSet")
SPARE_TEXTS = ("spareTextA", "spareTextB", "spareTextC")
SPARE_VALUES = tuple("spareValue" + letter for letter in "ABCDEFGHI")


def setUpModule():
    made = subprocess.run([str(ROOT / "tools" / "make-data")], cwd=ROOT, capture_output=True,
                          text=True)
    if made.returncode != 0:
        raise AssertionError("tools/make-data failed:\n" + made.stdout + made.stderr)


def read_back(*arguments):
    """{key: value} of every field the game's loaders left, as text."""
    if not READ_BACK.is_file():
        raise AssertionError("%s is not built (cmake --build build --target data_read_back)"
                             % READ_BACK)
    run = subprocess.run([str(READ_BACK), *arguments], cwd=ROOT, capture_output=True)
    said = run.stderr.decode("utf-8", "replace")
    if run.returncode != 0 or said:
        raise AssertionError("data_read_back %s: exit %d, standard error:\n%s"
                             % (" ".join(arguments), run.returncode, said))
    fields = {}
    for line in run.stdout.decode("latin-1").split("\n")[:-1]:
        key, _, value = line.partition("\t")
        if key in fields:
            raise AssertionError("data_read_back prints %r twice" % key)
        fields[key] = value
    return fields


def relative(path):
    return pathlib.Path(path).relative_to(ROOT).as_posix()


def weapon_fields(prefix, name, category, verb, weapon_class, dice):
    fields = {prefix + " " + spare: "" for spare in SPARE_TEXTS}
    fields.update({prefix + " " + spare: 0 for spare in SPARE_VALUES})
    fields.update({
        prefix + " name": name,
        prefix + " category": category,
        prefix + " verbBits": verb,
        prefix + " weaponClass": weapon_class,
    })
    for i, byte in enumerate(dice):
        fields["%s damageDice %d" % (prefix, i)] = byte
    return fields


class ReadBack(unittest.TestCase):
    maxDiff = None

    def assertReadsAsWritten(self, game, expected, where):
        """Every field the game read equals the source's, and each side has
        every field of the other; the first faults, each named with the file
        and the source that where(key) gives for it."""
        expected = {key: str(value) for key, value in expected.items()}
        faults = []
        # In the order the game reads them, then what it does not read.
        for key in list(game) + [key for key in expected if key not in game]:
            file, source = where(key)
            if key not in expected:
                faults.append("%s: %s: the game reads %r, %s gives nothing"
                              % (file, key, game[key], source))
            elif key not in game:
                faults.append("%s: %s: %s gives %r, the game reads nothing"
                              % (file, key, source, expected[key]))
            elif game[key] != expected[key]:
                faults.append("%s: %s: the game reads %r, %s gives %r"
                              % (file, key, game[key], source, expected[key]))
        if faults:
            more = len(faults) - 20
            self.fail("\n".join(faults[:20]) + ("\n... and %d more" % more if more > 0 else ""))

    def encounters(self, monster_side):
        """The encounter loaders' monster fields, or their weapon table's."""
        if not hasattr(ReadBack, "read_encounters"):
            ReadBack.read_encounters = read_back("encounters")
        return {key: value for key, value in ReadBack.read_encounters.items()
                if key.startswith("weapon ") != monster_side}

    def test_the_monster_file(self):
        game = self.encounters(monster_side=True)
        ranges = {key: int(game.pop(key)) for key in list(game) if key.startswith("animation ")}
        kinds = monsters.parse(monsters.SOURCE.read_text(encoding="utf-8"))
        expected = {}
        rows = 0
        for kind, entry in kinds.items():
            prefix = "monster %d " % kind
            expected.update({
                prefix + "name": entry["name"],
                prefix + "pluralName": entry["plural"] or "",
                prefix + "slainText": entry["slain"],
                prefix + "alignment": entry["alignment"],
                prefix + "hitPoints": entry["hit points"],
                prefix + "baseHitPoints": entry["hit points"],
                prefix + "firstAnimationStep": ranges["animation range firstStep %d"
                                                      % entry["animation"]],
                prefix + "lastAnimationStep": ranges["animation range lastStep %d"
                                                     % entry["animation"]],
            })
            expected.update({prefix + name: value for name, value in zip(STATS, entry["stats"])})
            expected.update({prefix + name: value for name, value in zip(LOOT, entry["loot"])})
            expected.update({prefix + "armourDice %d" % i: byte
                             for i, byte in enumerate(entry["armour"])})
            # The monster file gives a weapon no class.
            for slot, (category, verb, name, dice) in enumerate(entry["weapons"]):
                expected.update(weapon_fields(prefix + "weapon %d" % slot, name, category, verb,
                                              0, dice))
            rows += len(entry["weapons"])
        expected["monster weapon rows"] = rows
        self.assertReadsAsWritten(game, expected, lambda key: ("data/map/monsters.bin",
                                                               relative(monsters.SOURCE)))

    def test_the_weapon_file(self):
        game = self.encounters(monster_side=False)
        expected = {}
        for row, weapon in enumerate(weapons.read_source(weapons.SOURCE)):
            expected.update(weapon_fields("weapon %d" % row, weapon["name"], weapons.WIELDED,
                                          weapon["verb"], weapon["class"], weapon["dice"]))
        self.assertReadsAsWritten(game, expected, lambda key: ("data/map/weapons.txt",
                                                               relative(weapons.SOURCE)))

    def test_the_map_list_and_every_map(self):
        game = read_back("maps")
        sources = maps.read_all_sources()
        expected = {}
        for number in range(maps.MAP_LIST_SIZE):
            source = sources[number] if number < len(sources) else None
            prefix = "map list %d " % number
            expected.update({
                prefix + "prefix": source.prefix if source else "",
                prefix + "width": source.width if source else 0,
                prefix + "height": source.height if source else 0,
                prefix + "extraText": source.title if source else "",
                prefix + "extraNumber": source.extra if source else 0,
            })
        for source in sources:
            prefix = "map %d " % source.number
            for (x, y), cell in maps.build_cells(source).items():
                for name, value in cell.items():
                    expected["%scell %d,%d %s" % (prefix, x, y, CELL_FIELDS[name])] = value
            for kind, table in (("description", source.descriptions),
                                ("message", source.messages)):
                rows = max(table) + 1 if table else 0
                for row in range(maps.TEXT_ROWS):
                    text = table.get(row, "") if row < rows else "EOF" if row == rows else ""
                    expected["%s%s %d" % (prefix, kind, row)] = text
            zones = [values for _, values in source.zones]
            for row in range(maps.ZONE_ROWS):
                values = zones[row] if row < len(zones) else [0] * len(ZONE_FIELDS)
                for name, value in zip(ZONE_FIELDS, values):
                    expected["%szone %d %s" % (prefix, row, name)] = value
        files = {"cell": "Cells", "description": "Descriptions", "message": "Messages",
                 "zone": "Zones"}

        def where(key):
            words = key.split()
            if words[1] == "list":
                return "data/map/maps.txt", relative(maps.SOURCE_DIR / "*.map")
            number = int(words[1])
            if number >= len(sources):
                return "map %d's files" % number, "no file of %s" % relative(maps.SOURCE_DIR)
            source = sources[number]
            return ("data/map/%s%s.txt" % (source.prefix, files[words[2]]),
                    relative(source.path))

        self.assertReadsAsWritten(game, expected, where)

    def test_the_picture_lists_of_both_sets_and_the_song_font(self):
        game = read_back("pictures")
        expected = {}
        names = backgrounds.picture_names()
        for style, rename, size in (
            ("classic", lambda name: name, backgrounds.CLASSIC_SIZE),
            ("new", backgrounds.wide_name, backgrounds.WIDE_SIZE),
        ):
            for number, name, _, _ in catalog.TEXTURES:
                expected["%s texture name %d" % (style, number)] = name
            for number in range(backgrounds.BACKGROUND_COUNT):
                expected["%s background name %d" % (style, number)] = rename(names[number])
                expected["%s background size %d" % (style, number)] = "%dx%d" % size
        # The sheet's cells, for the characters it holds; the lyrics use no
        # other.
        self.assertLessEqual(lyrics.ALLOWED, set(song_font.CHARACTERS))
        held = {"song font cell %d" % ord(character) for character in song_font.CHARACTERS}
        game = {key: value for key, value in game.items()
                if not key.startswith("song font cell ") or key in held}
        for cell, character in enumerate(song_font.CHARACTERS):
            expected["song font cell %d" % ord(character)] = cell
        expected["song font size"] = "%dx%d" % (song_font.CELL_WIDTH * len(song_font.CHARACTERS),
                                               song_font.CELL_HEIGHT)

        def where(key):
            words = key.split()
            if words[0] == "song":
                return "data/images/songFont.png", relative(song_font.__file__)
            if words[1] == "texture":
                return "the %s wall texture list" % words[0], relative(catalog.__file__)
            return "the %s background list" % words[0], relative(backgrounds.__file__)

        self.assertReadsAsWritten(game, expected, where)

    def test_the_lyric_scripts_of_both_music_sets(self):
        scripts = {name: lyrics.Words(lyrics.WORDS_DIR / (name + ".txt")).script()
                   for name in set(lyrics.FIRST_SET + lyrics.SECOND_SET)}
        for music_set, names in (("first", lyrics.FIRST_SET), ("second", lyrics.SECOND_SET)):
            game = read_back("lyrics", music_set, *(name + ".txt" for name in names))
            expected = {}
            for name in names:
                prefix = "lyrics %s %s.txt " % (music_set, name)
                rows = scripts[name][:scripts[name].index("EOF")]
                expected[prefix + "rows"] = len(rows)
                for index, row in enumerate(rows):
                    if "," in row:
                        column, _, text = row.partition(",")
                        row = "text %d %s" % (int(column), text)
                    elif row in lyrics.BASE_MARKERS + lyrics.SUNG_MARKERS:
                        row = "marker " + row.lower()
                    else:
                        row = "delay %d" % int(row)
                    expected["%srow %d" % (prefix, index)] = row
            folder = "data/audio/" if music_set == "first" else "data/audio/B/"
            self.assertReadsAsWritten(game, expected, lambda key: (
                folder + key.split()[2], relative(lyrics.WORDS_DIR / key.split()[2])))


if __name__ == "__main__":
    unittest.main()
