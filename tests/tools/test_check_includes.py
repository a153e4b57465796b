"""tools/check-includes passes on the tree and names a planted wrong include or a
planted source without a header of its stem."""

import pathlib
import shutil
import subprocess
import tempfile
import unittest

from script_loader import ROOT, load_script

SCRIPT = ROOT / "tools" / "check-includes"
SCREEN_TEST_RULE = "the screen tests run on the null backend and use the seam's types"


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

    def append(self, name, line):
        """Adds a line at the end of a file, after its own header."""
        path = self.work / "src" / name
        path.write_text(path.read_text() + line + "\n")

    def test_the_tree_passes(self):
        # The whole tree, tests and tools among it, as ./check runs it.
        result = subprocess.run([str(SCRIPT)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_planted_slip_is_refused_with_its_line(self):
        # Each (file below the root, planted first line, the line the check
        # prints): a layer crossed in every form of include, a media header
        # in either form, SFML's namespace opened, the null backend reaching
        # past the seam, and a source whose first include is not its own.
        self.copy_outside_src("tests/support")
        media = "only a platform backend (src/platform/sfml) uses SFML, OpenGL, OpenAL or X11"
        above = "shell may not include game, a layer above it"
        cases = [
            ("src/shell/coins.cpp", "#include <game/main_menu.h>",
             f"src/shell/coins.cpp:1: #include <game/main_menu.h>: {above}"),
            ("src/shell/coins.cpp", '#include "../game/main_menu.h"',
             f'src/shell/coins.cpp:1: #include "../game/main_menu.h": {above}'),
            ("src/shell/coins.cpp", '#include "./../../src/game/main_menu.h"',
             f'src/shell/coins.cpp:1: #include "./../../src/game/main_menu.h": {above}'),
            ("src/world/clock.cpp", "#include <platform/sfml/sfml_window.h>",
             "src/world/clock.cpp:1: #include <platform/sfml/sfml_window.h>: "
             "only the files of src/platform/sfml/ include its headers"),
            ("src/trade/bank_rules.cpp", '#include "SFML/System/Vector2.hpp"',
             f'src/trade/bank_rules.cpp:1: #include "SFML/System/Vector2.hpp": {media}'),
            ("src/trade/bank_rules.cpp", "#include <X11/Xlib.h>",
             f"src/trade/bank_rules.cpp:1: #include <X11/Xlib.h>: {media}"),
            ("src/trade/bank_rules.cpp", '#include "AL/al.h"',
             f'src/trade/bank_rules.cpp:1: #include "AL/al.h": {media}'),
            ("src/trade/bank_rules.cpp", "using namespace sf;",
             f"src/trade/bank_rules.cpp:1: uses namespace sf: {media}"),
            ("src/trade/bank_rules.cpp", "namespace media = ::sf;",
             f"src/trade/bank_rules.cpp:1: uses namespace media = ::sf: {media}"),
            ("tests/support/null_backend/sound.cpp", '#include "shell/audio.h"',
             "tests/support/null_backend/sound.cpp:1: #include shell/audio.h: the null backend includes "
             "only the platform's seam, its own files, the standard library and its decoding libraries"),
            ("tests/support/null_backend/sound.cpp", "#include <png.h>",
             "tests/support/null_backend/sound.cpp:1: #include png.h: the null backend includes "
             "only the platform's seam, its own files, the standard library and its decoding libraries"),
            ("tests/support/null_backend/sound.cpp", "#include <X11/Xlib.h>",
             f"tests/support/null_backend/sound.cpp:1: #include X11/Xlib.h: {SCREEN_TEST_RULE}"),
            ("src/trade/bank_rules.cpp", '#include "trade/bank_tables.h"',
             'src/trade/bank_rules.cpp:1: #include "trade/bank_tables.h": '
             "a source includes its own header first: trade/bank_rules.h"),
            ("tests/support/screen_text.cpp", "#include <string>",
             "tests/support/screen_text.cpp:1: #include string: "
             "a source includes its own header first: support/screen_text.h"),
        ]
        self.assert_each_plant_below_the_root_fails(cases, whole_line=True)

    def test_the_null_backends_own_files_the_seam_and_its_libraries_pass(self):
        self.copy_outside_src("tests/support")
        folder = self.work / "tests/support/null_backend"
        (folder / "planted.h").write_text("#pragma once\n")
        (folder / "planted.cpp").write_text("\n".join([
            '#include "support/null_backend/planted.h"', "#include <cstdint>", "#include <stdlib.h>",
            '#include "platform/media_files.h"', "#include <stb/stb_image.h>", '#include "stb_vorbis.c"',
            '#include "planted.h"', '#include "../null_backend/planted.h"', ""]))
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_planted_include_fails_naming_file_and_include(self):
        cases = [
            ("shell/coins.cpp", '#include "game/game_loop.h"', "shell may not include game"),
            ("shell/counts.cpp", '#include "world/clock.h"', "shell may not include world"),
            ("world/automap.cpp", '#include "items/object_buffer.h"', "world may not include items"),
            ("trade/bank_visit.cpp", '#include "game/save_file.h"', "trade may not include game"),
            ("trade/jobs.cpp", '#include "lodging/lodging.h"', "trade may not include lodging"),
            ("items/get_and_drop_screens.cpp", '#include "encounters/encounter_screens.h"',
             "items may not include encounters"),
            ("trade/bank_rules.cpp", "#include <SFML/Audio/Music.hpp>", "uses SFML, OpenGL, OpenAL or X11"),
            ("world/clock.cpp", "#include <GL/glu.h>", "uses SFML, OpenGL, OpenAL or X11"),
            # The platform lies below the shell and knows nothing of the game.
            ("platform/window_size.cpp", '#include "shell/coins.h"',
             "platform may not include shell, a layer above it"),
            ("platform/sfml/sfml_keys.cpp", '#include "world/player_record.h"',
             "platform may not include world, a layer above it"),
        ]
        self.assert_each_plant_fails(cases, shows_line=True)

    def test_a_planted_use_of_sfml_or_opengl_fails_naming_file_and_name(self):
        cases = [
            ("world/clock.cpp", "static sf::Clock planted;", "uses sf::"),
            ("game/game_loop.cpp", "static void planted() { glClear(0); }", "uses glClear"),
            ("shell/text_console.cpp", "static int planted = GL_TEXTURE_2D;", "uses GL_TEXTURE_2D"),
            ("guilds/chapel_visit.cpp", "static GLuint planted = 0;", "uses GLuint"),
            # The backends' drawing namesakes draw past the frame record.
            ("shell/window.cpp", "static void planted() { backend::clearWindowColour(); }",
             "uses backend::"),
            ("world/name_entry_screens.cpp", '#include "platform/sfml/sfml_window.h"',
             "only the files of src/platform/sfml/ include its headers"),
            ("platform/picture.h", '#include "platform/sfml/sfml_images.h"',
             "only the files of src/platform/sfml/ include its headers"),
        ]
        self.assert_each_plant_fails(cases, shows_line=False)

    def test_names_in_comments_and_text_and_in_the_backend_pass(self):
        self.plant("world/clock.cpp", "// sf::Clock and glClear( are the backend's")
        self.plant("world/automap.cpp", '/* GL_TEXTURE_2D\n   sf::Sprite */ static const char* planted = "sf::";')
        self.plant("platform/sfml/sfml_window.cpp", "static GLuint planted = GL_TEXTURE_2D;")
        self.plant("platform/sfml/maze_view_backend.cpp", "static sf::Clock planted;")
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def copy_outside_src(self, *folders):
        for folder in folders:
            shutil.copytree(ROOT / folder, self.work / folder)

    def assert_each_plant_below_the_root_fails(self, cases, whole_line=False):
        """Plants each (file below the root, line, what is shown) alone; the
        script must fail naming the file's first line and what it shows, or,
        with whole_line, printing exactly the line shown."""
        for name, line, shown in cases:
            with self.subTest(name=name, line=line):
                path = self.work / name
                kept = path.read_text()
                path.write_text(line + "\n" + kept)
                result = self.run_script()
                path.write_text(kept)
                self.assertEqual(result.returncode, 1, result.stdout)
                if whole_line:
                    self.assertIn(shown, result.stdout.splitlines(), result.stdout)
                else:
                    self.assertIn(f"{name}:1: {shown}", result.stdout)

    def test_a_screen_test_that_reaches_past_the_seam_fails(self):
        self.copy_outside_src("tests/screens", "tests/support")
        exempt = self.work / "tests/support/real_window/library_reports.cpp"
        exempt.write_text("static sf::Clock planted;\n" + exempt.read_text())
        self.assertEqual(self.run_script().returncode, 0)
        self.assert_each_plant_below_the_root_fails([
            ("tests/screens/bank_screens_test.cpp", "static const sf::Color planted;", "uses sf::"),
            ("tests/support/screen_text.cpp", "#include <SFML/Window/Event.hpp>", "#include SFML"),
            # The screen tests link no backend, not even a header of game types.
            ("tests/screens/bank_screens_test.cpp", '#include "platform/sfml/sfml_errors.h"',
             "#include platform/sfml/sfml_errors.h"),
            # The null backend is the seam's headers alone.
            ("tests/support/null_backend/picture.cpp", "#include <SFML/Graphics/Image.hpp>",
             "#include SFML"),
            ("tests/support/null_backend/window_backend.cpp", "static sf::Clock planted;", "uses sf::"),
            ("tests/support/null_backend/sound.cpp", '#include "platform/sfml/sound_device.h"',
             "#include platform/sfml/sound_device.h"),
            ("tests/screens/kept_frames_test.cpp", "static void planted() { backend::clearWindowColour(); }",
             "uses backend::"),
        ])

    def test_a_pixel_test_or_the_bench_that_reaches_past_the_seam_fails(self):
        # The pixel tests' support and the key table's test reach the
        # platform, and the bench includes a backend header of game types:
        # the tree passes.
        self.copy_outside_src("tests/pixels", "tests/support", "tools/bench")
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)
        # A backend header that includes one speaking SFML speaks it too.
        (self.work / "src/platform/sfml/planted.h").write_text('#include "platform/sfml/sfml_window.h"\n')
        self.assert_each_plant_below_the_root_fails([
            ("tests/pixels/mini_map_test.cpp", "static void planted() { glClearColor(0, 0, 0, 1); }",
             "uses glClearColor"),
            ("tests/pixels/frame_states_test.cpp", "static int planted = GL_ATTRIB_STACK_DEPTH;",
             "uses GL_ATTRIB_STACK_DEPTH"),
            ("tests/pixels/maze_renderer_test.cpp", "#include <GL/glu.h>", "#include GL/glu.h"),
            ("tests/pixels/pictures_test.cpp", "static sf::Texture planted;", "uses sf::"),
            ("tools/bench/maze_bench.cpp", "static GLuint planted = 0;", "uses GLuint"),
            ("tools/bench/maze_bench.cpp", '#include "platform/sfml/sfml_window.h"',
             "#include platform/sfml/sfml_window.h"),
            ("tools/bench/maze_bench.cpp", '#include "platform/sfml/planted.h"',
             "#include platform/sfml/planted.h"),
        ])

    def test_an_allowed_use_outside_src_no_longer_made_fails(self):
        self.copy_outside_src("tests/pixels")
        result = self.run_script_also_allowing(
            "PLATFORM_USES_ALLOWED", ("tests/pixels/pictures_test.cpp", "#include GL/gl.h"))
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn('tests/pixels/pictures_test.cpp has no "#include GL/gl.h" any more',
                      result.stdout)

    def test_records_and_the_hub_reading_below_pass(self):
        self.append("shell/counts.cpp", '#include "world/player_record.h"')
        self.append("game/game_start.cpp", '#include "trade/jobs.h"')
        self.append("guilds/chapel_visit.cpp", '#include "items/object_buffer.h"')
        # The peers' bans run one way only.
        self.append("encounters/practice.cpp", '#include "items/potions.h"')
        self.append("lodging/inn_rules.cpp", '#include "trade/jobs.h"')
        self.append("shell/coins.cpp", '#include "platform/picture.h"')
        self.append("world/automap.cpp", '#include "platform/frame_clock.h"')
        # Relative and angle-bracketed forms of the same.
        self.append("shell/prompts.cpp", '#include "../world/player_record.h"')
        self.append("game/info_screens.cpp", "#include <trade/jobs.h>")
        self.append("guilds/ferry_visit.cpp", '#include "ferry_rules.h"')
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def run_script_with(self, setting, value):
        """Runs a copy of the script whose setting holds value instead."""
        script = self.work / "check-includes"
        text = SCRIPT.read_text()
        start = text.index(f"{setting} = ")
        end = text.index("\n\n", start)
        script.write_text(text[:start] + f"{setting} = {value!r}" + text[end:])
        return subprocess.run(["python3", str(script), str(self.work)], capture_output=True,
                              text=True)

    def run_script_also_allowing(self, allowances, unused):
        """Runs a copy of the script whose list of allowances holds one more,
        which nothing in the tree makes."""
        return self.run_script_with(allowances, getattr(load_script("check-includes"), allowances) | {unused})

    def test_an_allowance_no_longer_needed_fails(self):
        for allowances in ("CROSSING_ALLOWED", "PLATFORM_READS_ABOVE"):
            with self.subTest(allowances):
                result = self.run_script_also_allowing(allowances, ("shell/coins.cpp", "world/clock.h"))
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(f"src/shell/coins.cpp no longer includes world/clock.h: drop it from {allowances}",
                              result.stdout)

    def test_a_source_without_a_header_of_its_stem_fails(self):
        # Each (planted source, its text): a header of another stem, one of
        # its stem that is not included first, or none at all.
        rule = "a source has a header of its stem beside it, or includes one of another folder first"
        for name, text in [
            ("trade/planted_rules.cpp", '#include "trade/bank_rules.h"\n'),
            ("game/planted.cpp", ""),
            ("game/item_services_copy.cpp", '#include "world/item_services.h"\n'),
            ("platform/sfml/frame_clock.cpp", '#include <cstdint>\n#include "platform/frame_clock.h"\n'),
            ("world/coins.cpp", '#include "shell/counts.h"\n#include "shell/coins.h"\n'),
        ]:
            with self.subTest(name=name):
                path = self.work / "src" / name
                path.write_text(text)
                result = self.run_script()
                path.unlink()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/{name}: no header {name[:-4]}.h: {rule}", result.stdout)
                self.assertEqual(result.stdout.count(f"src/{name}"), 1, result.stdout)

    def test_a_header_of_its_stem_beside_it_or_implemented_passes(self):
        # Beside it; a backend's file implementing a seam header; the hub
        # filling in a service of a layer below.
        (self.work / "src/trade/planted_rules.h").write_text("#pragma once\n")
        (self.work / "src/trade/planted_rules.cpp").write_text('#include "trade/planted_rules.h"\n')
        (self.work / "src/platform/sfml/frame_clock.cpp").write_text(
            '// The frame clock.\n#include "platform/frame_clock.h"\n\n#include <cstdint>\n')
        (self.work / "src/game/maze_frame.cpp").write_text('#include "world/maze_frame.h"\n')
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_the_stated_exceptions_pass_and_only_they(self):
        # Without its exception the entry point fails; an exception for a
        # source that has its header, or is gone, fails until dropped.
        result = self.run_script_with("STEMLESS_SOURCES", {})
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("src/game/main.cpp: no header game/main.h: ", result.stdout)
        exceptions = dict(load_script("check-includes").STEMLESS_SOURCES)
        exceptions.update({"trade/bank_rules.cpp": "planted", "trade/planted.cpp": "planted"})
        result = self.run_script_with("STEMLESS_SOURCES", exceptions)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("src/trade/bank_rules.cpp has a header of its stem: drop it from STEMLESS_SOURCES",
                      result.stdout)
        self.assertIn("src/trade/planted.cpp is gone: drop it from STEMLESS_SOURCES", result.stdout)
        self.assertNotIn("src/game/main.cpp", result.stdout)

    def test_a_second_backend_is_one_more_entry(self):
        # Its files may use SFML and include their own headers, but not the
        # other backend's; the seam and the rest of the game still may not
        # include either.
        other = self.work / "src/platform/other"
        other.mkdir()
        (other / "other_window.h").write_text("#pragma once\n")
        (other / "other_window.cpp").write_text(
            '#include "platform/other/other_window.h"\n#include <SFML/Window.hpp>\nstatic sf::Clock clock;\n')
        folders = ["platform/sfml/", "platform/other/"]
        result = self.run_script_with("BACKEND_FOLDERS", folders)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for name, line, reason in [
            ("platform/other/other_window.cpp", '#include "platform/sfml/sfml_window.h"',
             "only the files of src/platform/sfml/ include its headers"),
            ("world/clock.cpp", '#include "platform/other/other_window.h"',
             "only the files of src/platform/other/ include its headers"),
            ("world/clock.cpp", "static sf::Clock planted;",
             "only a platform backend (src/platform/sfml, src/platform/other) uses SFML, OpenGL, OpenAL or X11"),
        ]:
            with self.subTest(name=name, line=line):
                path = self.work / "src" / name
                kept = path.read_text()
                self.plant(name, line)
                result = self.run_script_with("BACKEND_FOLDERS", folders)
                path.write_text(kept)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/{name}:1: ", result.stdout)
                self.assertIn(reason, result.stdout)

if __name__ == "__main__":
    unittest.main()
