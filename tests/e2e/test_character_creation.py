"""A new character in the real game, for the City and the Dungeon: type a
name, pick the sex, stop the spinning reels, see the join screen, then find
the character in the maze's status header."""
import time
import unittest

import numpy as np

import creation_helpers as creation
import harness
import maze_helpers
import screen_reader


def reel_pixels(game):
    """The window's middle band, where the reels spin behind the gate."""
    width, height = game.size
    top = int((height - 384) / 2) - 78
    box = (int((width - 640) / 2), max(top, 0), int((width + 640) / 2), min(top + 460, height))
    return harness.pixels(game.screenshot(), box).astype(np.int16)


def wait_until_the_reels_move(game):
    first = reel_pixels(game)

    def moved():
        return np.abs(reel_pixels(game) - first).max() > 32

    harness.wait_until(moved, harness.SCREEN_TIMEOUT, 0.1, "the reels to spin")


class CharacterCreationTest(unittest.TestCase):
    def start(self):
        x, game = harness.start_game(self.addCleanup, harness.ini_text())
        harness.wait_for_main_menu(game)
        return game

    def assert_header(self, header, name, low, high, never=()):
        name_row, stats, rows = header
        self.assertEqual(screen_reader.text_at(rows, 0, 2, len(name) + 1), name + " ")
        self.assertEqual(len(stats), 6, rows[creation.STAT_ROW])
        for stat in stats:
            self.assertGreaterEqual(stat, low, stats)
            self.assertLessEqual(stat, high, stats)
            self.assertNotIn(stat, never, stats)
        # Hit points equal their maximum after the roll: "=" rather than ":".
        hit_points = screen_reader.text_at(rows, 3, 25, 14)
        self.assertTrue(hit_points.startswith("Hit Points="), rows[3])
        self.assertGreaterEqual(int(hit_points[11:]), low)
        self.assertLessEqual(int(hit_points[11:]), high)

    def test_a_city_character_from_name_to_maze(self):
        game = self.start()
        creation.press(game, "1")
        rows = creation.wait_for_name_screen(game)
        for row in (16, 18, 20, 22):
            self.assertEqual(rows[row].strip(), "", "row %d before a name is entered" % row)

        # Typed text with a blank, a Backspace, then the sex question.
        creation.type_name(game, "Ilsa Vex")
        creation.press(game, "BackSpace")
        creation.wait_for(game, creation.name_line("Ilsa Ve"))
        game.type("y", delay_ms=creation.KEY_DELAY_MS)
        creation.wait_for(game, creation.name_line("Ilsa Vey"))
        creation.press(game, "Return")
        creation.wait_for(game, creation.SEX_QUESTION)
        creation.press(game, "f")
        rows = creation.wait_for(game, creation.CONFIRM_QUESTION)
        self.assertEqual(screen_reader.text_at(rows, 18, 2, 20), "Thy name is Ilsa Vey")
        self.assertEqual(screen_reader.text_at(rows, 20, 11, 18), "Thy sex is female.")

        # "N" starts again with an empty name and no question.
        creation.press(game, "n")
        rows = creation.wait_for(game, creation.name_line(""))
        self.assertEqual(rows[16].strip(), "")
        creation.answer_name_and_sex(game, "Ilsa", "m")
        creation.press(game, "y")

        creation.wait_for_reels(game)
        wait_until_the_reels_move(game)
        creation.press(game, "space")
        rows = creation.wait_for(game, creation.CITY_JOIN, timeout=creation.JOIN_TIMEOUT)
        self.assertEqual(screen_reader.text_at(rows, *creation.JOIN_LINE[:2], 37), creation.JOIN_LINE[2])

        # In the maze: the name and the rolled statistics (8 to 23, never 9).
        header = creation.read_header(game)
        self.assert_header(header, "Ilsa", 8, 23, never=(9,))
        # A monster may come as the clock runs: the helper ends that first.
        self.assertEqual(maze_helpers.show_position(game), (35, 36))
        self.assertTrue(game.alive())

    def test_a_dungeon_character_joins_after_nine_seconds(self):
        game = self.start()
        creation.press(game, "2")
        creation.wait_for_name_screen(game)
        creation.answer_name_and_sex(game, "Brannoc", "m")
        creation.press(game, "y")
        creation.wait_for_reels(game)
        wait_until_the_reels_move(game)

        creation.press(game, "Return")
        stopped = time.monotonic()
        rows = creation.wait_for(game, creation.DUNGEON_JOIN, timeout=creation.JOIN_TIMEOUT)
        joined = time.monotonic() - stopped
        self.assertEqual(screen_reader.text_at(rows, *creation.JOIN_LINE[:2], 37), creation.JOIN_LINE[2])
        # Four seconds pass before the join screen first shows.
        self.assertGreater(joined, 3.5)

        header = creation.read_header(game)
        self.assertGreater(time.monotonic() - stopped, 8.5, "the join screen lasts nine seconds")
        self.assert_header(header, "Brannoc", 10, 23)
        self.assertEqual(maze_helpers.show_position(game), (49, 3))


if __name__ == "__main__":
    unittest.main()
