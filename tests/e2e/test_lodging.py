"""The City's lodgings in the real game, each visited from a loaded
character with 200 gold coins, 10 of 40 hit points and a thirst and a
hunger, by a jump onto its cell ("T"): a night in the Green Boar Inn's best
suite that heals and advances the clock, read back from the inn's time
screen, the debug panel, the status header and the purse; water and roast
beef at the Flaming Dragon while a tavern song's lyrics run; and the
rathskeller's menu, its stranger and his rumour."""
import unittest

import lodging_helpers as lodging
import maze_helpers
import save_helpers as saves
import trading_helpers as trade
from trading_helpers import wait_at, wait_centred

START_WORTH = 20000  # 200 gold coins, in copper
START_HIT_POINTS = 10  # of 40
# The best suite at factor 1.0 heals 6 in every hour of sleep.
BEST_SUITE_PRICE = 1600
SLEEP_HOURS = 3
# Water (1) and Roast Beef (50) at factor 1.2.
WATER_PRICE, ROAST_BEEF_PRICE = 1, 60
# The stranger comes about once in a thousand frames.
STRANGER_TIMEOUT = 240.0


def copper_purse(worth):
    return "Your coins in copper " + "{:,}".format(worth)


class LodgingTest(unittest.TestCase):
    def start(self, name):
        _, game = saves.start_from_save(self.addCleanup, lodging.lodging_character(name))
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH)
        return game

    def assert_clean_run(self, game):
        self.assertEqual(game.error_lines(), [])
        self.assertTrue(game.alive())

    def test_a_night_at_the_inn_heals_advances_the_clock_and_is_paid(self):
        game = self.start("Brannoc")
        _, (hour, _), _, _ = saves.read_panel(game)
        self.assertEqual(hour, 10)

        trade.teleport_onto(game, lodging.GREEN_BOAR_INN, wait_at, 0, 6, "You are at the Inn's counter")
        rows = wait_at(game, 2, 10, "Do you wish to")
        for row, label in enumerate(("1) Stay the night", "2) Check the time", "3) Apply for a job", "0) Leave"), 4):
            self.assertTrue(trade.shows_at(rows, row, 12, label), rows[row])
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])
        self.check_time(game, "Hour 10 of day 12")

        rows = trade.key_then(game, "1", wait_at, 0, 8, "Would you like to sleep in")
        self.assertTrue(trade.shows_at(rows, 2, 1, "1) the common area floor"), rows[2])
        self.assertTrue(trade.shows_at(rows, 2, 31, "10"), rows[2])
        self.assertTrue(trade.shows_at(rows, 7, 1, "6) Something better"), rows[7])
        rows = trade.key_then(game, "6", wait_at, 2, 1, "1) a Premium Room")
        self.assertTrue(trade.shows_at(rows, 6, 1, "5) Our BEST Suite"), rows[6])
        self.assertTrue(trade.shows_at(rows, 6, 28, "1,600 coppers"), rows[6])
        self.assertTrue(trade.shows_at(rows, 7, 1, "6) Something cheaper"), rows[7])

        trade.key_then(game, "5", wait_centred, 0, "Our rate for sleeping in")
        rows = wait_centred(game, 1, "our BEST Suite is 1,600 coppers.")
        self.assertTrue(trade.shows_centred(rows, 3, "Do you wish to sign in?"), rows[3])
        self.assertTrue(trade.shows_centred(rows, 5, "(Yes or No)"), rows[5])
        trade.key_then(game, "y", wait_centred, 0, "How many hours from now do you wish")
        rows = wait_centred(game, 2, "(Maximum of 12 hours)?")
        self.assertTrue(trade.shows_at(rows, 4, 3, "1) 1 hour   2) 2 hours  3) 3 hours"), rows[4])
        self.assertTrue(trade.shows_at(rows, 7, 3, "A) 10 hours B) 11 hours C) 12 hours"), rows[7])
        trade.key_then(game, str(SLEEP_HOURS), wait_centred, 2, "You are sleeping in")
        wait_centred(game, 3, "our BEST Suite.")
        # One second of real time for each hour.
        rows = lodging.wait_rows(
            game, lambda rows: trade.shows_centred(rows, 3, "It is time to wake up."), "the wake-up call", 60.0
        )
        self.assertTrue(trade.shows_centred(rows, 2, "Brave adventurer..."), rows[2])
        self.assertTrue(trade.shows_centred(rows, 4, "I hope you rested well."), rows[4])
        self.assertTrue(trade.shows_centred(rows, 9, "( Press a key )"), rows[9])
        # The room is paid on waking.
        trade.key_then(game, "space", wait_at, 0, 6, "You are at the Inn's counter")
        wait_centred(game, 9, copper_purse(START_WORTH - BEST_SUITE_PRICE))
        self.check_time(game, "Hour %d of day 12" % (10 + SLEEP_HOURS))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)

        _, (hour, _), _, _ = saves.read_panel(game)
        self.assertEqual(hour, 10 + SLEEP_HOURS)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - BEST_SUITE_PRICE)
        trade.maze_helpers.press(game, "F12")
        self.assertEqual(
            lodging.read_hit_points(game), ("Hit Points:", START_HIT_POINTS + 6 * SLEEP_HOURS), "6 in every hour"
        )
        self.assert_clean_run(game)

    def check_time(self, game, hour_line):
        """From the counter: the time screen, then the counter again."""
        rows = trade.key_then(game, "2", wait_at, 2, 7, hour_line)
        self.assertTrue(trade.shows_at(rows, 3, 7, "In the month of Rains"), rows[3])
        self.assertTrue(trade.shows_at(rows, 4, 7, "In year 0 since abduction"), rows[4])
        self.assertTrue(trade.shows_centred(rows, 9, "( Press a key )"), rows[9])
        trade.key_then(game, "space", wait_at, 0, 6, "You are at the Inn's counter")

    def test_a_tavern_serves_a_drink_and_a_meal_while_its_song_runs(self):
        game = self.start("Ysolde")
        self.assertEqual(lodging.read_needs(game), ("Thirsty", "Hungry"))
        # The debug panel shares its last row with the lyric row: off.
        trade.maze_helpers.press(game, "F12")
        lines = lodging.tavern_song_lines()

        trade.teleport_onto(game, lodging.FLAMING_DRAGON, wait_at, 0, 7, "Welcome Stranger! You are at")
        rows = wait_at(game, 1, 7, "the entrance. Do you wish to")
        for row, label in enumerate(
            ("1) Go to the bar", "2) Get a table", "3) Sit in a private booth", "4) Apply for a job", "0) Leave"), 3
        ):
            self.assertTrue(trade.shows_at(rows, row, 9, label), rows[row])
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])
        script, _ = lodging.wait_for_song_line(game, lines)

        rows = trade.key_then(game, "1", wait_at, 0, 7, "You are sitting at the bar.")
        self.assertTrue(trade.shows_at(rows, 3, 23, "A few nuts"), rows[3])
        self.assertTrue(trade.shows_at(rows, 4, 7, "1) Hail the Barkeeper"), rows[4])
        self.assertTrue(trade.shows_at(rows, 7, 7, "0) Leave"), rows[7])
        # At the bar the song goes on: a line of the same song comes again.
        lodging.wait_for_song_line(game, [line for line in lines if line[0] == script])

        rows = trade.key_then(game, "1", wait_centred, 0, "What would you like? (0 to go back)")
        self.assertTrue(trade.shows_at(rows, 2, 2, "1) Water"), rows[2])
        self.assertTrue(trade.shows_at(rows, 2, 30, "1   coppers"), rows[2])
        trade.key_then(game, "1", wait_centred, 3, "Right away!")
        rows = trade.key_then(game, "space", wait_at, 0, 7, "You are sitting at the bar.")
        self.assertTrue(trade.shows_at(rows, 1, 7, "Water"), rows[1])
        wait_centred(game, 9, copper_purse(START_WORTH - WATER_PRICE))

        rows = trade.key_then(game, "2", wait_centred, 0, "What would you like? (0 to go back)")
        self.assertTrue(trade.shows_at(rows, 2, 2, "1) Roast Beef"), rows[2])
        self.assertTrue(trade.shows_at(rows, 2, 30, "60  coppers"), rows[2])
        trade.key_then(game, "1", wait_centred, 3, "Right away!")
        rows = trade.key_then(game, "space", wait_at, 0, 7, "You are sitting at the bar.")
        self.assertTrue(trade.shows_at(rows, 1, 23, "Roast Beef"), rows[1])
        wait_centred(game, 9, copper_purse(START_WORTH - WATER_PRICE - ROAST_BEEF_PRICE))
        trade.key_then(game, "0", trade.wait_lower, lambda rows: "Food Packets" in rows[1], "the maze")

        trade.maze_helpers.press(game, "F12")
        trade.wait_back_in_the_maze(game)
        # Water quenches 8 of the thirst, the beef 18 of the hunger.
        self.assertEqual(lodging.read_needs(game), ("", ""))
        self.assertEqual(
            trade.worth_in_copper(trade.read_purse(game)), START_WORTH - WATER_PRICE - ROAST_BEEF_PRICE
        )
        self.assert_clean_run(game)

    def test_the_rathskeller_stranger_tells_a_rumour_and_its_list_serves(self):
        game = self.start("Odric")

        trade.teleport_onto(game, lodging.RATHSKELLER, wait_centred, 0, "Hello, Stranger!")
        rows = wait_centred(game, 2, "Where dost thou wish to sit?")
        self.assertTrue(trade.shows_at(rows, 4, 15, "(1) At the bar"), rows[4])
        self.assertTrue(trade.shows_at(rows, 5, 15, "(2) At a table"), rows[5])
        self.assertTrue(trade.shows_at(rows, 7, 15, "(0) Leave"), rows[7])
        # A stranger may come on any seated frame, even before it is read.
        rows = trade.key_then(game, "2", lodging.wait_rows, lambda rows: not is_seat_choice(rows), "the seat")
        if is_seated(rows):
            self.assertTrue(trade.shows_centred(rows, 0, "Thou art sitting at a table."), rows[0])
            self.assertTrue(trade.shows_at(rows, 4, 6, "(1) Order something"), rows[4])
            # Seated with no key pressed, a stranger comes in time.
            rows = lodging.wait_rows(game, lambda rows: not is_seated(rows), "a stranger", STRANGER_TIMEOUT)
        self.assertTrue(rows[1].strip(), rows)

        rows = trade.key_then(game, "space", wait_centred, 0, "Dost thou wish to:")
        self.assertTrue(trade.shows_at(rows, 2, 10, "(1) Buy him a drink"), rows[2])
        self.assertTrue(trade.shows_at(rows, 6, 10, "(0) Ignore him"), rows[6])
        rows = trade.key_then(
            game, "1", lodging.wait_rows, lambda rows: "The drink will cost you" in rows[1], "the drink's price"
        )
        words = rows[1].split()
        self.assertEqual(words[-1], "silvers.", rows[1])
        drink = int(words[-2])
        self.assertTrue(trade.shows_centred(rows, 3, "OK (Y or N)"), rows[3])
        rows = trade.key_then(game, "y", lodging.wait_rows, lambda rows: "The drink" not in rows[1], "the rumour")
        rumour = " ".join(row.strip() for row in rows[1:3]).strip()
        self.assertRegex(rumour, lodging.RUMOUR, rows)
        # The rumour told, no other stranger comes in this visit.
        rows = trade.key_then(game, "space", wait_centred, 0, "Thou art sitting at a table.")

        # The visit's menu: twenty items drawn for it, in the list menu.
        rows = trade.key_then(game, "1", wait_centred, 0, "What would thou like? (0 to go back)")
        self.assertTrue(trade.shows_at(rows, 2, 1, "(1) "), rows[2])
        charge = int(rows[2][30:33])
        self.assertEqual(rows[2][33:40], "silvers", rows[2])
        self.assertTrue(trade.shows_centred(rows, 9, "Forward, Backward or ESC to exit"), rows[9])
        trade.key_then(game, "1", wait_centred, 1, "Coming up!")
        rows = wait_centred(game, 3, "Is there anything else")
        self.assertTrue(trade.shows_centred(rows, 5, "I can get for you? (Y or N)"), rows[5])
        rows = trade.key_then(game, "n", lodging.wait_rows, is_seated, "the seat")
        eating = rows[0].strip().startswith("Thou art eating ")

        # Leaving during a meal wraps it first.
        if eating:
            trade.key_then(game, "0", wait_centred, 1, "Leaving already?  You haven't")
            maze_helpers.press(game, "space")
        else:
            maze_helpers.press(game, "0")
        wait_at(game, 2, 11, "(1) Say goodbye")
        trade.key_then(game, "1", wait_centred, 1, "Thank you!  Please come again.")
        trade.key_then(game, "space", trade.wait_back_in_the_maze)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - 10 * (charge + drink))
        self.assertEqual(trade.read_food_packets(game), 3 + (1 if eating else 0))
        self.assert_clean_run(game)


def is_seat_choice(rows):
    return "Where dost thou wish to sit?" in rows[2]


def is_seated(rows):
    return "What dost thou wish?" in rows[2]


if __name__ == "__main__":
    unittest.main()
