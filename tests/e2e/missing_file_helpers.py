"""What the missing-file sweep needs beyond the save and trading helpers: a
game whose data tree lacks one file (or holds a FIFO or a folder in its
place), and the routes that make the game open each file (the start and a
load, a shop, a guild, the stairway down).

The data tree is the repository's, linked: only the folders on the way to
the missing file are real folders, holding links to everything else in them.
"""
import contextlib
import functools
import os

import harness
import lodging_helpers as lodging
import maze_helpers
import save_helpers as saves
import stairs_helpers
import trading_helpers as trade
from trading_helpers import wait_at, wait_centred

# The City cells (x, y) from tools/datagen/maps/city.map.
GENERAL_STORE = trade.GENERAL_STORE
GREEN_WIZARDS_ACADEMY = (11, 21)
BESIDE_THE_STAIRWAY_DOWN = (49, 3)


# What may stand where the file was: nothing, a FIFO that no one ever
# writes to, an empty folder, or the file's first SHORT_BYTES bytes alone.
NOTHING, FIFO, FOLDER, SHORT = None, "fifo", "folder", "short"
SHORT_BYTES = 1000


class MissingFileGame(saves.PrivateSavesGame):
    """A PrivateSavesGame whose data tree lacks one file, named by its path
    under data/ (such as "map/cityZones.txt"), or lacks nothing for None;
    instead (NOTHING, FIFO, FOLDER or SHORT) is what stands in the file's
    place."""

    def __init__(self, xserver, ini=None, files=None, missing=None, instead=NOTHING):
        super().__init__(xserver, ini, files)
        self.missing = missing
        self.instead = instead

    def prepare_data(self):
        super().prepare_data()
        if self.missing is None:
            return
        parts = self.missing.split("/")
        folder, real = self.workdir / "data", harness.DATA_DIR
        for name in parts[:-1]:
            folder, real = folder / name, real / name
            folder.unlink()
            folder.mkdir()
            for entry in real.iterdir():
                (folder / entry.name).symlink_to(entry, target_is_directory=entry.is_dir())
        target = folder / parts[-1]
        if not os.path.lexists(target):
            raise harness.HarnessError("no data file %s to take away" % self.missing)
        target.unlink()
        if self.instead == FIFO:
            os.mkfifo(target)
        elif self.instead == FOLDER:
            target.mkdir()
        elif self.instead == SHORT:
            target.write_bytes((real / parts[-1]).read_bytes()[:SHORT_BYTES])
        elif self.instead is not NOTHING:
            raise harness.HarnessError("nothing known as %r to put in place of a file" % (self.instead,))


def game_type(missing, instead=NOTHING):
    return functools.partial(MissingFileGame, missing=missing, instead=instead)


class Sweep:
    """A TestCase's sweep: a game of its own for each file, all on the one X
    server of the test."""

    def xserver(self):
        if getattr(self, "_xserver", None) is None:
            self._xserver = harness.XServer()
            self.addCleanup(self._xserver.stop)
            self._xserver.start()
        return self._xserver

    def sweep(self, cases, route, instead=NOTHING):
        """For each (file under data/, its error line): a game from the
        lodging character without that file (instead in its place), the
        route, then the menus out; it must end with status 0, and standard
        error hold that line only."""
        for path, line in cases:
            with self.subTest(missing=path, instead=instead), contextlib.ExitStack() as cleanups:
                _, game = saves.start_from_save(
                    cleanups.callback,
                    lodging.lodging_character("Wendel"),
                    game_type=game_type(path, instead),
                    xserver=self.xserver(),
                )
                game.expect_error_line(line)
                route(game)
                self.assertEqual(leave_the_game(game), 0)
                self.assertEqual(game.stderr_lines(), [line])


# --- the routes --------------------------------------------------------------


def wait_for_maze(game, position=None):
    """Waits for the maze's debug panel (at position, when given)."""
    return game.wait_for_screen(
        lambda rows: maze_helpers.read_position(rows) is not None
        and (position is None or maze_helpers.read_position(rows) == position),
        "the maze at %s" % (position or "any cell",),
        rows=6,
    )


def walk(game):
    """A turn west and a step from the City's start."""
    maze_helpers.press(game, "Left")
    return maze_helpers.walk_one_cell(game, "Up")


def visit_store(game):
    """Into the General Store by a jump onto its cell, and out again."""
    trade.teleport_onto(game, GENERAL_STORE, wait_at, 1, 1, "Welcome to our shoppe. I am Omar, Jeff's")
    trade.key_then(game, "0", trade.wait_back_in_the_maze)


def visit_guild(game):
    """Into the Green Wizards Academy (its song and lyrics play) and out."""
    trade.teleport_onto(game, GREEN_WIZARDS_ACADEMY, wait_centred, 1, "A Mage from the Green Wizards Academy")
    trade.key_then(game, "space", wait_centred, 1, "Welcome to the Green Wizards Academy.")
    trade.key_then(game, "0", trade.wait_back_in_the_maze)


def go_down_to_level_one(game):
    """The walk, then a jump beside the stairway at (50, 3), down it, and a
    step back onto the first level's stairway up and off it."""
    walk(game)
    stairs_helpers.teleport(game, *BESIDE_THE_STAIRWAY_DOWN)
    maze_helpers.press(game, "Right", 2)
    maze_helpers.walk_one_cell(game, "Up")
    stairs_helpers.wait_for_question(game, stairs_helpers.DOWN_QUESTION)
    maze_helpers.press(game, "y")
    wait_for_maze(game, BESIDE_THE_STAIRWAY_DOWN)
    # Back onto the stairway up, and "N" steps off it again on level 1.
    maze_helpers.walk_one_cell(game, "Down")
    stairs_helpers.wait_for_question(game, stairs_helpers.UP_QUESTION)
    maze_helpers.press(game, "n")
    return wait_for_maze(game, BESIDE_THE_STAIRWAY_DOWN)


def leave_the_game(game):
    """From the maze to the main menu, then "0"; returns the exit status."""
    maze_helpers.quit_to_main_menu(game)
    game.key("0")
    return game.wait_exit()


def leave_unseen(game, tries=20):
    """Presses "0" until the game ends, for a game whose text cannot be
    read back (the title screen takes it as leaving); returns the status."""
    for _ in range(tries):
        game.key("0")
        try:
            return game.wait_exit(timeout=1.0)
        except harness.HarnessError:
            continue
    return game.wait_exit()
