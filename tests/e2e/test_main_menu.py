"""The title screen: its lines, the font switch and the keys that do nothing.

One game serves the whole class; every test leaves it on the title screen in
the plain style, as it found it.
"""
import unittest

import numpy as np

import harness
import screen_reader

PLAIN, SMOOTH = harness.PLAIN_SHEET, harness.SMOOTH_SHEET
# The console rows of the menu lines (13 to 22) as a pixel box of the window.
MENU_ROWS = (13, 23)


class MainMenuTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x, cls.game = harness.start_game(cls.addClassCleanup, harness.ini_text(width=1024, height=768))

    def setUp(self):
        self.rows = harness.wait_for_main_menu(self.game, PLAIN)

    def menu_box(self):
        place = harness.layout(*self.game.size)
        top = place["upper"] + 18 * MENU_ROWS[0]
        bottom = place["upper"] + 18 * MENU_ROWS[1]
        return (place["text_left"], top, place["text_left"] + 640, bottom)

    def test_menu_lines_stand_at_their_rows_and_columns(self):
        rows = self.rows
        for row, column, text in harness.MAIN_MENU:
            with self.subTest(row=row):
                self.assertEqual(screen_reader.text_at(rows, row, column, len(text)), text)
                self.assertEqual(rows[row][: column - 1], " " * (column - 1))
        self.assertEqual(screen_reader.text_at(rows, 20, 23, 10), "Plain 8bit")
        for row in harness.MAIN_MENU_BLANK_ROWS:
            self.assertEqual(rows[row], " " * 40, "row %d" % row)

    def test_menu_draws_in_the_console_colour_left_in_force(self):
        # Nothing set a text colour yet, so the menu shows in the glyph
        # sprite's initial opaque white.
        _, colours = self.game.read_with_colours(rows=24)
        for row, column, text in harness.MAIN_MENU:
            for i, char in enumerate(text):
                if char != " ":
                    self.assertEqual(tuple(colours[row][column - 1 + i]), (255, 255, 255), (row, char))

    def test_the_title_is_drawn_again_when_its_window_is_mapped_anew(self):
        # X keeps no copy of a window taken off the screen: mapped again, it
        # shows nothing of the title until the game draws it, which it does
        # when the display asks, since a waiting title keeps its frame.
        game = self.game
        box = self.menu_box()
        shown = harness.pixels(game.screenshot(), box)
        self.assertGreater(int(shown.max()), 0)
        window = str(game.window)
        game.x.run(["xdotool", "windowunmap", "--sync", window])
        harness.wait_until(
            lambda: not np.array_equal(harness.pixels(game.screenshot(), box), shown),
            harness.SCREEN_TIMEOUT,
            0.1,
            "the title taken off the screen",
        )
        game.x.run(["xdotool", "windowmap", "--sync", window])
        harness.wait_until(
            lambda: np.array_equal(harness.pixels(game.screenshot(), box), shown),
            harness.SCREEN_TIMEOUT,
            0.1,
            "the title drawn again",
        )
        game.focus()

    def test_seven_switches_the_font_style_and_back(self):
        game = self.game
        box = self.menu_box()
        plain = harness.pixels(game.screenshot(), box)

        game.key("7")
        rows = harness.wait_for_main_menu(game, SMOOTH)
        self.assertEqual(screen_reader.text_at(rows, 20, 23, 11), "Smooth     ")
        smooth = harness.pixels(game.screenshot(), box)
        # The whole sheet changed, not only the label: every menu line is
        # drawn with other pixels and no longer reads with the plain sheet.
        for row, column, text in harness.MAIN_MENU:
            with self.subTest(row=row):
                top = 18 * (row - MENU_ROWS[0])
                left = 16 * (column - 1)
                strip = np.s_[top : top + 16, left : left + 16 * len(text)]
                self.assertFalse(np.array_equal(plain[strip], smooth[strip]))
        self.assertFalse(harness.shows_main_menu(game.read(sheet=PLAIN), PLAIN))

        game.key("7")
        harness.wait_for_main_menu(game, PLAIN)
        again = harness.pixels(game.screenshot(), box)
        self.assertTrue(np.array_equal(plain, again), "the plain style looks as it did before")

    def test_keys_without_a_meaning_do_nothing(self):
        game = self.game
        keys = ["Escape", "5", "6", "8", "9"] + [chr(c) for c in range(ord("a"), ord("z") + 1)]
        # A pause longer than a frame between keys, so that every key is read
        # on a frame of its own rather than hidden behind the next one.
        game.key(*keys, delay_ms=120)
        # The game reads keys in order: once the "7" after them has turned
        # the title screen smooth, it has read them all, and none of them
        # changed the font or left the title screen.
        game.key("7")
        harness.wait_for_main_menu(game, SMOOTH)
        self.assertTrue(game.alive())
        game.key("7")
        harness.wait_for_main_menu(game, PLAIN)


if __name__ == "__main__":
    unittest.main()
