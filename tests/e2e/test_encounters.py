"""Encounters in the real game, on Dungeon level 1's goblin warrens: a strong
character steps onto the once-only square at (8, 7) and meets its goblin
(name in the header, sprite over the view), runs and is put back where it
came from, meets it again, fights it down with "1" and SPACE, reads how it
falls, and finds the square spent when it comes back; another jumps onto
the square with the maze's "T", runs, and is put beside it, not back on it;
another, with the goblin king's fight pending, steps into his lair at
(5, 7), meets the king and runs."""
import re
import time
import unittest

import encounter_helpers as encounters
import harness
import maze_helpers
import save_helpers as saves
import stairs_helpers

GOBLIN, GOBLIN_KING = 6, 70
# Level 1's goblin warrens: the once-only square of code 128 (a goblin)
# and the goblin king's lair (code 1002), each with a plain cell south.
GOBLIN_SQUARE, SOUTH_OF_GOBLIN = (8, 7), (8, 8)
# A character facing west that jumps onto the square runs to the cell behind
# it, east, open to the square; a new Dungeon character's start, far off.
EAST_OF_GOBLIN = (9, 7)
DUNGEON_START, WEST = (49, 3), 1
GOBLIN_LAIR, SOUTH_OF_LAIR = (5, 7), (5, 8)
GOBLIN_SQUARE_INDEX = 0  # code 128 - 128
STAMINA = 0
# The goblin covers about 2% of the view; an unchanged view differs in none.
SPRITE_SHARE = 0.005
# A fight may leave the goblin at exactly 0 hit points, which ends it
# unwon; the square is then met again.
ATTEMPTS = 5
SAVE_SLOT = 4


