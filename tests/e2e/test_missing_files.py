"""Each data file that a game start, a load, a walk and a few visits open,
taken away in turn: the game starts, loads a character, walks (and visits
the place the file belongs to), leaves through its menus with status 0, and
standard error holds the one line that names that file, nothing more.

The map and table loaders write their own "Error:" lines, matched whole;
pictures and sounds are reported by SFML, whose line is matched only as far
as every SFML 2 release words it alike (its reason differs: "Unable to open
file" in 2.5, "can't fopen" in 2.6). A missing font sheet leaves nothing to
read on the screen, so that run only starts and leaves the title screen.
"""
import contextlib
import re
import unittest

import harness
import lodging_helpers as lodging
import missing_file_helpers as missing
import save_helpers as saves


def own(path, line):
    """A line of the game's own, as it must read."""
    return (path, re.escape(line))


def picture(path):
    return (path, r'Failed to load image "data/%s"\. Reason: \S.*' % re.escape(path))


def sound(path):
    return (path, r'Failed to open sound file "data/%s" \(.+\)' % re.escape(path))


# (file under data/, its error line), by the route that opens the file.
TITLE_PICTURES = [
    picture("images/logo640x240.png"),
    picture("images/songFont.png"),
    picture("images/0.png"),
    picture("images/c0.png"),
    picture("images/locations2/gate3.png"),
    picture("images/cityGate.png"),
]
MAZE_PICTURES = [
    picture("images/compass_n.png"),
    picture("images/cityBanner.png"),
    picture("images/cityBannerStatusLine.png"),
    picture("images/encounters/encounters.png"),
    picture("images/maptiles.png"),
    picture("images/textures_original/cityWall.png"),
    picture("images/backgrounds/skyDayNorth.png"),
]
CITY_FILES = [
    own("map/maps.txt", "Error: MAPS.TXT file could not be loaded"),
    own("map/cityCells.txt", "Error: terrain file could not be loaded"),
    own("map/cityDescriptions.txt", "Error: data/map/cityDescriptions.txt file could not be loaded"),
    own("map/cityZones.txt", "Error:data/map/cityZones.txt could not be loaded"),
    own("map/cityMessages.txt", "Error:data/map/cityMessages.txt could not be loaded"),
]
TABLES_AND_SOUNDS = [
    own("map/monsters.bin", "Error: Monster file could not be loaded"),
    own("map/weapons.txt", "Error: Weapons file could not be loaded"),
    own("map/textures.txt", "Error: data/map/textures.txt could not be loaded"),
    own("map/backgrounds.txt", "Error: data/map/backgrounds.txt could not be loaded"),
    sound("audio/cityEncounter1.ogg"),
    sound("audio/e1.ogg"),
    sound("audio/cityDoor.wav"),
    sound("audio/smithyHammer3.wav"),
]
STORE_FILES = [picture("images/locations/oDamon.png")]
GUILD_FILES = [
    picture("images/locations/imgCityGuild.png"),
    sound("audio/cityGuild.ogg"),
    own("audio/goodGuild.txt", "Error: lyrics file could not be loaded"),
]
LEVEL_ONE_FILES = [
    picture("images/locations/stairwayDown.png"),
    own("map/level1Cells.txt", "Error: terrain file could not be loaded"),
    own("map/level1Descriptions.txt", "Error: data/map/level1Descriptions.txt file could not be loaded"),
    own("map/level1Zones.txt", "Error:data/map/level1Zones.txt could not be loaded"),
    own("map/level1Messages.txt", "Error:data/map/level1Messages.txt could not be loaded"),
]


def visit_store_and_walk(game):
    missing.visit_store(game)
    missing.walk(game)


def visit_guild_and_walk(game):
    missing.visit_guild(game)
    missing.walk(game)


class MissingFilesTest(unittest.TestCase):
    def sweep(self, cases, route):
        # One X server for the sweep; a game of its own for each file.
        x = harness.XServer()
        self.addCleanup(x.stop)
        x.start()
        for path, line in cases:
            with self.subTest(missing=path), contextlib.ExitStack() as cleanups:
                _, game = saves.start_from_save(
                    cleanups.callback, lodging.lodging_character("Wendel"), game_type=missing.game_type(path),
                    xserver=x
                )
                route(game)
                self.assertEqual(missing.leave_the_game(game), 0)
                self.assert_one_line(game, line)

    def assert_one_line(self, game, pattern):
        lines = missing.error_lines(game)
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], "^%s$" % pattern)

    def test_font_sheet(self):
        path, line = picture("images/qvfont.png")
        _, game = saves.start_private_game(self.addCleanup, game_type=missing.game_type(path))
        self.assertEqual(missing.leave_unseen(game), 0)
        self.assert_one_line(game, line)

    def test_title_screen_pictures(self):
        self.sweep(TITLE_PICTURES, missing.walk)

    def test_maze_pictures(self):
        self.sweep(MAZE_PICTURES, missing.walk)

    def test_city_map_files(self):
        self.sweep(CITY_FILES, missing.walk)

    def test_tables_and_sounds(self):
        self.sweep(TABLES_AND_SOUNDS, missing.walk)

    def test_store_and_guild_files(self):
        self.sweep(STORE_FILES, visit_store_and_walk)
        self.sweep(GUILD_FILES, visit_guild_and_walk)

    def test_level_one_files_on_the_walk_down(self):
        self.sweep(LEVEL_ONE_FILES[:3], missing.go_down_to_level_one)

    def test_level_one_text_files_on_the_walk_down(self):
        self.sweep(LEVEL_ONE_FILES[3:], missing.go_down_to_level_one)


if __name__ == "__main__":
    unittest.main()
