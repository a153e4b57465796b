"""From the City to the first Dungeon level by the stairway at (50, 3) and
back, and from level 1 down to level 2 and a place reached by the teleport
prompt, read from the screen and the debug panel (F12)."""
import unittest

import harness
import maze_helpers
import save_helpers as saves
import stairs_helpers


class StairsWalkTest(unittest.TestCase):
    def test_down_the_stairs_to_level_one_and_back_to_the_city(self):
        x, game = saves.start_from_save(self.addCleanup, saves.new_city_character("Halvor"))
        self.assertEqual(maze_helpers.wait_for_position(game), saves.CITY_START, "the City's start")

        # A cell west first, then the prompt takes us to the cell beside the
        # stairway; facing east from there, the next cell is the stairs.
        maze_helpers.press(game, "Left")
        self.assertEqual(maze_helpers.walk_one_cell(game, "Up"), (34, 36))
        stairs_helpers.teleport(game, 49, 3)
        maze_helpers.press(game, "Right", 2)
        self.assertEqual(maze_helpers.walk_one_cell(game, "Up"), (50, 3))
        stairs_helpers.wait_for_question(game, stairs_helpers.DOWN_QUESTION)

        # Down: level 1, beside its stairway up, facing west away from it.
        maze_helpers.press(game, "y")
        game.wait_for_screen(
            lambda rows: maze_helpers.read_position(rows) == (49, 3), "the arrival on level 1", rows=6
        )
        self.assertEqual(maze_helpers.walk_one_cell(game, "Down"), (50, 3))
        stairs_helpers.wait_for_question(game, stairs_helpers.UP_QUESTION)

        # Up: the City again, where the same stairway leads down.
        maze_helpers.press(game, "y")
        game.wait_for_screen(
            lambda rows: maze_helpers.read_position(rows) == (49, 3), "the arrival in the City", rows=6
        )
        self.assertEqual(maze_helpers.walk_one_cell(game, "Down"), (50, 3))
        stairs_helpers.wait_for_question(game, stairs_helpers.DOWN_QUESTION)

        # "N" steps back off the stairway and stays in the City.
        maze_helpers.press(game, "n")
        game.wait_for_screen(
            lambda rows: maze_helpers.read_position(rows) == (49, 3) and "Offset:1.6" in rows[5],
            "the step back off the stairway",
            rows=6,
        )

        maze_helpers.quit_to_main_menu(game)

    def test_leaving_the_oracle_after_the_stairs_and_a_teleport_stays_beside_it(self):
        # A Dungeon character at level 1's start, whose way back is still a
        # City cell: the stairs and the jumps must not lead back there.
        save = saves.new_city_character("Ysolde")
        v = save.values
        v[saves.SCENARIO], v[saves.MAP_NUMBER] = 1, 1
        v[saves.X], v[saves.Y], v[saves.FACING] = 49, 3, 1
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = saves.CITY_START
        x, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(maze_helpers.wait_for_position(game), (49, 3))

        stairs_helpers.type_teleport(game, 16, 17)
        stairs_helpers.wait_for_question(game, stairs_helpers.DOWN_QUESTION)
        maze_helpers.press(game, "y")
        game.wait_for_screen(
            lambda rows: maze_helpers.read_position(rows) == (0, 0), "the arrival on level 2", rows=6
        )

        # The oracle at (21, 4) opens as the jump lands; "2" leaves it for
        # the cell behind, on level 2.
        stairs_helpers.type_teleport(game, 21, 4)
        harness.wait_until(
            lambda: any("(2) Leave?" in row for row in stairs_helpers.read_location_rows(game, 10)),
            harness.SCREEN_TIMEOUT,
            0.2,
            "the oracle's greeting",
        )
        maze_helpers.press(game, "2")
        game.wait_for_screen(
            lambda rows: maze_helpers.read_position(rows) == (21, 5) and "Offset:1.6" in rows[5],
            "the step back beside the oracle",
            rows=6,
        )
        maze_helpers.quit_to_main_menu(game)


if __name__ == "__main__":
    unittest.main()
