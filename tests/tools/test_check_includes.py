"""tools/check-includes passes on the tree and names a planted wrong include."""

import pathlib
import shutil
import subprocess
import tempfile
import unittest

from script_loader import ROOT, load_script

SCRIPT = ROOT / "tools" / "check-includes"


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(ROOT / "src", self.work / "src")

    def tearDown(self):
        shutil.rmtree(self.work)

    def run_script(self):
        return subprocess.run([str(SCRIPT), str(self.work)], capture_output=True, text=True)

    def assert_each_plant_fails(self, cases, shows_line):
        """Plants each (file, line, reason) alone; the script must fail naming
        the file's first line (and the planted line itself when shows_line)
        and the reason."""
        for name, line, reason in cases:
            with self.subTest(name=name, line=line):
                path = self.work / "src" / name
                kept = path.read_text()
                self.plant(name, line)
                result = self.run_script()
                path.write_text(kept)
                self.assertEqual(result.returncode, 1, result.stdout)
                shown = f"src/{name}:1: {line}: " if shows_line else f"src/{name}:1: "
                self.assertIn(shown, result.stdout)
                self.assertIn(reason, result.stdout)

    def plant(self, name, line):
        path = self.work / "src" / name
        path.write_text(line + "\n" + path.read_text())

    def test_the_tree_passes(self):
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_planted_include_fails_naming_file_and_include(self):
        cases = [
            ("shell/coins.cpp", '#include "game/game_loop.h"', "shell may not include game"),
            ("shell/counts.cpp", '#include "world/clock.h"', "shell may not include world"),
            ("world/automap.cpp", '#include "items/object_buffer.h"', "world may not include items"),
            ("trade/bank_visit.cpp", '#include "game/save_file.h"', "trade may not include game"),
            ("trade/jobs.cpp", '#include "lodging/lodging.h"', "trade may not include lodging"),
            ("trade/bank_rules.cpp", "#include <SFML/Audio/Music.hpp>", "SFML or OpenGL"),
            ("world/clock.cpp", "#include <GL/glu.h>", "SFML or OpenGL"),
        ]
        self.assert_each_plant_fails(cases, shows_line=True)

    def test_a_planted_use_of_sfml_or_opengl_fails_naming_file_and_name(self):
        cases = [
            ("world/clock.cpp", "static sf::Clock planted;", "uses sf::"),
            ("game/game_loop_frames.cpp", "static void planted() { glClear(0); }", "uses glClear"),
            ("shell/text_console_drawing.cpp", "static int planted = GL_TEXTURE_2D;", "uses GL_TEXTURE_2D"),
            ("guilds/chapel_visit.cpp", "static GLuint planted = 0;", "uses GLuint"),
            ("world/name_entry_screen.cpp", '#include "shell/sfml/sfml_window.h"',
             "only the backend includes the backend's headers"),
        ]
        self.assert_each_plant_fails(cases, shows_line=False)

    def test_names_in_comments_and_text_and_in_the_backend_pass(self):
        self.plant("world/clock.cpp", "// sf::Clock and glClear( are the backend's")
        self.plant("world/automap.cpp", '/* GL_TEXTURE_2D\n   sf::Sprite */ static const char* planted = "sf::";')
        self.plant("shell/sfml/sfml_window.cpp", "static GLuint planted = GL_TEXTURE_2D;")
        self.plant("shell/sfml/sfml_maze_view.cpp", "static sf::Clock planted;")
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_screen_test_that_reaches_past_the_seam_fails(self):
        for folder in ("tests/screens", "tests/support"):
            shutil.copytree(ROOT / folder, self.work / folder)
        exempt = self.work / "tests/support/null_backend/window.cpp"
        exempt.write_text("static sf::Clock planted;\n" + exempt.read_text())
        self.assertEqual(self.run_script().returncode, 0)
        cases = [
            ("tests/screens/bank_screens_test.cpp", "static const sf::Color planted;", "uses sf::"),
            ("tests/support/screen_text.cpp", "#include <SFML/Window/Event.hpp>", "#include SFML"),
        ]
        for name, line, shown in cases:
            with self.subTest(name=name):
                path = self.work / name
                kept = path.read_text()
                path.write_text(line + "\n" + kept)
                result = self.run_script()
                path.write_text(kept)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{name}:1: {shown}", result.stdout)

    def test_records_and_the_hub_reading_below_pass(self):
        self.plant("shell/counts.cpp", '#include "world/player_record.h"')
        self.plant("game/game_start_screen.cpp", '#include "trade/jobs.h"')
        self.plant("guilds/chapel_visit.cpp", '#include "items/object_buffer.h"')
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_allowance_no_longer_needed_fails(self):
        # A copy of the script that still allows an include nothing makes.
        script = self.work / "check-includes"
        text = SCRIPT.read_text()
        allowed = load_script("check-includes").CROSSING_ALLOWED | {("shell/coins.cpp", "world/clock.h")}
        start = text.index("CROSSING_ALLOWED = ")
        end = text.index("\n\n", start)
        script.write_text(text[:start] + f"CROSSING_ALLOWED = {allowed!r}" + text[end:])
        result = subprocess.run(["python3", str(script), str(self.work)], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("src/shell/coins.cpp no longer includes world/clock.h", result.stdout)

if __name__ == "__main__":
    unittest.main()
