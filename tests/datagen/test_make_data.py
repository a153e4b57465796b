"""make-data runs a generator only when something it reads changed or
something it wrote is gone.

The runs work on a copy of make-data and of the generators that take well
under a second (fonts, maps, map tiles, weapons, monsters, the song font and
the saves): the real scripts and sources, so the copy proves the real table
of what each reads. What the slow ones read is checked on the real tree
without running them.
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

import make_data  # noqa: E402

QUICK = ["gen_00_saves", "gen_10_fonts", "gen_20_maps", "gen_36_maptiles", "gen_38_weapons",
         "gen_39_monsters", "gen_43_song_font"]
# What reads the console font's design: its generator and what imports it
# (the map tiles through pictures/paint.py).
FONT_READERS = ["gen_10_fonts", "gen_36_maptiles", "gen_43_song_font"]
MAP_TILES_READ = '"gen_36_maptiles.py": ["tools/datagen/pictures/maptiles.txt"]'
SAVES = {"saveGames.txt": "Tester\n" + "\n" * 9, "Tester.sav": "a save game\n"}


def copy_tree(root):
    """make-data with the job count it reads, the quick generators and every
    module and source they may read, under root."""
    (root / "tools").mkdir(parents=True)
    for tool in ("make-data", "build-jobs"):
        shutil.copy2(ROOT / "tools" / tool, root / "tools")
    slow = {path.name for path in DATAGEN.glob("gen_*.py") if path.stem not in QUICK}
    shutil.copytree(DATAGEN, root / "tools" / "datagen",
                    ignore=shutil.ignore_patterns("__pycache__", *slow))
    # The game's tables the generators read.
    for read in sorted({path for paths in make_data.READS.values() for path in paths
                        if path.startswith("src/")}):
        (root / read).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / read, root / read)


def append(path, text):
    with open(path, "a", encoding="utf-8") as out:
        out.write(text)


def replace(path, old, new):
    text = path.read_text(encoding="utf-8")
    assert old in text, (path, old)
    path.write_text(text.replace(old, new), encoding="utf-8")


class MakeData(unittest.TestCase):
    def setUp(self):
        self.fresh_tree()

    def fresh_tree(self):
        """A copy under a folder of its own, generated once."""
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = pathlib.Path(scratch.name).resolve()
        copy_tree(self.root)
        self.data = self.root / "data"
        # A player's saves, there before the first run: no run may touch them.
        (self.data / "saves").mkdir(parents=True)
        for name, text in SAVES.items():
            (self.data / "saves" / name).write_text(text)
        self.addCleanup(self.check_saves, self.data / "saves")
        self.assertEqual(self.make(), QUICK)

    def check_saves(self, folder):
        self.assertEqual({name: (folder / name).read_text() for name in SAVES}, SAVES)

    def start(self):
        return subprocess.Popen([str(self.root / "tools" / "make-data")], cwd=self.root,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    @staticmethod
    def ran(output):
        return re.findall(r"^Generating with (\w+)\.py ", output, re.MULTILINE)

    def make(self):
        """The generators a run of make-data ran, in order; it must pass."""
        process = self.start()
        output, errors = process.communicate()
        self.assertEqual((process.returncode, errors), (0, ""))
        return self.ran(output)

    def make_failing(self):
        """The error output of a run that must fail, and what it ran."""
        process = self.start()
        output, errors = process.communicate()
        self.assertNotEqual(process.returncode, 0)
        self.assertNotIn("Traceback", errors)
        return errors, self.ran(output)

    def datagen(self, name):
        return self.root / "tools" / "datagen" / name

    def test_nothing_changed_runs_nothing(self):
        self.assertEqual(self.make(), [])
        self.assertEqual(self.make(), [])

    def test_a_change_runs_what_reads_it(self):
        cases = [
            ("a comment in the table of places", self.root / "src" / "game" / "place_tables.cpp",
             "// a note\n", ["gen_20_maps"]),
            ("a comment in a map", self.datagen("maps/level1.map"), "# a note\n", ["gen_20_maps"]),
            ("a new file in a folder of sources", self.datagen("maps/notes.txt"), "a note\n",
             ["gen_20_maps"]),
            ("a generator's own script", self.datagen("gen_38_weapons.py"), "# a note\n",
             ["gen_38_weapons"]),
            ("a source of one generator", self.datagen("monsters/monsters.txt"), "# a note\n",
             ["gen_39_monsters"]),
            ("a generator that others import", self.datagen("gen_10_fonts.py"), "# a note\n",
             FONT_READERS),
            ("what that generator reads", self.datagen("fonts/qvfont8x8.txt"), "; a note\n",
             FONT_READERS),
            ("a module a generator imports", self.datagen("pictures/paint.py"), "# a note\n",
             ["gen_36_maptiles"]),
            ("the module every generator imports", self.datagen("common.py"), "# a note\n", QUICK),
            ("a file no generator reads", self.datagen("map_overview.py"), "# a note\n", []),
            ("a slow generator's texture recipes", self.datagen("textures/recipes.py"),
             "# a note\n", []),
        ]
        for what, path, text, expected in cases:
            with self.subTest(what):
                append(path, text)
                self.assertEqual(self.make(), expected)

    def test_a_missing_output_runs_what_wrote_it(self):
        cases = [
            ("the maps' folder", "map",
             ["gen_00_saves", "gen_20_maps", "gen_38_weapons", "gen_39_monsters"]),
            ("the pictures' folder", "images", ["gen_00_saves"] + FONT_READERS),
            ("one file", "map/weapons.txt", ["gen_38_weapons"]),
            ("the stamps", ".stamps", QUICK),
        ]
        for what, name, expected in cases:
            with self.subTest(what):
                path = self.data / name
                shutil.rmtree(path) if path.is_dir() else path.unlink()
                self.assertEqual(self.make(), expected)
                self.assertTrue(path.exists())

    def test_the_stamp_of_an_older_make_data_is_not_trusted(self):
        (self.data / ".generated").write_text("0123\n")
        self.assertEqual(self.make(), QUICK)
        self.assertFalse((self.data / ".generated").exists())

    def test_a_failed_generator_runs_again_until_it_passes(self):
        weapons = self.datagen("weapons/weapons.txt")
        good = weapons.read_text(encoding="utf-8")
        lines = good.split("\n")
        spear = next(i for i, text in enumerate(lines) if text.startswith("12 "))
        lines[spear] = lines[spear].replace("impales", "pokes")
        weapons.write_text("\n".join(lines), encoding="utf-8")
        # Past the failure nothing runs, and what it left runs after it.
        append(self.datagen("gen_39_monsters.py"), "# a note\n")
        for attempt in range(2):
            with self.subTest(attempt=attempt):
                errors, ran = self.make_failing()
                self.assertIn("Error: weapons.txt:%d: unknown verb 'pokes'\n" % (spear + 1), errors)
                self.assertEqual(ran, ["gen_38_weapons"])
                self.assertFalse((self.data / ".stamps" / "gen_38_weapons").exists())
        weapons.write_text(good, encoding="utf-8")
        self.assertEqual(self.make(), ["gen_38_weapons", "gen_39_monsters"])

    def test_a_generator_reading_what_its_stamp_does_not_cover_fails(self):
        reader = "import pathlib\n\ndef generate(out_dir):\n    %s.read_bytes()\n"
        cases = [
            ("a source the table does not give",
             lambda: replace(self.datagen("make_data.py"), "    %s,\n" % MAP_TILES_READ, ""),
             ["gen_36_maptiles"],
             "tools/datagen/gen_36_maptiles.py reads tools/datagen/pictures/maptiles.txt, which "
             "READS in tools/datagen/make_data.py does not give it"),
            ("another generator's output",
             lambda: self.datagen("gen_50_reader.py").write_text(
                 reader % 'pathlib.Path(out_dir, "map", "weapons.txt")'),
             ["gen_50_reader"],
             "tools/datagen/gen_50_reader.py reads data/map/weapons.txt, which it does not write"),
            ("a source the table gives for no one",
             lambda: self.datagen("gen_50_reader.py").write_text(
                 reader % 'pathlib.Path(__file__).parent.joinpath("weapons", "weapons.txt")'),
             ["gen_50_reader"],
             "tools/datagen/gen_50_reader.py reads tools/datagen/weapons/weapons.txt, which READS"),
            ("a source the table gives that is not there",
             lambda: shutil.rmtree(self.datagen("monsters")),
             [],
             "tools/datagen/make_data.py: READS gives tools/datagen/monsters for "
             "gen_39_monsters.py, which is not there"),
        ]
        for number, (what, plant, expected, message) in enumerate(cases):
            with self.subTest(what):
                if number:
                    self.fresh_tree()
                plant()
                errors, ran = self.make_failing()
                self.assertIn("Error: " + message, errors)
                self.assertEqual(ran, expected)
                for name in ran:
                    self.assertFalse((self.data / ".stamps" / name).exists())

    def test_two_builds_at_once_generate_once(self):
        shutil.rmtree(self.data / ".stamps")
        runs = [self.start() for _ in range(2)]
        outputs = [process.communicate()[0] for process in runs]
        self.assertEqual([process.returncode for process in runs], [0, 0])
        self.assertEqual(sorted(self.ran(outputs[0]) + self.ran(outputs[1])), QUICK)


class RealTable(unittest.TestCase):
    """What each real generator reads, the slow ones included."""

    def test_the_table_of_places_and_the_textures_each_have_one_reader(self):
        inputs = {path.stem: make_data.inputs_of(path) for path in sorted(DATAGEN.glob("gen_*.py"))}
        for table in ("src/game/place_tables.cpp", "src/game/place_tables.h"):
            place_table = [name for name in inputs if table in inputs[name]]
            self.assertEqual(place_table, ["gen_20_maps"], table)
        textures = [name for name in inputs
                    if any(path.startswith("tools/datagen/textures/") for path in inputs[name])]
        self.assertEqual(textures, ["gen_30_textures"])
        # Every generator reads its own script and the shared helpers.
        for name, read in inputs.items():
            self.assertIn("tools/datagen/%s.py" % name, read)
            self.assertIn("tools/datagen/common.py", read)


if __name__ == "__main__":
    unittest.main()
