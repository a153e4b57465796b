"""A City guild hall and a healer in the real game, each visited from a
loaded character with 200 gold coins and 10 of 40 hit points by a jump onto
its cell ("T"): the Green Wizards Academy's first-visit lesson, full
membership and its ring, a spell learnt and paid for, the spell cast from
the maze with "C", and the known spell kept by a save and a load; the
Healer's Rest (in during even hours) healing hit points for coppers; and a
spell known at full skill, from a crafted save, taking effect when cast."""
import unittest

import lodging_helpers as lodging
import maze_helpers
import save_helpers as saves
import trading_helpers as trade
from trading_helpers import wait_at, wait_centred

# The City cells (x, y) from tools/datagen/maps/city.map and the guild table.
GREEN_WIZARDS_ACADEMY = (11, 21)  # guild row 3: alignment 96 to 160, level 2
HEALERS_REST = (31, 43)  # place 75, in during even hours

START_WORTH = 20000  # 200 gold coins, in copper
START_HIT_POINTS = 10  # of 40
FULL_DUES, HEALING_PRICE = 150, 42  # silvers
HEALING_SPELL, LEARNT_SKILL = 13, 40
CONJURE_FOOD_SPELL, FULL_SKILL = 4, 100
# A healer's price per hit point on a first visit.
HEAL_PER_HIT_POINT, HITS_BOUGHT = 10, 20
SAVE_SLOT = 4


def guild_character(name):
    """The lodging character (day 12, ten in the morning, 200 gold coins,
    10 of 40 hit points) at level 2 with a middling alignment, knowing no
    spell."""
    save = lodging.lodging_character(name)
    v = save.values
    v[saves.LEVEL], v[saves.ALIGNMENT] = 2, 128
    v[saves.KNOWN_SPELL_COUNT] = 0
    return save


def copper_purse(worth):
    return "Your coins in copper " + "{:,}".format(worth)


