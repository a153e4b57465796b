"""Leaving the game from the title screen: the key "0" or closing the window."""
import unittest

import harness


class LeavingTest(unittest.TestCase):
    def test_the_title_screen_ends_the_program_with_status_zero(self):
        ways = {
            "key 0": lambda game: game.key("0"),
            "close request": lambda game: game.close_window(),
        }
        for name, leave in ways.items():
            with self.subTest(way=name):
                x, game = harness.start_game(self.addCleanup, harness.ini_text())
                harness.wait_for_main_menu(game)
                leave(game)
                self.assertEqual(game.wait_exit(), 0)
                self.assertEqual(x.windows_named(harness.title_pattern()), [])


if __name__ == "__main__":
    unittest.main()
