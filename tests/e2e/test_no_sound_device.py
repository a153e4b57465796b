"""The game on a machine with no sound device at all, on either library: the
silent environment with OpenAL's drivers narrowed to one that does not
exist, so that neither OpenAL (SFML 2) nor miniaudio (SFML 3) opens a device.
A loaded City character walks into the Flaming Dragon, whose song's lyrics
must still run in time with the silent song, and out again, then leaves
through the menus. The game says once that it plays silently, and nothing
else: no line for each sound or frame.
"""
import unittest

import harness
import lodging_helpers as lodging
import maze_helpers
import save_helpers as saves
import trading_helpers as trade

NO_SUCH_DRIVER = "quorvane-no-such-driver"
# The one line and room to spare; a line a frame fills this within seconds.
STDERR_LIMIT = 4096


class NoDeviceGame(saves.PrivateSavesGame):
    """A game whose environment leaves it no sound device: the silent
    audio's variables win over any the test run has (a real sound server
    named there would give it one), and OpenAL's only driver is none."""

    def game_env(self):
        env = super().game_env()
        env.update(harness.silent_audio_env())
        env["ALSOFT_DRIVERS"] = NO_SUCH_DRIVER
        return env


class NoSoundDeviceTest(unittest.TestCase):
    def test_a_tavern_visit_plays_silently_and_says_so_once(self):
        _, game = saves.start_from_save(self.addCleanup, lodging.lodging_character("Hesper"), game_type=NoDeviceGame)
        # The debug panel shares its last row with the lyric row: off.
        maze_helpers.press(game, "F12")
        trade.teleport_onto(game, lodging.FLAMING_DRAGON, trade.wait_at, 0, 7, "Welcome Stranger! You are at")
        lodging.wait_for_song_line(game, lodging.tavern_song_lines())
        trade.key_then(game, "0", trade.wait_lower, lambda rows: "Food Packets" in rows[1], "the maze")
        maze_helpers.press(game, "F12")
        trade.wait_back_in_the_maze(game)
        maze_helpers.quit_to_main_menu(game)
        game.key("0")

        self.assertEqual(game.wait_exit(), 0)
        stderr = game.stderr()
        self.assertLess(len(stderr.encode()), STDERR_LIMIT, stderr[:STDERR_LIMIT])
        self.assertEqual(game.game_lines(), [harness.NO_SOUND_DEVICE])


if __name__ == "__main__":
    unittest.main()
