"""Each kind of data file the game's map, table and lyric loaders read,
replaced in turn by a FIFO that no one ever writes to: the game must not wait
on it. It starts, loads a character, walks (and visits the place the file
belongs to), leaves through its menus with status 0, and standard error
holds the one line that a missing file of that kind gives, nothing more.
(test_missing_files puts FIFOs and folders in place of the pictures and
sounds, which are named by one line of their own.)
"""
import unittest

import missing_file_helpers as missing


def visit_guild_and_walk(game):
    missing.visit_guild(game)
    missing.walk(game)


# (file under data/, the error line a missing file gives), one of each kind.
MAP_FILES = [
    ("map/maps.txt", "Error: MAPS.TXT file could not be loaded"),
    ("map/cityCells.txt", "Error: terrain file could not be loaded"),
    ("map/cityDescriptions.txt", "Error: data/map/cityDescriptions.txt file could not be loaded"),
    ("map/cityZones.txt", "Error:data/map/cityZones.txt could not be loaded"),
    ("map/cityMessages.txt", "Error:data/map/cityMessages.txt could not be loaded"),
]
TABLES_AND_LISTS = [
    ("map/monsters.bin", "Error: Monster file could not be loaded"),
    ("map/weapons.txt", "Error: Weapons file could not be loaded"),
    ("map/textures.txt", "Error: data/map/textures.txt could not be loaded"),
    ("map/backgrounds.txt", "Error: data/map/backgrounds.txt could not be loaded"),
]
LYRIC_SCRIPTS = [("audio/goodGuild.txt", "Error: lyrics file could not be loaded")]


class FifoFilesTest(missing.Sweep, unittest.TestCase):
    def sweep(self, cases, route):
        super().sweep(cases, route, missing.FIFO)

    def test_map_files(self):
        self.sweep(MAP_FILES, missing.walk)

    def test_tables_and_picture_lists(self):
        self.sweep(TABLES_AND_LISTS, missing.walk)

    def test_lyric_script(self):
        self.sweep(LYRIC_SCRIPTS, visit_guild_and_walk)


if __name__ == "__main__":
    unittest.main()
