"""Things in hand in the real game: eating a food packet from the "U" pages
(the hunger word and the saved count follow), dropping torches with "D" and
taking them back with "G", opening a locked Dungeon door with a key from its
menu, and casting a known Location spell with "C". Every step is read from
the screen; the eaten packet also from the file the game saves."""
import unittest

import harness
import maze_helpers
import save_helpers as saves
import screen_reader
import stairs_helpers

DUNGEON, EAST = 1, 3
LOCATION_SPELL = 16
# Level 1's guard room: the cell west of its locked door, the cell beyond.
BEFORE_THE_DOOR, BEYOND_THE_DOOR = (51, 8), (52, 8)
SAVE_SLOT = 4


shows_centred = stairs_helpers.shows_centred


def shows_at(rows, row, column, text):
    return screen_reader.text_at(rows, row, column, len(text)) == text


def wait_lower(game, predicate, what):
    """Waits for the lower text area (where the maze's dialogs and the
    information pages stand) to satisfy predicate; returns its rows."""
    return game.wait_for_screen(predicate, what, area="lower", rows=10)


def wait_provisions(game, food, torches, hunger_word=None):
    """Waits for information page 1 to show these counts (and hunger word)."""

    def shown(rows):
        counts = rows[2].split()
        word = rows[8].strip() if hunger_word is not None else None
        return counts[:2] == [str(food), str(torches)] and word == hunger_word

    what = "page 1 with %d food packets, %d torches, hunger %r" % (food, torches, hunger_word)
    return wait_lower(game, shown, what)


def press_until(game, key, predicate, what, limit=20):
    """Presses key one at a time until the lower area satisfies predicate."""
    for _ in range(limit):
        maze_helpers.press(game, key)
        rows = game.read("lower", 10)
        if predicate(rows):
            return rows
    return wait_lower(game, predicate, what)


