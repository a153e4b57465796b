"""A game from a saved new character: turn, walk a few cells, see the view
change, open the options screen and quit back to the main menu."""
import unittest

import harness
import maze_helpers
import save_helpers as saves
import screen_reader


class MazeWalkTest(unittest.TestCase):
    def start_city_game(self, style=0):
        # The saved character has the debug panel on: it shows where the
        # player stands.
        x, game = saves.start_from_save(self.addCleanup, saves.new_city_character("Walker"),
                                        harness.ini_text(style=style))
        return game

    def test_walk_the_city_then_quit_to_the_main_menu(self):
        game = self.start_city_game()
        start = maze_helpers.wait_for_position(game)
        self.assertEqual(start, saves.CITY_START, "the saved character stands at the City's start")

        before = maze_helpers.view_pixels(game)
        self.assertEqual(maze_helpers.changed_share(before, maze_helpers.view_pixels(game)), 0.0,
                         "standing still, the view stays as it is")
        maze_helpers.press(game, "j")
        turned = maze_helpers.wait_for_view_change(game, before, 0.01, "turning changes the view")
        self.assertEqual(maze_helpers.wait_for_position(game), start, "turning keeps the cell")

        # Facing west now: each cell walked takes one from x.
        here = start
        for step in range(1, 4):
            here = maze_helpers.walk_one_cell(game, "Up")
            self.assertEqual(here, (start[0] - step, start[1]))
        # Half a cell on, so that the floor's cells do not line up as before.
        maze_helpers.press(game, "Up", 5)
        maze_helpers.wait_for_view_change(game, turned, 0.002, "walking changes the view")
        self.assertEqual(maze_helpers.wait_for_position(game), here)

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
        self.assertTrue(game.alive(), "the program does not end")

        # ESC goes back to the same cell of the maze (the wait fails if the
        # game has ended meanwhile).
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
