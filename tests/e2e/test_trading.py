"""The City's trading places in the real game, each visited from a loaded
character with 200 gold coins by a jump onto its cell ("T"): a food packet
bought at the general store, a garment at a clothing shop for an offer above
its price, a weapon at a smithy while its song runs, and a bank account
opened, paid into, saved and found again after quitting and loading. The
purse and the goods are read back from the information pages and the object
list, the account also from the saved file."""
import unittest

import maze_helpers
import save_helpers as saves
import trading_helpers as trade
from trading_helpers import wait_at, wait_centred

START_WORTH = 20000  # 200 gold coins, in copper
BANK_SLOT = 3
# The food packet at 6 silvers; "Simple Red Jerkin" (161) bought for 170;
# "a Dagger" (129) at the Sharp Weaponsmiths' 1.65: 212.
FOOD_PACKET_PRICE = 60
JERKIN_OFFER = 170
DAGGER_PRICE = 212
DAGGER = 62
CLOTHING, CARRIED = 180, saves.CARRIED


def copper_purse(worth):
    return "Your coins in copper " + "{:,}".format(worth)


class TradingTest(unittest.TestCase):
    def start(self, name):
        _, game = saves.start_from_save(self.addCleanup, trade.trading_character(name))
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH)
        return game

    def assert_clean_run(self, game):
        self.assertEqual(game.error_lines(), [])
        self.assertTrue(game.alive())

    def test_general_store_sells_a_food_packet(self):
        game = self.start("Corwen")
        self.assertEqual(trade.read_food_packets(game), 3)

        trade.teleport_onto(game, trade.GENERAL_STORE, wait_at, 1, 1, "Welcome to our shoppe. I am Omar, Jeff's")
        rows = wait_at(game, 2, 4, "twin brother.  How can I help you?")
        self.assertTrue(trade.shows_at(rows, 4, 6, "(1) Stocking up on provisions"), rows[4])
        self.assertTrue(trade.shows_at(rows, 8, 6, "(0) Leave"), rows[8])
        rows = trade.key_then(game, "1", wait_at, 1, 1, "What provisions are you interested in?")
        self.assertTrue(trade.shows_at(rows, 3, 6, "(1) Nourishing food packets"), rows[3])
        self.assertTrue(trade.shows_at(rows, 8, 6, "(0) Buy something else"), rows[8])
        trade.key_then(game, "1", wait_centred, 1, "How many food packets do you want")
        wait_centred(game, 3, "at 6 silvers each?")
        trade.type_amount(game, "1", 7, 10)
        wait_centred(game, 1, "That will be 6 silvers for one of")
        rows = wait_centred(game, 2, "my fine food packets.")
        self.assertTrue(trade.shows_at(rows, 6, 12, "(1) Agree to sale"), rows[6])
        self.assertTrue(trade.shows_at(rows, 7, 12, "(2) Forget it"), rows[7])
        trade.key_then(game, "1", wait_centred, 1, "A thousand blessings.")
        trade.key_then(game, "space", wait_at, 1, 1, "What provisions are you interested in?")
        trade.key_then(game, "0", wait_at, 1, 1, "Welcome to our shoppe. I am Omar, Jeff's")
        trade.key_then(game, "0", trade.wait_back_in_the_maze)

        self.assertEqual(trade.read_food_packets(game), 4)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - FOOD_PACKET_PRICE)
        self.assert_clean_run(game)

    def test_clothing_shop_sells_a_garment_for_an_offer_above_its_price(self):
        game = self.start("Maelis")

        trade.teleport_onto(game, trade.SMILEYS_SHOP, wait_at, 0, 13, "Welcome Stranger!")
        rows = wait_at(game, 3, 7, "Do you wish to see our wares?")
        self.assertTrue(trade.shows_centred(rows, 5, "(Yes or No)"), rows[5])
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])
        rows = trade.key_then(game, "y", wait_centred, 0, "What would you like? (0 to leave)")
        self.assertTrue(trade.shows_at(rows, 2, 1, "(1) Fine Yellow Wool Pants"), rows[2])
        self.assertTrue(trade.shows_at(rows, 2, 38, "283"), rows[2])
        self.assertTrue(trade.shows_at(rows, 5, 1, "(4) Simple Red Jerkin"), rows[5])
        self.assertTrue(trade.shows_at(rows, 5, 38, "161"), rows[5])

        trade.key_then(game, "4", wait_centred, 0, "The cost for Simple Red Jerkin")
        rows = wait_centred(game, 1, "is 161 coppers. Agreed?")
        for row, label in enumerate(
            ("1) Agree to price", "2) Make an offer", "3) Select other apparel", "0) Buy something else"), 3
        ):
            self.assertTrue(trade.shows_at(rows, row, 11, label), rows[row])
        trade.key_then(game, "2", wait_centred, 0, "How many coppers do you offer?")
        trade.type_amount(game, str(JERKIN_OFFER), 5, 17)
        # An offer above the price is taken, and charged in full.
        wait_centred(game, 1, "I'll take it!")
        trade.key_then(game, "space", wait_centred, 1, "Excellent decision")
        trade.key_then(game, "space", wait_centred, 0, "What would you like? (0 to leave)")
        wait_centred(game, 9, copper_purse(START_WORTH - JERKIN_OFFER))
        trade.key_then(game, "Escape", trade.wait_back_in_the_maze)

        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - JERKIN_OFFER)
        objects = trade.carried_objects(game)
        self.assertIn((CLOTHING, CARRIED, "Simple Red Jerkin"), objects)
        self.assert_clean_run(game)

    def test_smithy_sells_a_weapon_while_its_song_runs(self):
        game = self.start("Thorvald")
        # The debug panel shares its last row with the lyric row: off.
        trade.maze_helpers.press(game, "F12")
        dagger = trade.weapon_name(DAGGER)

        trade.teleport_onto(game, trade.SHARP_WEAPONSMITHS, wait_at, 0, 13, "Welcome Stranger!")
        rows = wait_at(game, 3, 7, "Do you wish to see our wares?")
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])
        # The song starts with the welcome; its first line comes after four
        # seconds of music.
        lines = trade.song_lines("armor.txt")
        self.assertIn((1, "STRIKE IT WHILE HOT"), lines)
        first = trade.wait_for_lyrics(game, lines)

        rows = trade.key_then(game, "y", wait_centred, 0, "What would you like? (0 to leave)")
        # The list's frames step the lyrics too: the next line comes.
        trade.wait_for_lyrics(game, [(column, text) for column, text in lines if text not in first])
        self.assertTrue(trade.shows_at(rows, 2, 2, "1) " + trade.weapon_name(61)), rows[2])
        self.assertTrue(trade.shows_at(rows, 2, 30, "186 coppers"), rows[2])
        self.assertTrue(trade.shows_at(rows, 3, 2, "2) " + dagger), rows[3])
        self.assertTrue(trade.shows_at(rows, 3, 30, "212 coppers"), rows[3])
        trade.key_then(game, "2", wait_centred, 0, "The cost for a Dagger")
        rows = wait_centred(game, 1, "is 212 coppers. Agreed?")
        self.assertTrue(trade.shows_at(rows, 5, 11, "3) No sale"), rows[5])
        self.assertTrue(trade.shows_at(rows, 6, 11, "0) Leave"), rows[6])
        trade.key_then(game, "1", wait_centred, 1, "An excellent choice!")
        wait_centred(game, 9, "( Press a key )")
        trade.key_then(game, "space", wait_centred, 0, "What would you like? (0 to leave)")
        wait_centred(game, 9, copper_purse(START_WORTH - DAGGER_PRICE))
        # Page 2 is up since the purse was read; the panel is still off.
        trade.key_then(game, "0", trade.wait_lower, lambda rows: "Gold Coins" in rows[1], "the maze")

        trade.maze_helpers.press(game, "F12")
        trade.wait_back_in_the_maze(game)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - DAGGER_PRICE)
        self.assertIn((saves.WEAPON, CARRIED, dagger), trade.carried_objects(game))
        self.assert_clean_run(game)

    def test_bank_account_keeps_its_balance_over_save_quit_and_load(self):
        game = self.start("Ismene")

        trade.teleport_onto(game, trade.FIRST_CITY_BANK, wait_centred, 0, "How may I be of service?")
        rows = wait_at(game, 2, 2, "1) Open, or 2) Close an account")
        self.assertTrue(trade.shows_at(rows, 8, 2, "0) Leave"), rows[8])
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])
        rows = trade.key_then(game, "1", wait_centred, 0, "What account would you like to open?")
        self.assertTrue(trade.shows_at(rows, 6, 2, "(0) Other banking options"), rows[6])
        trade.key_then(game, "1", wait_at, 0, 2, "Bank Policy - Low Risk Account")
        rows = wait_at(game, 3, 2, "1. Average interest 0.5% per day.")
        self.assertTrue(trade.shows_at(rows, 6, 5, "approximately 0.3% per day."), rows[6])
        trade.key_then(game, "space", wait_centred, 0, "Deposit how much (in coppers)?")
        trade.type_amount(game, "500", 5, 17)
        wait_centred(game, 2, "We are glad to be of service.")
        trade.key_then(game, "space", wait_centred, 0, "How may I be of service?")

        rows = trade.key_then(game, "3", wait_centred, 0, "Deposit in which account?")
        self.assertTrue(trade.shows_at(rows, 2, 2, "(1) Low Risk Account    : 500"), rows[2])
        self.assertTrue(trade.shows_at(rows, 3, 2, "(2) Medium Risk Account : No account"), rows[3])
        trade.key_then(game, "1", wait_centred, 0, "Deposit how much (in coppers)?")
        trade.type_amount(game, "250", 5, 17)
        wait_centred(game, 2, "We are glad to be of service.")
        trade.key_then(game, "space", wait_centred, 0, "How may I be of service?")
        self.check_balance(game, "750")
        wait_centred(game, 9, copper_purse(START_WORTH - 750))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)

        saved = trade.save_to_slot(game, BANK_SLOT)
        self.assertEqual(saved.values[saves.ACCOUNT_OPEN : saves.ACCOUNT_OPEN + 9], [1] + [0] * 8)
        self.assertEqual(saved.values[saves.ACCOUNT_BALANCE : saves.ACCOUNT_BALANCE + 9], [750] + [0] * 8)
        self.assertEqual(trade.worth_in_copper(saved.coins()), START_WORTH - 750)

        maze_helpers.quit_to_main_menu(game)
        saves.load_slot(game, BANK_SLOT)
        saves.read_panel(game)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - 750)
        trade.teleport_onto(game, trade.FIRST_CITY_BANK, wait_centred, 0, "How may I be of service?")
        self.check_balance(game, "750")
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        self.assert_clean_run(game)

    def check_balance(self, game, balance):
        """From the bank's menu: its balances (only the low-risk account
        open), then the menu again."""
        trade.key_then(game, "5", wait_at, 0, 2, "Account Balances")
        rows = wait_at(game, 2, 2, "Low Risk Account:    " + balance)
        self.assertTrue(trade.shows_at(rows, 4, 2, "Medium Risk Account: Closed"), rows[4])
        self.assertTrue(trade.shows_at(rows, 6, 2, "High Risk Account:   Closed"), rows[6])
        self.assertTrue(trade.shows_centred(rows, 9, "(Press SPACE to continue)"), rows[9])
        trade.key_then(game, "space", wait_centred, 0, "How may I be of service?")


if __name__ == "__main__":
    unittest.main()
