"""The quest sites in the real game, from crafted saves whose stealth keeps
random monsters away: the goblin king's hall defied, the king fought down at
his lair and the ring half he leaves taken and offered to the oracle on
level 2; the ferry's crossing for two coppers at midnight, and the walk
back over the bridge; and the Arena entered by its north gate and left
again. Positions are read from the debug
panel, flags and objects from the saved files."""
import unittest

import encounter_helpers as encounters
import maze_helpers
import quest_helpers as quest
import save_helpers as saves
import stairs_helpers
import trading_helpers as trade
from trading_helpers import wait_centred

SLOT = 4
# Dungeon level 1: the open cell north of the goblin king's hall (code 7,
# at (2, 14)), and his lair (code 1002) with a plain cell south.
NORTH_OF_HALL = (2, 13)
LAIR, SOUTH_OF_LAIR = (5, 7), (5, 8)
# Dungeon level 2 (32 by 32): the oracle (code 16) and the cell south.
LEVEL_TWO, SOUTH_OF_ORACLE = 2, (21, 5)
# The City: the ferry landing (code 19) reached from the north bank, its
# far landing; the Arena's north gate (code 303) between outside and inside.
NORTH_BANK, FAR_LANDING = (28, 18), (28, 20)
OUTSIDE_ARENA, INSIDE_ARENA = (16, 1), (16, 3)
CITY, ARENA = 0, 2
GOBLIN_KING_DEFIED = 189
GOBLIN, GOBLIN_KING = 6, 70
ATTEMPTS = 5
QUEST_ITEM, GOBLIN_RING_HALF = 200, 1
GONE = 0


def carried_quest_rows(save, item):
    return [
        row
        for row in range(save.values[saves.OBJECT_COUNT])
        if save.object_row(row)["type"] == QUEST_ITEM
        and save.object_row(row)["table_index"] == item
        and save.object_row(row)["location"] == saves.CARRIED
    ]


