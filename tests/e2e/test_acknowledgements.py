"""The acknowledgements: "4" shows two pages, each turned by any key or by a
close request, and then the title screen again."""
import unittest

import harness
import screen_reader

NORMAL = (215, 215, 215)
HIGHLIGHT = (40, 96, 244)
TITLE = "Acknowledgements"


def blank(row):
    return row.strip() == ""


def has_title(rows):
    return screen_reader.text_at(rows, 0, 13, len(TITLE)) == TITLE and blank(rows[0][:12])


def is_page_one(rows):
    # Headings on rows 3, 6, ... 22 with their names below; rows 5 and 8 empty.
    return (
        has_title(rows)
        and all(not blank(rows[r]) for r in (3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 17, 19, 20, 22, 23))
        and all(blank(rows[r]) for r in (1, 2, 5, 8, 11, 14, 18, 21))
    )


def is_page_two(rows):
    # One heading on row 3, then twelve name lines on rows 5 to 16.
    return (
        has_title(rows)
        and not blank(rows[3])
        and all(not blank(rows[r]) for r in range(5, 17))
        and all(blank(rows[r]) for r in [1, 2, 4] + list(range(17, 24)))
    )


class AcknowledgementsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x, cls.game = harness.start_game(cls.addClassCleanup, harness.ini_text(width=1024, height=768))

    def setUp(self):
        harness.wait_for_main_menu(self.game)

    def open_page_one(self):
        self.game.key("4")
        return self.game.wait_for_screen(is_page_one, "acknowledgements page 1")

    def test_any_key_turns_the_pages_and_returns_to_the_menu(self):
        game = self.game
        self.open_page_one()
        game.key("space")
        game.wait_for_screen(is_page_two, "acknowledgements page 2")
        game.key("q")
        harness.wait_for_main_menu(game)

    def test_a_close_request_turns_a_page_and_never_ends_the_program(self):
        game = self.game
        self.open_page_one()
        game.close_window()
        game.wait_for_screen(is_page_two, "acknowledgements page 2")
        self.assertTrue(game.alive())
        game.close_window()
        harness.wait_for_main_menu(game)
        self.assertTrue(game.alive())

    def test_colours_of_the_pages_and_of_the_menu_after_them(self):
        game = self.game
        self.open_page_one()
        rows, colours = game.read_with_colours()
        self.assertTrue(is_page_one(rows))
        for i in range(len(TITLE)):
            self.assertEqual(tuple(colours[0][12 + i]), NORMAL)
        for row in (3, 6, 9, 12, 15, 19, 22):
            column = len(rows[row]) - len(rows[row].lstrip())
            self.assertEqual(tuple(colours[row][column]), HIGHLIGHT, "heading row %d" % row)
        for row in (4, 7, 10, 13, 16, 17, 20, 23):
            column = len(rows[row]) - len(rows[row].lstrip())
            self.assertEqual(tuple(colours[row][column]), NORMAL, "name row %d" % row)

        game.key("Return")
        game.wait_for_screen(is_page_two, "acknowledgements page 2")
        rows, colours = game.read_with_colours()
        column = len(rows[3]) - len(rows[3].lstrip())
        self.assertEqual(tuple(colours[3][column]), HIGHLIGHT)
        for row in range(5, 17):
            column = len(rows[row]) - len(rows[row].lstrip())
            self.assertEqual(tuple(colours[row][column]), NORMAL, "name row %d" % row)

        # The menu sets no colour of its own: it keeps the pages' normal colour.
        game.key("Escape")
        harness.wait_for_main_menu(game)
        _, colours = game.read_with_colours()
        for row, column, _ in harness.MAIN_MENU:
            self.assertEqual(tuple(colours[row][column - 1]), NORMAL, "menu row %d" % row)


if __name__ == "__main__":
    unittest.main()
