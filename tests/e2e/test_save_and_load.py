"""Saving and loading in the real game: a character saved into a slot from
the options screen comes back from the main menu's load screen in the same
place, at the same time, with the same purse and items; a save file written
here in the game's layout loads the same way; a damaged one is refused.
Each game has a saves folder of its own, read directly."""
import unittest

import creation_helpers as creation
import harness
import maze_helpers
import save_helpers as saves
import screen_reader

# The clock runs a minute every 2.4 s of play; a test takes well under this.
CLOCK_SLACK = 10


class SaveAndLoadTest(unittest.TestCase):
    def assert_clock_near(self, clock, expected):
        self.assertLessEqual(saves.minutes_between(expected, clock), CLOCK_SLACK, (clock, expected))

    def test_a_save_file_in_the_layout_loads_from_the_main_menu(self):
        save = saves.travelled_city_character("Maribel")
        save.values[saves.DEBUG_PANEL] = 1  # the panel shows at once
        files = {"save6.txt": save.text(), saves.SLOT_LIST: "\n" * 6 + "Maribel\n" + "\n" * 3}
        x, game = saves.start_private_game(self.addCleanup, files=files)
        harness.wait_for_main_menu(game)

        game.key("3")
        rows = game.wait_for_text(*saves.LOAD_MENU_TITLE)
        self.assertEqual(screen_reader.text_at(rows, 15, 1, 11), "(6) Maribel")
        game.key("6")

        position, clock, weight, offset = saves.read_panel(game)
        self.assertEqual(position, (33, 36))
        self.assert_clock_near(clock, (21, 17))
        self.assertEqual(weight, saves.TRAVELLED_WEIGHT, "the purse and the two carried weapons")
        self.assertEqual(offset, "1.6")

        # The header: name, statistics and hit points as saved.
        game.key("F12")
        rows = game.wait_for_screen(lambda rows: "Level:" in rows[0], "the status header", rows=6)
        self.assertEqual(screen_reader.text_at(rows, 0, 2, 8), "Maribel ")
        self.assertEqual(creation.NUMBER.findall(rows[creation.STAT_ROW]), ["31", "22", "27", "19", "24", "26"])
        self.assertEqual(screen_reader.text_at(rows, 3, 25, 14), "Hit Points:37 ")
        self.assertEqual(screen_reader.text_at(rows, 3, 14, 3), "650")
        maze_helpers.quit_to_main_menu(game)
        self.assertNotIn("damaged", game.stderr())

    def test_a_damaged_save_is_refused_and_the_menu_stays(self):
        text = saves.travelled_city_character("Cut").text()
        x, game = saves.start_private_game(self.addCleanup, files={"save2.txt": text[: len(text) // 2]})
        game.expect_error_line("Error: save file is damaged")
        harness.wait_for_main_menu(game)
        saves.load_slot(game, 2)
        # Still the load screen's way back: the main menu, not the maze.
        harness.wait_until(lambda: "Error: save file is damaged" in game.stderr(), harness.SCREEN_TIMEOUT,
                           0.1, "the damaged-file line")
        harness.wait_for_main_menu(game)
        self.assertTrue(game.alive())

    def test_the_load_menu_names_what_a_killed_save_left_in_its_slot(self):
        # Killed after the save file was renamed into place, before the list
        # was written: the list still names the character before. A damaged
        # save file leaves its slot's name.
        cut = saves.new_city_character("Cut").text()
        files = {
            "save1.txt": saves.new_city_character("R95").text(),
            "save2.txt": cut[: len(cut) // 2],
            saves.SLOT_LIST: "Anna\nR90\nKeep\n" + "\n" * 7,
        }
        x, game = saves.start_private_game(self.addCleanup, files=files)
        harness.wait_for_main_menu(game)
        self.assertEqual(game.slot_names()[:3], ["Anna", "R95", "Keep"])

        game.key("3")
        rows = game.wait_for_text(*saves.LOAD_MENU_TITLE)
        self.assertEqual(screen_reader.text_at(rows, 5, 1, 7), "(1) R95")
        self.assertEqual(screen_reader.text_at(rows, 7, 1, 8), "(2) Keep")
        game.key("1")
        saves.read_panel(game)
        game.key("F12")
        rows = game.wait_for_screen(lambda rows: "Level:" in rows[0], "the status header", rows=6)
        self.assertEqual(screen_reader.text_at(rows, 0, 2, 4), "R95 ")
        maze_helpers.quit_to_main_menu(game)

    def test_save_from_the_options_screen_quit_and_load_it_again(self):
        x, game = saves.start_from_save(self.addCleanup, saves.new_city_character("Corwen"))
        start, _, _, _ = saves.read_panel(game)
        # Turn west and walk two cells, so that the place is not the start.
        maze_helpers.press(game, "j")
        maze_helpers.walk_one_cell(game, "Up")
        here = maze_helpers.walk_one_cell(game, "Up")
        self.assertEqual(here, (start[0] - 2, start[1]))
        position, clock, weight, offset = saves.read_panel(game)

        game.key("Escape")
        maze_helpers.wait_for_options(game)
        game.key("s")
        rows = game.wait_for_text(*saves.SAVE_MENU_TITLE)
        self.assertEqual(screen_reader.text_at(rows, 23, 8, 27), "Select 0-9 or ESC to cancel")
        game.key("4")
        # Back in the maze, and the file is there.
        saved_position, saved_clock, _, _ = saves.read_panel(game)
        self.assertEqual(saved_position, position)
        harness.wait_until(lambda: game.save_path(4).is_file(), harness.SCREEN_TIMEOUT, 0.1, "save4.txt")
        save = saves.SaveFile.read(game.save_path(4))
        self.assertEqual(save.name, "Corwen")
        self.assertEqual((save.values[saves.X], save.values[saves.Y]), position)
        self.assertEqual(save.values[saves.FACING], 1)
        self.assertEqual(save.values[saves.SCREEN_MODE], 0)
        self.assert_clock_near((save.values[saves.HOUR], save.values[saves.MINUTE]), clock)
        self.assertEqual(save.values[saves.DEBUG_PANEL], 1)
        self.assertEqual(save.values[saves.OBJECT_COUNT], 1, "the starting robe")
        self.assertEqual(save.object_row(0)["type"], 180)
        self.assertEqual(save.object_row(0)["location"], saves.CARRIED)
        self.assertEqual(game.slot_names()[4], "Corwen")
        others = [n for i, n in enumerate(game.slot_names()) if i not in (4, saves.FIXTURE_SLOT)]
        self.assertEqual(others, [""] * 8)

        maze_helpers.quit_to_main_menu(game)
        game.key("3")
        rows = game.wait_for_text(*saves.LOAD_MENU_TITLE)
        self.assertEqual(screen_reader.text_at(rows, 11, 1, 10), "(4) Corwen")
        game.key("4")
        loaded_position, loaded_clock, loaded_weight, loaded_offset = saves.read_panel(game)
        self.assertEqual(loaded_position, position)
        self.assert_clock_near(loaded_clock, (save.values[saves.HOUR], save.values[saves.MINUTE]))
        self.assertEqual(loaded_weight, weight, "the same purse and items")
        self.assertEqual(loaded_offset, save.offset)
        maze_helpers.quit_to_main_menu(game)


    def test_a_save_that_fails_is_told_on_screen(self):
        x, game = saves.start_from_save(self.addCleanup, saves.new_city_character("Corwen"))
        position, _, _, _ = saves.read_panel(game)
        # A folder where the save file goes: the rename over it fails.
        game.save_path(4).mkdir()
        game.expect_error_lines_beginning("Error: character file could not be saved: data/saves/save4.txt")
        game.key("Escape")
        maze_helpers.wait_for_options(game)
        game.key("s")
        game.wait_for_text(*saves.SAVE_MENU_TITLE)
        game.key("4")
        game.wait_for_screen(lambda rows: screen_reader.text_at(rows, 3, 7, 28) == "The game could not be saved.",
                             "the failed-save message", area="lower", rows=10)
        self.assertIn("Error: character file could not be saved: data/saves/save4.txt", game.stderr())
        game.key("space")
        saved_position, _, _, _ = saves.read_panel(game)
        self.assertEqual(saved_position, position)
        self.assertTrue(game.save_path(4).is_dir())
        self.assertEqual(game.slot_names()[4], "")
        maze_helpers.quit_to_main_menu(game)


if __name__ == "__main__":
    unittest.main()
