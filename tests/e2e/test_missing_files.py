"""Each data file that a game start, a load, a walk and a few visits open,
taken away in turn: the game starts, loads a character, walks (and visits
the place the file belongs to), leaves through its menus with status 0, and
standard error holds the one line that names that file, nothing more. A
picture, a sound and a song also get a FIFO and a folder in their place,
which the game must refuse alike, without waiting on the FIFO. A monster
file cut short is read on, and said once.

Every line is the game's own, matched whole: the map and table loaders name
their files in their own ways, and a picture, a font sheet, a sound or a
song that cannot be loaded is named in double quotes as the game asked for
it. A missing font sheet leaves nothing to read on the screen, so that run
only starts and leaves the title screen.
"""
import unittest

import missing_file_helpers as missing
import save_helpers as saves


def own(path, line):
    """A map or table loader's line, as it words it."""
    return (path, line)


def media(path):
    """A picture, font sheet, sound or song that could not be loaded."""
    return (path, 'Error: "data/%s" could not be loaded' % path)


# (file under data/, its error line), by the route that opens the file.
TITLE_PICTURES = [
    media("images/logo640x240.png"),
    media("images/songFont.png"),
    media("images/0.png"),
    media("images/c0.png"),
    media("images/locations2/gate3.png"),
    media("images/cityGate.png"),
]
MAZE_PICTURES = [
    media("images/compass_n.png"),
    media("images/cityBanner.png"),
    media("images/cityBannerStatusLine.png"),
    media("images/encounters/encounters.png"),
    media("images/maptiles.png"),
    media("images/textures_original/cityWall.png"),
    media("images/backgrounds/skyDayNorth.png"),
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
    media("audio/cityEncounter1.ogg"),
    media("audio/e1.ogg"),
    media("audio/cityDoor.wav"),
    media("audio/smithyHammer3.wav"),
]
STORE_FILES = [media("images/locations/oDamon.png")]
GUILD_FILES = [
    media("images/locations/imgCityGuild.png"),
    media("audio/cityGuild.ogg"),
    own("audio/goodGuild.txt", "Error: lyrics file could not be loaded"),
]
LEVEL_ONE_FILES = [
    media("images/locations/stairwayDown.png"),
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


# A picture opened on entering the General Store, a sound opened while a game
# loads and the Green Wizards Academy's song, with the routes that open them.
NOT_A_FILE = [
    (STORE_FILES[0], visit_store_and_walk),
    (media("audio/cityDoor.wav"), missing.walk),
    (media("audio/cityGuild.ogg"), visit_guild_and_walk),
]


class MissingFilesTest(missing.Sweep, unittest.TestCase):
    def test_font_sheet(self):
        path, line = media("images/qvfont.png")
        _, game = saves.start_private_game(self.addCleanup, game_type=missing.game_type(path))
        game.expect_error_line(line)
        self.assertEqual(missing.leave_unseen(game), 0)
        self.assertEqual(game.stderr_lines(), [line])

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

    def test_a_fifo_in_place_of_a_picture_a_sound_and_a_song(self):
        for case, route in NOT_A_FILE:
            self.sweep([case], route, missing.FIFO)

    def test_a_short_monster_file_is_said_once(self):
        line = "Error: data/map/monsters.bin holds %d of its 45056 bytes; the rest reads as 255"
        self.sweep([own("map/monsters.bin", line % missing.SHORT_BYTES)], missing.walk, missing.SHORT)

    def test_a_folder_in_place_of_a_picture_a_sound_and_a_song(self):
        for case, route in NOT_A_FILE:
            self.sweep([case], route, missing.FOLDER)


if __name__ == "__main__":
    unittest.main()
