"""A game from the main menu: turn, walk a few cells, see the view change,
open the options screen and quit back to the main menu."""
import time
import unittest

import creation_helpers
import harness
import maze_helpers
import screen_reader


class MazeWalkTest(unittest.TestCase):
    def start_city_game(self, style=0):
        x, game = harness.start_game(self.addCleanup, harness.ini_text(style=style))
        harness.wait_for_main_menu(game)
        creation_helpers.create_character(game, "1", "Walker", "m")
        # The debug panel shows where the player stands.
        game.wait_for_screen(lambda rows: "Level:" in rows[0], "the status header", rows=6)
        game.key("F12")
        return game

    def test_walk_the_city_then_quit_to_the_main_menu(self):
        game = self.start_city_game()
        start = maze_helpers.wait_for_position(game)
        self.assertEqual(start, (35, 36), "a new City character starts at its square")

        before = maze_helpers.view_pixels(game)
        self.assertEqual(maze_helpers.changed_share(before, maze_helpers.view_pixels(game)), 0.0,
                         "standing still, the view stays as it is")
        maze_helpers.press(game, "j")
        time.sleep(0.3)
        turned = maze_helpers.view_pixels(game)
        self.assertGreater(maze_helpers.changed_share(before, turned), 0.01, "turning changes the view")
        self.assertEqual(maze_helpers.wait_for_position(game), start, "turning keeps the cell")

        # Facing west now: each cell walked takes one from x.
        here = start
        for step in range(1, 4):
            here = maze_helpers.walk_one_cell(game, "Up")
            self.assertEqual(here, (start[0] - step, start[1]))
        # Half a cell on, so that the floor's cells do not line up as before.
        maze_helpers.press(game, "Up", 5)
        time.sleep(0.3)
        self.assertEqual(maze_helpers.wait_for_position(game), here)
        walked = maze_helpers.view_pixels(game)
        self.assertGreater(maze_helpers.changed_share(turned, walked), 0.002, "walking changes the view")

        # Backward, one cell east again.
        here = maze_helpers.walk_one_cell(game, "Down")
        self.assertEqual(here, (start[0] - 2, start[1]))

        game.key("Escape")
        rows = maze_helpers.wait_for_options(game)
        self.assertEqual(screen_reader.text_at(rows, 2, 12, 22), "Save current character")
        self.assertEqual(screen_reader.text_at(rows, 4, 12, 17), "Quit to main menu")

        game.key("q")
        row, column, text = maze_helpers.QUIT_QUESTION
        game.wait_for_text(row, column, text)
        game.key("y")
        harness.wait_for_main_menu(game)
        self.assertTrue(game.alive())

    def test_closing_the_window_in_the_maze_opens_the_options_screen(self):
        game = self.start_city_game()
        start = maze_helpers.wait_for_position(game)
        game.close_window()
        maze_helpers.wait_for_options(game)
        time.sleep(0.5)
        self.assertTrue(game.alive(), "the program does not end")

        # ESC goes back to the same cell of the maze.
        game.key("Escape")
        self.assertEqual(maze_helpers.wait_for_position(game), start)
        game.key("Escape")
        maze_helpers.wait_for_options(game)
        game.key("q")
        game.key("n")
        maze_helpers.wait_for_options(game)
        game.key("q")
        game.key("y")
        harness.wait_for_main_menu(game)


if __name__ == "__main__":
    unittest.main()