def silver_purse(worth):
    return "Your coins in silver " + "{:,}".format(worth // 10)


def is_cast(rows, name):
    return trade.shows_centred(rows, 3, "You cast the spell of") and trade.shows_centred(rows, 5, "$ %s $" % name)


def is_backfire(rows):
    return trade.shows_centred(rows, 3, "The spell failed") and "and backfired for " in rows[5]


class GuildsTest(unittest.TestCase):
    def start(self, name):
        _, game = saves.start_from_save(self.addCleanup, guild_character(name))
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH)
        return game

    def assert_clean_run(self, game):
        self.assertEqual(game.error_lines(), [])
        self.assertTrue(game.alive())

    def open_cast_menu(self, game):
        """"C" in the maze: the cast menu's first page; returns its rows."""
        maze_helpers.press(game, "c")
        rows = trade.wait_lower(game, lambda rows: trade.shows_centred(rows, 1, "CAST"), "the cast menu")
        self.assertTrue(trade.shows_at(rows, 3, 5, "(1)"), rows[3])
        return rows

    def test_a_guild_takes_a_member_teaches_a_spell_that_is_cast_and_kept(self):
        game = self.start("Maelis")

        trade.teleport_onto(game, GREEN_WIZARDS_ACADEMY, wait_centred, 1, "A Mage from the Green Wizards Academy")
        rows = wait_centred(game, 2, "uses special magic to")
        self.assertTrue(rows[3].strip().startswith("increase your stamina to "), rows[3])
        rows = trade.key_then(game, "space", wait_centred, 1, "Welcome to the Green Wizards Academy.")
        self.assertTrue(trade.shows_at(rows, 3, 6, "(1) Apply for Guild membership."), rows[3])
        self.assertTrue(trade.shows_at(rows, 5, 6, "(0) Leave."), rows[5])

        rows = trade.key_then(game, "1", wait_centred, 2, "Dues are %d silvers." % FULL_DUES)
        self.assertTrue(trade.shows_centred(rows, 4, "Do you still wish to join? (Y or N)"), rows[4])
        self.assertTrue(trade.shows_centred(rows, 9, silver_purse(START_WORTH)), rows[9])
        rows = trade.key_then(game, "y", wait_centred, 1, "You are now part of our ancient order!")
        self.assertTrue(trade.shows_centred(rows, 7, "from the Red Wizards University!"), rows[7])
        rows = trade.key_then(game, "space", wait_at, 1, 8, "(1) Charge your Guild Ring")
        self.assertTrue(trade.shows_at(rows, 3, 8, "(3) Learn Guild spells"), rows[3])
        self.assertTrue(trade.shows_at(rows, 7, 8, "(0) Leave"), rows[7])

        rows = trade.key_then(game, "3", wait_centred, 0, "Which spell would you like to learn? ")
        for row, name in enumerate(("(1) Healing", "(2) Location", "(3) Shield"), 2):
            self.assertTrue(trade.shows_at(rows, row, 1, name), rows[row])
            self.assertTrue(trade.shows_at(rows, row, 31, "%d silvers" % HEALING_PRICE), rows[row])
        worth = START_WORTH - 10 * FULL_DUES
        self.assertTrue(trade.shows_centred(rows, 9, silver_purse(worth)), rows[9])
        trade.key_then(game, "1", wait_centred, 2, "It is done!")
        worth -= 10 * HEALING_PRICE
        rows = trade.key_then(game, "space", wait_centred, 0, "Which spell would you like to learn? ")
        wait_centred(game, 9, silver_purse(worth))
        # A second lesson in the same spell is refused and costs nothing.
        trade.key_then(game, "1", wait_centred, 2, "You have already learnt that spell!")
        trade.key_then(game, "space", wait_centred, 0, "Which spell would you like to learn? ")
        trade.key_then(game, "Escape", wait_at, 3, 8, "(3) Learn Guild spells")
        trade.key_then(game, "0", wait_centred, 2, "Come again soon,")
        wait_centred(game, 4, "Brother Maelis.")
        trade.key_then(game, "space", trade.wait_back_in_the_maze)
        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), worth)
        self.assertIn(
            (201, saves.CARRIED), [(kind, where) for kind, where, _ in trade.carried_objects(game)], "the ring"
        )

        rows = self.open_cast_menu(game)
        self.assertTrue(trade.shows_at(rows, 3, 9, "Healing %d%%" % LEARNT_SKILL), rows[3])
        self.assertFalse(rows[4][9:].strip(), rows[4])
        # At a skill of 40 the cast may fail; either way the spell is cast.
        maze_helpers.press(game, "1")
        trade.wait_lower(game, lambda rows: is_cast(rows, "Healing") or is_backfire(rows), "the cast or its backfire")
        maze_helpers.press(game, "space")
        saves.read_panel(game)

        save = saves.save_to_slot(game, SAVE_SLOT)
        self.assertEqual(save.values[saves.KNOWN_SPELL_COUNT], 1)
        self.assertEqual(save.values[saves.KNOWN_SPELLS : saves.KNOWN_SPELLS + 2], [HEALING_SPELL, LEARNT_SKILL])
        maze_helpers.quit_to_main_menu(game)
        saves.load_slot(game, SAVE_SLOT)
        saves.read_panel(game)
        rows = self.open_cast_menu(game)
        self.assertTrue(trade.shows_at(rows, 3, 9, "Healing %d%%" % LEARNT_SKILL), rows[3])
        maze_helpers.press(game, "Escape")
        saves.read_panel(game)
        self.assert_clean_run(game)

    def test_a_healer_heals_hit_points_for_coppers(self):
        game = self.start("Corwin")
        # The header shows the hit points with the debug panel off.
        maze_helpers.press(game, "F12")
        self.assertEqual(lodging.read_hit_points(game), ("Hit Points:", START_HIT_POINTS))
        maze_helpers.press(game, "F12")
        saves.read_panel(game)

        trade.teleport_onto(game, HEALERS_REST, wait_centred, 0, "Welcome Stranger!")
        rows = wait_centred(game, 1, "How may I serve you?")
        labels = ("(1) Heal", "(2) Cleanse", "(3) Remove delusions", "(4) Diagnose", "(0) Leave")
        for row, label in enumerate(labels, 3):
            self.assertTrue(trade.shows_at(rows, row, 11, label), rows[row])
        self.assertTrue(trade.shows_centred(rows, 9, copper_purse(START_WORTH)), rows[9])

        rows = trade.key_then(game, "1", wait_centred, 0, "Cure how many hits at")
        self.assertIn("%d coppers each?" % HEAL_PER_HIT_POINT, rows[2])
        trade.type_amount(game, str(HITS_BOUGHT), 5, 17)
        lodging.wait_rows(game, lambda rows: "IT SHALL BE DONE!" in "".join(rows), "the cure")
        rows = trade.key_then(game, "space", wait_centred, 0, "Welcome Stranger!")
        paid = HEAL_PER_HIT_POINT * HITS_BOUGHT
        wait_centred(game, 9, copper_purse(START_WORTH - paid))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)

        self.assertEqual(trade.worth_in_copper(trade.read_purse(game)), START_WORTH - paid)
        maze_helpers.press(game, "F12")
        self.assertEqual(lodging.read_hit_points(game), ("Hit Points:", START_HIT_POINTS + HITS_BOUGHT))
        self.assert_clean_run(game)

    def test_a_spell_known_at_full_skill_takes_effect_when_cast(self):
        save = guild_character("Tamsin")
        v = save.values
        v[saves.KNOWN_SPELL_COUNT] = 1
        v[saves.KNOWN_SPELLS], v[saves.KNOWN_SPELLS + 1] = CONJURE_FOOD_SPELL, FULL_SKILL
        _, game = saves.start_from_save(self.addCleanup, save)
        self.assertEqual(trade.read_food_packets(game), 3)

        # A roll of 100 fails even at full skill: a backfire takes no food.
        for _ in range(3):
            rows = self.open_cast_menu(game)
            self.assertTrue(trade.shows_at(rows, 3, 9, "Conjure Food %d%%" % FULL_SKILL), rows[3])
            maze_helpers.press(game, "1")
            rows = trade.wait_lower(
                game, lambda rows: is_cast(rows, "Conjure Food") or is_backfire(rows), "the cast or its backfire"
            )
            maze_helpers.press(game, "space")
            saves.read_panel(game)
            if is_cast(rows, "Conjure Food"):
                break
        self.assertTrue(is_cast(rows, "Conjure Food"), rows)
        self.assertEqual(trade.read_food_packets(game), 4)
        self.assert_clean_run(game)


if __name__ == "__main__":
    unittest.main()
