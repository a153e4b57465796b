"""The game as a player starts it with xvfb-run: the only client of a fresh
X server that resets whenever its last client leaves. Each start must reach
the title and end cleanly; none may abort."""
import unittest

import harness

STARTS = 30


class BareStartTest(unittest.TestCase):
    def test_every_start_reaches_the_title_as_the_servers_only_client(self):
        for start in range(STARTS):
            with self.subTest(start=start):
                # No client asks the server anything before the game: it
                # is the first and only one, as under xvfb-run.
                x = harness.XServer(resets=True)
                self.addCleanup(x.stop)
                x.start()
                game = harness.Game(x, harness.ini_text())
                self.addCleanup(game.stop)
                game.start()
                game.find_window()
                harness.wait_for_main_menu(game)
                game.key("0")
                self.assertEqual(game.wait_exit(), 0, game.stderr())
                self.assertEqual(game.error_lines(), [])
                game.stop()
                x.stop()


if __name__ == "__main__":
    unittest.main()