class ThingsInHandTest(unittest.TestCase):
    def test_u_eats_a_food_packet_and_the_save_keeps_one_fewer(self):
        save = saves.new_city_character("Bramble")
        # Famished; a packet takes off 16, which makes it Hungry.
        save.values[saves.HUNGER] = 50
        _, game = saves.start_from_save(self.addCleanup, save)
        wait_provisions(game, 3, 3, "Famished")

        game.key("u")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 1, "USE"), "the USE pages")
        self.assertTrue(shows_at(rows, 3, 5, "(1) Food Packets: 3"), rows[3])
        self.assertTrue(shows_at(rows, 4, 5, "(2) Water Flasks: 3"), rows[4])
        rows, colours = game.read_with_colours("lower", 10)
        self.assertTrue(shows_at(rows, 8, 2, "Item #, Forward, Back, or ESC to exit"), rows[8])
        # The footer's keys stand out in blue: "#" at column 7, "I" before it grey.
        hash_colour, item_colour = colours[8][6], colours[8][1]
        self.assertGreater(int(hash_colour[2]), int(hash_colour[0]) + 100, hash_colour)
        self.assertLess(abs(int(item_colour[2]) - int(item_colour[0])), 30, item_colour)
        game.key("1")
        wait_provisions(game, 2, 3, "Hungry")

        saved = saves.save_to_slot(game, SAVE_SLOT)
        self.assertEqual(saved.values[saves.FOOD_PACKETS], 2)
        # Two more for every game hour that passed since the load.
        hours = saved.values[saves.HOUR] - save.values[saves.HOUR]
        self.assertEqual(saved.values[saves.HUNGER], 34 + 2 * hours)
        self.assertEqual(game.error_lines(), [])

    def test_d_drops_torches_and_g_takes_the_pile_back(self):
        _, game = saves.start_from_save(self.addCleanup, saves.new_city_character("Tamsin"))
        wait_provisions(game, 3, 3)

        game.key("d")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 1, "DROP"), "the DROP pages")
        self.assertTrue(shows_at(rows, 5, 5, "(3) Unlit Torches: 3"), rows[5])
        # Forward to the second page of goods and back again.
        game.key("f")
        wait_lower(game, lambda rows: shows_at(rows, 4, 5, "(2) Keys: 0"), "commodity page 2")
        game.key("b")
        wait_lower(game, lambda rows: shows_at(rows, 5, 5, "(3) Unlit Torches: 3"), "commodity page 1")
        game.key("3")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 2, "Drop how many?"), "the amount dialog")
        self.assertTrue(shows_at(rows, 9, 10, "Enter amount or press ESC."), rows[9])
        game.key("2")
        wait_lower(game, lambda rows: shows_at(rows, 5, 10, ">2_"), "the amount typed")
        game.key("Return")
        wait_provisions(game, 3, 1)

        game.key("g")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 1, "GET?"), "the GET dialog")
        self.assertTrue(shows_centred(rows, 4, "2 Torch(es)"), rows[4])
        self.assertTrue(shows_centred(rows, 7, "Yes, No or ESC."), rows[7])
        game.key("y")
        wait_provisions(game, 3, 3)
        self.assertEqual(game.error_lines(), [])

    def test_a_key_opens_the_locked_door_from_its_menu(self):
        save = saves.new_city_character("Orrin")
        v = save.values
        v[saves.SCENARIO], v[saves.MAP_NUMBER] = DUNGEON, 1
        v[saves.X], v[saves.Y] = BEFORE_THE_DOOR
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = BEFORE_THE_DOOR
        v[saves.FACING] = EAST
        v[saves.KEYS] = 2
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(maze_helpers.wait_for_position(game), BEFORE_THE_DOOR)

        rows = press_until(game, "Up", lambda rows: shows_centred(rows, 1, "The door won't open. You may:"),
                           "the locked-door menu")
        self.assertTrue(shows_at(rows, 5, 9, "(3) Use a key"), rows[5])
        self.assertTrue(shows_at(rows, 8, 9, "(0) Leave it"), rows[8])
        self.assertEqual(maze_helpers.wait_for_position(game), BEFORE_THE_DOOR, "stopped at the door")
        game.key("3")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 4, "The door opens!"), "the door opening")
        self.assertTrue(shows_centred(rows, 8, "<<< Press any key to continue >>>"), rows[8])
        game.key("space")
        game.wait_for_screen(lambda rows: maze_helpers.read_position(rows) == BEYOND_THE_DOOR,
                             "the cell beyond the door", rows=6)
        # One key spent; page 2 counts the other.
        game.key("F2")
        wait_lower(game, lambda rows: shows_at(rows, 6, 29, "Keys:1 "), "one key left on page 2")
        self.assertEqual(game.error_lines(), [])

    def test_c_casts_location_and_the_position_report_follows(self):
        save = saves.new_city_character("Ilsabet")
        # Skill above 100: the roll (0 to 100) is always below it.
        save.values[saves.KNOWN_SPELL_COUNT] = 1
        save.values[saves.KNOWN_SPELLS], save.values[saves.KNOWN_SPELLS + 1] = LOCATION_SPELL, 150
        _, game = saves.start_from_save(self.addCleanup, save)

        game.key("c")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 1, "CAST"), "the cast menu")
        self.assertTrue(shows_at(rows, 3, 5, "(1) Location 150%"), rows[3])
        self.assertTrue(shows_at(rows, 4, 5, "(2)  "), rows[4])
        game.key("1")
        rows = wait_lower(game, lambda rows: shows_centred(rows, 3, "You cast the spell of"), "the cast message")
        self.assertTrue(shows_centred(rows, 5, "$ Location $"), rows[5])
        game.key("space")
        # The City's start (35, 36): 63 - 36 squares North, 35 East.
        rows = wait_lower(game, lambda rows: shows_centred(rows, 3, "You are 27 squares North"),
                          "the position report")
        self.assertTrue(shows_centred(rows, 4, "and 35 squares East from the SouthWest"), rows[4])
        self.assertTrue(shows_centred(rows, 5, "corner of the City."), rows[5])
        self.assertTrue(shows_centred(rows, 8, "<<< Press any key to continue >>>"), rows[8])
        game.key("x")
        wait_provisions(game, 3, 3)
        self.assertEqual(game.error_lines(), [])


if __name__ == "__main__":
    unittest.main()