class QuestSitesTest(unittest.TestCase):
    def assert_clean_run(self, game):
        self.assertEqual(game.error_lines(), [])
        self.assertTrue(game.alive())

    def test_the_goblin_kings_ring_half_is_won_at_his_lair_and_offered_to_the_oracle(self):
        # Facing north at the cell north of the hall: one step back opens it.
        save = encounters.strong_dungeon_character("Aldric", NORTH_OF_HALL)
        save.offset = "0.2"
        _, game = saves.start_from_save(self.addCleanup, save)

        # The plea of a first visit; SPACE, then the demand defies him.
        rows = self.enter_hall(game)
        self.assertTrue(trade.shows_at(rows, 2, 2, "assistance. Trolls have stolen half "), rows[2])
        rows = trade.key_then(game, "space", wait_centred, 1, "What shall you do?")
        self.assertTrue(trade.shows_at(rows, 3, 6, "(1) Demand the Goblin's ring or"), rows[3])
        self.assertTrue(trade.shows_at(rows, 4, 6, "(0) Leave?"), rows[4])
        trade.key_then(game, "1", wait_centred, 2, "Thou cans't have the ring only by")
        wait_centred(game, 4, "defeating me! Prepare to duel!")
        maze_helpers.press(game, "space")
        self.assertEqual(maze_helpers.wait_for_position(game), NORTH_OF_HALL)

        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.values[GOBLIN_KING_DEFIED], 1)
        self.assertEqual(saved.values[saves.GOBLIN_FIGHT_PENDING], 1)
        self.assertEqual(saved.values[saves.GOBLIN_KING_SLAIN], 0)

        # The same character, carried to the lair's doorstep. A fight that
        # leaves the king at exactly 0 hit points ends unwon and spends the
        # pending fight; the saved file then gets it back for another try.
        king, _ = encounters.monster(GOBLIN_KING)
        for _ in range(ATTEMPTS):
            v = saved.values
            v[saves.X], v[saves.Y] = SOUTH_OF_LAIR
            v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = SOUTH_OF_LAIR
            v[saves.FACING], v[saves.DEBUG_PANEL] = encounters.NORTH, 1
            v[saves.GOBLIN_FIGHT_PENDING] = 1
            saved.offset = "1"
            quest.reload_moved(game, SLOT, saved)
            encounters.hide_debug_panel(game)
            upper, _ = encounters.step_until_encounter(game)
            self.assertTrue(encounters.header_at(upper, encounters.header_line(king)), upper[5])
            # Once the half is taken, the horde that comes after the king is
            # run from.
            seen, taken = quest.fight_and_take(game, "Goblin Ring Half", menu_key=lambda taken: "0" if taken else "1")
            self.assertEqual(encounters.show_debug_panel(game), LAIR)
            if taken:
                break
            saved = saves.save_to_slot(game, SLOT)
            self.assertEqual(saved.values[saves.GOBLIN_KING_SLAIN], 0, seen[-8:])
        else:
            self.fail("%d fights at the lair left no ring half" % ATTEMPTS)
        # After the king, his horde of goblins.
        goblin, _ = encounters.monster(GOBLIN)
        horde = [h for h in encounters.headers(seen) if goblin in h and king not in h]
        self.assertTrue(horde, encounters.headers(seen)[-8:])

        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.values[saves.GOBLIN_KING_SLAIN], 1)
        halves = carried_quest_rows(saved, GOBLIN_RING_HALF)
        self.assertEqual(len(halves), 1)

        # Down to the oracle on level 2 with the half in the pack.
        v = saved.values
        v[saves.MAP_NUMBER], v[saves.MAP_WIDTH], v[saves.MAP_HEIGHT] = LEVEL_TWO, 32, 32
        v[saves.X], v[saves.Y] = SOUTH_OF_ORACLE
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = SOUTH_OF_ORACLE
        v[saves.FACING] = encounters.NORTH
        saved.offset = "1.8"
        quest.reload_moved(game, SLOT, saved)
        quest.step_into_place(game, "Up", 1, "You stand before the great and mighty")
        wait_centred(game, 5, "words of wisdom?")
        maze_helpers.press(game, "1")
        # The objects' page comes after the three pages of counted goods.
        line = self.find_on_object_page(game, "Goblin Ring Half")
        trade.key_then(game, str(line), wait_centred, 1, "You toss the Goblin Ring Half")
        trade.key_then(game, "space", wait_centred, 1, "The flames flare slightly as the")
        wait_centred(game, 3, "Goblin Ring Half is")
        trade.key_then(game, "space", wait_centred, 1, "I have no interest in your worthless")
        trade.key_then(game, "space", wait_centred, 1, "You stand before the great and mighty")
        maze_helpers.press(game, "2")
        self.assertEqual(maze_helpers.wait_for_position(game), SOUTH_OF_ORACLE)

        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.object_row(halves[0])["location"], GONE)
        self.assert_clean_run(game)

    def enter_hall(self, game):
        """Steps back into the hall until the plea (drawn at column 2, not
        centred) shows."""
        for _ in range(20):
            maze_helpers.press(game, "Down")
            rows = stairs_helpers.read_location_rows(game, 10)
            if trade.shows_at(rows, 1, 2, "Welcome, Sir Traveller! Lend me thine"):
                return rows
        return trade.wait_at(game, 1, 2, "Welcome, Sir Traveller! Lend me thine")

    def find_on_object_page(self, game, name):
        for _ in range(3):
            maze_helpers.press(game, "f")
        rows = trade.wait_location(game, lambda rows: any(name in row for row in rows), repr(name))
        for row in rows:
            if name in row:
                return int(row.split("(", 1)[1].split(")", 1)[0])
        raise AssertionError(rows)

    def test_the_ferry_rows_across_for_two_coppers_at_midnight_and_the_bridge_leads_back(self):
        save = saves.new_city_character("Brannoc")
        v = save.values
        v[saves.X], v[saves.Y] = NORTH_BANK
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = NORTH_BANK
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(quest.cross_at_midnight(game, SLOT, save), FAR_LANDING)

        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.values[saves.COPPER], 248)
        self.assertEqual((saved.values[saves.X], saved.values[saves.Y]), FAR_LANDING)

        # The boatman rows one way only; back over the bridge, still facing
        # north: a step back onto the south bank, west to the bridge, north
        # over it and east along the north bank to where the walk began.
        self.assertEqual(maze_helpers.walk_one_cell(game, "Down"), (28, 21))
        for turn, cells in (("Left", [(x, 21) for x in range(27, 21, -1)]),
                            ("Right", [(22, 20), (22, 19), (22, 18)]),
                            ("Right", [(x, 18) for x in range(23, 29)])):
            maze_helpers.press(game, turn)
            for cell in cells:
                self.assertEqual(maze_helpers.walk_one_cell(game, "Up"), cell)
        self.assertEqual(saves.save_to_slot(game, SLOT).values[saves.COPPER], 248)
        self.assert_clean_run(game)

    def test_the_arena_is_entered_by_its_north_gate_and_left_again(self):
        save = saves.new_city_character("Corwyn")
        v = save.values
        v[saves.X], v[saves.Y] = OUTSIDE_ARENA
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = OUTSIDE_ARENA
        save.offset = "0.2"
        _, game = saves.start_from_save(self.addCleanup, save)

        rows = quest.step_into_place(game, "Down", 1, "You are at the northern entrance")
        self.assertTrue(trade.shows_centred(rows, 3, " to the Arena of Duzav's Demise."), rows[3])
        self.assertTrue(trade.shows_at(rows, 7, 9, "  (1) Enter the Arena"), rows[7])
        self.assertTrue(trade.shows_at(rows, 8, 9, "  (0) Leave the Arena"), rows[8])
        maze_helpers.press(game, "1")
        self.assertEqual(maze_helpers.wait_for_position(game), INSIDE_ARENA)
        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.values[saves.SCENARIO], ARENA)
        self.assertEqual(saved.values[saves.MAP_NUMBER], 0)

        # Facing north still: forward into the gate, and "0" leaves.
        quest.step_into_place(game, "Up", 1, "You are at the northern entrance")
        maze_helpers.press(game, "0")
        self.assertEqual(maze_helpers.wait_for_position(game), OUTSIDE_ARENA)
        saved = saves.save_to_slot(game, SLOT)
        self.assertEqual(saved.values[saves.SCENARIO], CITY)
        self.assert_clean_run(game)


if __name__ == "__main__":
    unittest.main()
