"""Each kind of data file the game's own loaders read, replaced in turn by a
FIFO that no one ever writes to: the game must not wait on it. It starts,
loads a character, walks (and visits the place the file belongs to), leaves
through its menus with status 0, and standard error holds the one line that
a missing file of that kind gives, nothing more.
"""
import contextlib
import functools
import os
import unittest

import harness
import lodging_helpers as lodging
import missing_file_helpers as missing
import save_helpers as saves


def fifo_game_type(path):
    """A MissingFileGame for path, with a FIFO where the file was. (A class
    of its own at the top would make CTest run the file as one test.)"""

    class FifoFileGame(missing.MissingFileGame):
        def prepare_data(self):
            super().prepare_data()
            os.mkfifo(self.workdir / "data" / self.missing)

    return functools.partial(FifoFileGame, missing=path)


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


class FifoFilesTest(unittest.TestCase):
    def sweep(self, cases, route):
        # One X server for the sweep; a game of its own for each file.
        x = harness.XServer()
        self.addCleanup(x.stop)
        x.start()
        for path, line in cases:
            with self.subTest(fifo=path), contextlib.ExitStack() as cleanups:
                _, game = saves.start_from_save(
                    cleanups.callback, lodging.lodging_character("Wendel"), game_type=fifo_game_type(path), xserver=x
                )
                route(game)
                self.assertEqual(missing.leave_the_game(game), 0)
                self.assertEqual(missing.error_lines(game), [line])

    def test_map_files(self):
        self.sweep(MAP_FILES, missing.walk)

    def test_tables_and_picture_lists(self):
        self.sweep(TABLES_AND_LISTS, missing.walk)

    def test_lyric_script(self):
        self.sweep(LYRIC_SCRIPTS, visit_guild_and_walk)


if __name__ == "__main__":
    unittest.main()