class EncounterTest(unittest.TestCase):
    def assert_stays_in_maze(self, game, what, looks=4):
        for _ in range(looks):
            upper, lower = encounters.read_screen(game)
            self.assertEqual(encounters.state_of(upper, lower), ("maze",), what)
            time.sleep(0.4)

    def test_the_goblin_square_waits_after_a_flight_and_is_spent_once_won(self):
        name, slain = encounters.monster(GOBLIN)
        save = encounters.strong_dungeon_character("Edrith", SOUTH_OF_GOBLIN)
        stamina = save.values[saves.STATISTICS[STAMINA]]
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(maze_helpers.wait_for_position(game), SOUTH_OF_GOBLIN)
        encounters.hide_debug_panel(game)

        # Met, then fled with "0": back on the cell south, as it was
        # entered, and the square still waits.
        upper, lower = encounters.step_until_encounter(game)
        self.assertTrue(encounters.header_at(upper, encounters.header_line(name)), upper[5])
        self.assertTrue(encounters.shows_battle_menu(lower), "\n".join(lower))
        view_in_encounter = maze_helpers.view_pixels(game)
        game.key("0")
        game.wait_for_screen(encounters.shows_maze, "the maze after the flight", area="lower", rows=10)
        game.key("F12")
        position, _, _, offset = saves.read_panel(game)
        self.assertEqual((position, offset), (SOUTH_OF_GOBLIN, "1"))
        encounters.hide_debug_panel(game)

        slain_message = "The %s %s." % (name, slain)
        lance = encounters.weapon_name(encounters.ICICLE_LANCE)
        for _ in range(ATTEMPTS):
            upper, lower = encounters.step_until_encounter(game)
            self.assertTrue(encounters.header_at(upper, encounters.header_line(name)), upper[5])
            seen = encounters.fight_until_over(game)
            said = encounters.messages(seen)
            if slain_message in said:
                break
            # Left at 0 hit points: the fight ended unwon and stepped back.
            self.assertEqual(encounters.show_debug_panel(game), SOUTH_OF_GOBLIN, said)
            encounters.hide_debug_panel(game)
        else:
            self.fail("%d fights ended without %r" % (ATTEMPTS, slain_message))

        # Every blow hits (skill 300); the goblin's armour takes nothing
        # from the lance's point and cold.
        self.assertTrue(said[0].startswith("You attack the %s@with %s@for " % (name, lance)), said[0])
        self.assertEqual(said[-1], slain_message)
        # After the monsters' first turn the header says "face"; once the
        # goblin is gone it is empty.
        shown = encounters.headers(seen)
        self.assertIn(encounters.header_line(name, "face"), shown)
        self.assertEqual(shown[-1], "")

        # Won: the character stays on the square, and the maze under the
        # goblin's picture shows again.
        view_after = maze_helpers.view_pixels(game)
        self.assertGreater(maze_helpers.changed_share(view_in_encounter, view_after), SPRITE_SHARE,
                           "the goblin's sprite over the view")
        upper, _ = encounters.read_screen(game)
        numbers = [int(n) for n in re.findall(r"-?\d+", upper[2])]
        self.assertEqual(numbers[STAMINA], stamina + 1, "square 128 raises stamina: %r" % upper[2])
        self.assertEqual(encounters.show_debug_panel(game), GOBLIN_SQUARE)

        # Off and on again: nothing starts.
        self.assertEqual(maze_helpers.walk_one_cell(game, "Down"), SOUTH_OF_GOBLIN)
        self.assertEqual(maze_helpers.walk_one_cell(game, "Up"), GOBLIN_SQUARE)
        self.assert_stays_in_maze(game, "the spent square starts nothing")

        saved = saves.save_to_slot(game, SAVE_SLOT)
        self.assertEqual(saved.values[saves.FIXED_ENCOUNTER_DONE + GOBLIN_SQUARE_INDEX], 1)
        self.assertEqual(saved.values[saves.STATISTICS[STAMINA]], stamina + 1)
        self.assertEqual(game.error_lines(), [])

    def test_running_after_a_jump_onto_the_square_steps_off_it(self):
        name, _ = encounters.monster(GOBLIN)
        save = encounters.strong_dungeon_character("Isolde", DUNGEON_START, facing=WEST)
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(maze_helpers.wait_for_position(game), DUNGEON_START)
        encounters.hide_debug_panel(game)

        # "T" and the square's column and row: its goblin at once; "0" runs
        # to the cell behind, and the maze stays.
        stairs_helpers.type_teleport(game, *GOBLIN_SQUARE)
        game.wait_for_screen(encounters.shows_battle_menu, "the battle menu on the square", area="lower", rows=10)
        upper, _ = encounters.read_screen(game)
        self.assertTrue(encounters.header_at(upper, encounters.header_line(name)), upper[5])
        game.key("0")
        game.wait_for_screen(encounters.shows_maze, "the maze after the flight", area="lower", rows=10)
        self.assert_stays_in_maze(game, "the square is not met again at once")
        game.key("F12")
        position, _, _, offset = saves.read_panel(game)
        self.assertEqual((position, offset), (EAST_OF_GOBLIN, "1"))
        encounters.hide_debug_panel(game)

        # The square still waits; walked onto, running leads back the way in.
        upper, _ = encounters.step_until_encounter(game)
        self.assertTrue(encounters.header_at(upper, encounters.header_line(name)), upper[5])
        game.key("0")
        game.wait_for_screen(encounters.shows_maze, "the maze after the second flight", area="lower", rows=10)
        self.assertEqual(encounters.show_debug_panel(game), EAST_OF_GOBLIN)
        self.assertEqual(game.error_lines(), [])

    def test_the_pending_goblin_king_waits_in_his_lair(self):
        name, _ = encounters.monster(GOBLIN_KING)
        save = encounters.strong_dungeon_character("Wulfric", SOUTH_OF_LAIR)
        save.values[saves.GOBLIN_FIGHT_PENDING] = 1
        save.values[saves.GOBLIN_KING_SLAIN] = 0
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(maze_helpers.wait_for_position(game), SOUTH_OF_LAIR)
        encounters.hide_debug_panel(game)

        upper, lower = encounters.step_until_encounter(game)
        self.assertTrue(encounters.header_at(upper, encounters.header_line(name)), upper[5])
        self.assertTrue(encounters.shows_battle_menu(lower), "\n".join(lower))

        # "0" runs at once; a lair is no once-only square, so the character
        # stays in it, and the fight, no longer pending, does not start again.
        game.key("0")
        game.wait_for_screen(encounters.shows_maze, "the maze again", area="lower", rows=10)
        self.assertEqual(encounters.show_debug_panel(game), GOBLIN_LAIR)
        self.assert_stays_in_maze(game, "the lair after the flight")
        self.assertEqual(maze_helpers.walk_one_cell(game, "Down"), SOUTH_OF_LAIR)
        self.assertEqual(maze_helpers.walk_one_cell(game, "Up"), GOBLIN_LAIR)
        self.assert_stays_in_maze(game, "the lair with no fight pending")

        saved = saves.save_to_slot(game, SAVE_SLOT)
        self.assertEqual(saved.values[saves.GOBLIN_FIGHT_PENDING], 0)
        self.assertEqual(saved.values[saves.GOBLIN_KING_SLAIN], 0)
        self.assertEqual(game.error_lines(), [])


if __name__ == "__main__":
    unittest.main()
