"""The city part of the whole-game walk, in three parts that run side by
side, each starting where the one before leaves off. The shops: a character
made through the screens, given a purse, a wound and a thirst by an edit of
its saved file, goes round the City's healers, taverns and shops by jumps
onto their cells ("T") and does each place's main thing. The bank and
lodgings, from a fixture save of the character as the shops leave it; the
sites, from one as the lodgings leave it: it joins a guild, casts its
spell, crosses on the ferry and tries the Arena's gates, then it is saved,
the game left through its menus, started again and the slot loaded, and the
character is found as it was. Each step checks the screen and the saved
file."""
import re

import creation_helpers as creation
import harness
import lodging_helpers as lodging
import maze_helpers
import playthrough
import playthrough_helpers as walk
import quest_helpers as quest
import save_helpers as saves
import stairs_helpers
import test_guilds
import test_quest_sites as sites
import trading_helpers as trade
from test_guilds import copper_purse, silver_purse
from test_lodging import is_seated
from trading_helpers import wait_at, wait_centred

NAME = "Quillon"
SLOT, LAST_SLOT, CHECK_SLOT = 1, 2, 3
START_WORTH = 20000  # 200 gold coins, in copper
START_HIT_POINTS, MAX_HIT_POINTS = 10, 40
# A new City character's least purse, and its supplies.
NEW_COPPER, NEW_SUPPLIES = 200, 3
# What the walk's fixture day gives the created character: the clock, the
# purse, the wound and the needs, level and stealth, the day's stocks and
# menus (see trading_helpers.trading_character and lodging_helpers).
GIVEN = (
    (saves.MINUTE, 5),
    (saves.SILVER, 3),
    (saves.MAX_HIT_POINTS, 2),
    (saves.LEVEL, 1),
    (saves.STEALTH, 1),
    (saves.THIRST, 2),
    (saves.ALIGNMENT, 1),
    (saves.SMITH_STOCK, 40),
    (saves.CLOTHING_SHOP_STOCK, 180),
    (saves.TAVERN_FOOD_MENUS, 6 * lodging.TAVERN_COUNT),
    (saves.TAVERN_DRINK_MENUS, 6 * lodging.TAVERN_COUNT),
)
HOUSE_OF_HEALING = (30, 35)  # in during odd hours; the Healer's Rest in even
HEAL_PER_HIT_POINT, HITS_BOUGHT = 10, 20
WATER_PRICE, ROAST_BEEF_PRICE = 1, 60
FOOD_PACKET_PRICE = 60
JERKIN, JERKIN_PRICE = "Simple Red Jerkin", 161
DAGGER, DAGGER_PRICE = 62, 212
OPENED, DEPOSIT, WITHDRAWN = 80, 70, 50
BEST_SUITE_PRICE, BEST_SUITE_HEAL = 1600, 6
HOVEL_DONATION, HOVEL_STANDING = 31, 160  # above 30 buys the place by the fire
GUILD_RING = 201
GUILD_MEMBERSHIPS, RING_CHARGES = 130, 144
GREEN_WIZARDS_ROW, FULL_MEMBER = 3, 0xFF
# City cells (x, y) from tools/datagen/maps/city.map: the hovel, the
# Arena's south and west gates.
HOVEL, SOUTH_GATE, WEST_GATE = (55, 3), (16, 12), (9, 7)


# What the shops leave (the healer, the tavern, the general store, a
# clothing shop and a smithy): the clock, the purse, hit points, needs and
# food packets, the healer's visit and the things bought; then what the bank
# and the lodgings leave.
AFTER_SHOPS = {
    saves.MINUTE: 9, saves.HOUR: 10,
    saves.GOLD: 193, saves.SILVER: 0, saves.COPPER: 6,
    saves.HIT_POINTS: START_HIT_POINTS + HITS_BOUGHT, saves.MAX_HIT_POINTS: MAX_HIT_POINTS,
    saves.THIRST: 12, saves.HUNGER: 2, saves.FOOD_PACKETS: NEW_SUPPLIES + 1,
    HOVEL_STANDING: 5,
    # The second healer's visit: day, hour and minute.
    204: 12, 206: 10, 208: 1,
}
AFTER_LODGINGS = {
    saves.MINUTE: 15, saves.HOUR: 13,
    saves.GOLD: 175, saves.SILVER: 3, saves.COPPER: 5,
    saves.HIT_POINTS: MAX_HIT_POINTS,
    saves.THIRST: 6, saves.HUNGER: 6,
    # A first donation over 30 coppers: the keeper's best standing.
    HOVEL_STANDING: 4,
    saves.ACCOUNT_OPEN: 1, saves.ACCOUNT_BALANCE: OPENED + DEPOSIT - WITHDRAWN,
}
JERKIN_ROW = 16  # of the clothing table


def after_shops():
    """The walk's character as the shops leave it, for the bank and lodgings
    to start from: the guild fixture's day, level and alignment, with the
    purse, healing, needs and goods that the shops gave."""
    save = test_guilds.guild_character(NAME)
    v = save.values
    for position, value in AFTER_SHOPS.items():
        v[position] = value
    save.set_object_row(1, type=saves.CLOTHING, table_index=JERKIN_ROW, location=saves.CARRIED, extra=12)
    save.set_object_row(2, type=saves.WEAPON, table_index=DAGGER, location=saves.CARRIED, extra=12)
    v[saves.OBJECT_COUNT] = 3
    return save


def after_lodgings():
    """The character as the bank and lodgings leave it, for the sites."""
    save = after_shops()
    for position, value in AFTER_LODGINGS.items():
        save.values[position] = value
    return save


def run_shops(test):
    """Walks the shops; test is the unittest.TestCase (for addCleanup)."""
    City(test, "city-shops").shops()


def run_lodgings(test):
    """Walks the bank and lodgings from a fixture save of what the shops
    leave."""
    City(test, "city-lodgings").lodgings()


def run_sites(test):
    """Walks the sites from a fixture save of what the lodgings leave."""
    City(test, "city-sites").sites()


class City:
    def __init__(self, test, part):
        self.test = test
        self.steps = playthrough.Steps(part)
        self.game = None
        self.worth = None
        self.save = None

    # --- small checks --------------------------------------------------------

    def check(self, condition, what):
        if not condition:
            raise AssertionError(what)

    def equal(self, actual, expected, what=""):
        self.test.assertEqual(actual, expected, what)

    def purse_is(self, worth):
        """The purse on page 2, in copper."""
        self.equal(trade.worth_in_copper(trade.read_purse(self.game)), worth, "the purse")
        self.worth = worth

    def saved(self, slot=SLOT):
        self.save = saves.save_to_slot(self.game, slot)
        return self.save.values

    def clean_run(self):
        self.test.assertEqual(self.game.error_lines(), [])

    def start(self, files=None):
        _, self.game = saves.start_private_game(self.test.addCleanup, files=files)
        self.steps.game = self.game
        harness.wait_for_main_menu(self.game)

    # --- the walk ------------------------------------------------------------

    def shops(self):
        steps = self.steps
        self.start()
        with steps.step("create a City character through the screens"):
            self.create()
        with steps.step("give it a purse, a wound and a thirst in its saved file"):
            self.prepare()
        with steps.step("be healed at a healer"):
            self.healer()
        with steps.step("eat and drink at a tavern"):
            self.tavern()
        with steps.step("buy at the general store"):
            self.general_store()
        with steps.step("buy at a clothing shop"):
            self.clothing_shop()
        with steps.step("buy at a smithy"):
            self.smithy()

    def lodgings(self):
        steps = self.steps
        with steps.step("load the character as the shops leave it"):
            self.load_fixture(after_shops())
        with steps.step("open an account at a bank, deposit and withdraw"):
            self.bank()
        with steps.step("order at the rathskeller"):
            self.rathskeller()
        with steps.step("sleep at an inn"):
            self.inn()
        with steps.step("sleep at the hovel"):
            self.hovel()

    def sites(self):
        steps = self.steps
        with steps.step("load the character as the bank and lodgings leave it"):
            self.load_fixture(after_lodgings())
        with steps.step("join a guild and learn a spell"):
            self.guild()
        with steps.step("cast the spell"):
            self.cast()
        with steps.step("cross on the ferry at midnight"):
            self.ferry()
        with steps.step("be turned away at the Arena's south gate"):
            self.arena_south_gate()
        with steps.step("find the Arena's west gate barred"):
            self.arena_west_gate()
        with steps.step("go into the Arena by its north gate and out again"):
            self.arena_north_gate()
        with steps.step("save, leave the game and start it again"):
            self.save_leave_and_start_again()
        with steps.step("load the slot and find the character as it was"):
            self.load_and_compare()

    def load_fixture(self, fixture):
        _, self.game = saves.start_from_save(self.test.addCleanup, fixture, slot=SLOT)
        self.steps.game = self.game
        self.save = fixture
        self.equal(maze_helpers.wait_for_position(self.game), saves.CITY_START)
        self.purse_is(trade.worth_in_copper(fixture.coins()))

    def create(self):
        game = self.game
        name_row, stats, _ = creation.create_character(game, "1", NAME, "m")
        self.check(name_row[1:].startswith(NAME + " "), name_row)
        # The debug panel shows the position that the saves and jumps need;
        # until the file's stealth is raised, the City's folk may come by.
        self.save = walk.save_past_encounters(game, SLOT)
        v = self.save.values
        self.equal(self.save.name, NAME)
        self.equal(game.slot_names()[SLOT], NAME)
        self.equal((v[saves.SCENARIO], v[saves.MAP_NUMBER], v[saves.X], v[saves.Y]), (0, 0) + saves.CITY_START)
        self.equal(v[saves.SEX], 1)
        self.equal(list(v[saves.STATISTICS.start : saves.STATISTICS.stop]), stats, "the statistics shown")
        # The money reel's coppers on top of 200.
        self.equal(self.save.coins()[:2], (0, 0))
        self.check(self.save.coins()[2] >= NEW_COPPER, self.save.coins())
        self.equal(v[saves.FOOD_PACKETS : saves.WATER_FLASKS + 1], [NEW_SUPPLIES] * 3)
        self.equal(v[saves.OBJECT_COUNT], 1, "the robe")
        self.equal(v[saves.KNOWN_SPELL_COUNT], 0)
        self.equal((v[HOVEL_STANDING], v[saves.STORE_GOODWILL]), (5, 2))
        self.equal(v[saves.SMITH_STANDING : saves.SMITH_STANDING + 4], [2] * 4)
        self.clean_run()

    def prepare(self):
        # The guild needs level 2; the places need the fixture's day.
        walk.take_over(self.save, test_guilds.guild_character(NAME), GIVEN)
        # A new character has made no step yet: the way back out of a place
        # starts on its own cell.
        v = self.save.values
        v[saves.X], v[saves.Y] = v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = saves.CITY_START
        walk.reload_past_encounters(self.game, SLOT, self.save)
        self.purse_is(START_WORTH)
        _, clock, _, _ = saves.read_panel(self.game)
        self.equal(clock[0], 10)

    def healer(self):
        game = self.game
        _, (hour, _), _, _ = saves.read_panel(game)
        healer = test_guilds.HEALERS_REST if hour % 2 == 0 else HOUSE_OF_HEALING
        trade.teleport_onto(game, healer, wait_centred, 0, "Welcome Stranger!")
        rows = wait_centred(game, 1, "How may I serve you?")
        self.check(trade.shows_centred(rows, 9, copper_purse(self.worth)), rows[9])
        rows = trade.key_then(game, "1", wait_centred, 0, "Cure how many hits at")
        self.check("%d coppers each?" % HEAL_PER_HIT_POINT in rows[2], rows[2])
        trade.type_amount(game, str(HITS_BOUGHT), 5, 17)
        lodging.wait_rows(game, lambda rows: "IT SHALL BE DONE!" in "".join(rows), "the cure")
        paid = HEAL_PER_HIT_POINT * HITS_BOUGHT
        trade.key_then(game, "space", wait_centred, 9, copper_purse(self.worth - paid))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        self.purse_is(self.worth - paid)
        v = self.saved()
        self.equal(v[saves.HIT_POINTS], START_HIT_POINTS + HITS_BOUGHT)

    def tavern(self):
        game = self.game
        self.equal(lodging.read_needs(game), ("Thirsty", "Hungry"))
        before = self.save.values
        trade.teleport_onto(game, lodging.FLAMING_DRAGON, wait_at, 0, 7, "Welcome Stranger! You are at")
        trade.key_then(game, "1", wait_at, 0, 7, "You are sitting at the bar.")
        rows = trade.key_then(game, "1", wait_centred, 0, "What would you like? (0 to go back)")
        self.check(trade.shows_at(rows, 2, 2, "1) Water"), rows[2])
        trade.key_then(game, "1", wait_centred, 3, "Right away!")
        trade.key_then(game, "space", wait_at, 0, 7, "You are sitting at the bar.")
        rows = trade.key_then(game, "2", wait_centred, 0, "What would you like? (0 to go back)")
        self.check(trade.shows_at(rows, 2, 2, "1) Roast Beef"), rows[2])
        trade.key_then(game, "1", wait_centred, 3, "Right away!")
        rows = trade.key_then(game, "space", wait_at, 0, 7, "You are sitting at the bar.")
        self.check(trade.shows_at(rows, 1, 23, "Roast Beef"), rows[1])
        paid = WATER_PRICE + ROAST_BEEF_PRICE
        wait_centred(game, 9, copper_purse(self.worth - paid))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        self.equal(lodging.read_needs(game), ("", ""))
        self.purse_is(self.worth - paid)
        v = self.saved()
        # Water quenches 8 of the thirst, the beef 18 of the hunger; an hour
        # may have struck in between.
        self.check(before[saves.THIRST] - 8 <= v[saves.THIRST] <= before[saves.THIRST] - 6, v[saves.THIRST])
        self.check(before[saves.HUNGER] - 18 <= v[saves.HUNGER] <= before[saves.HUNGER] - 16, v[saves.HUNGER])

    def general_store(self):
        game = self.game
        trade.teleport_onto(game, trade.GENERAL_STORE, wait_at, 1, 1, "Welcome to our shoppe. I am Omar, Jeff's")
        trade.key_then(game, "1", wait_at, 1, 1, "What provisions are you interested in?")
        trade.key_then(game, "1", wait_centred, 1, "How many food packets do you want")
        trade.type_amount(game, "1", 7, 10)
        wait_centred(game, 1, "That will be 6 silvers for one of")
        trade.key_then(game, "1", wait_centred, 1, "A thousand blessings.")
        trade.key_then(game, "space", wait_at, 1, 1, "What provisions are you interested in?")
        trade.key_then(game, "0", wait_at, 1, 1, "Welcome to our shoppe. I am Omar, Jeff's")
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        self.equal(trade.read_food_packets(game), NEW_SUPPLIES + 1)
        self.purse_is(self.worth - FOOD_PACKET_PRICE)
        v = self.saved()
        self.equal(v[saves.FOOD_PACKETS], NEW_SUPPLIES + 1)
        self.equal(trade.worth_in_copper(self.save.coins()), self.worth)

    def buy_at_list_price(self, key, name, price, thanks, leave):
        """Picks a ware from a seller's list, agrees to its price, and leaves
        once the list shows the purse with the price taken."""
        game = self.game
        trade.key_then(game, key, wait_centred, 0, "The cost for " + name)
        wait_centred(game, 1, "is %d coppers. Agreed?" % price)
        trade.key_then(game, "1", wait_centred, 1, thanks)
        trade.key_then(game, "space", wait_centred, 0, "What would you like? (0 to leave)")
        wait_centred(game, 9, copper_purse(self.worth - price))
        trade.key_then(game, leave, trade.wait_back_in_the_maze)
        self.purse_is(self.worth - price)

    def clothing_shop(self):
        game = self.game
        trade.teleport_onto(game, trade.SMILEYS_SHOP, wait_at, 0, 13, "Welcome Stranger!")
        rows = wait_at(game, 3, 7, "Do you wish to see our wares?")
        self.check(trade.shows_centred(rows, 9, copper_purse(self.worth)), rows[9])
        rows = trade.key_then(game, "y", wait_centred, 0, "What would you like? (0 to leave)")
        self.check(trade.shows_at(rows, 5, 1, "(4) " + JERKIN), rows[5])
        self.buy_at_list_price("4", JERKIN, JERKIN_PRICE, "Excellent decision", "Escape")
        self.check((saves.CLOTHING, saves.CARRIED, JERKIN) in trade.carried_objects(game), "the jerkin carried")
        v = self.saved()
        rows = [self.save.object_row(row) for row in range(v[saves.OBJECT_COUNT])]
        self.check(any(r["type"] == saves.CLOTHING and r["location"] == saves.CARRIED for r in rows[1:]), rows)

    def smithy(self):
        game = self.game
        dagger = trade.weapon_name(DAGGER)
        trade.teleport_onto(game, trade.SHARP_WEAPONSMITHS, wait_at, 0, 13, "Welcome Stranger!")
        wait_at(game, 3, 7, "Do you wish to see our wares?")
        rows = trade.key_then(game, "y", wait_centred, 0, "What would you like? (0 to leave)")
        self.check(trade.shows_at(rows, 3, 2, "2) " + dagger), rows[3])
        self.check(trade.shows_at(rows, 3, 30, "%d coppers" % DAGGER_PRICE), rows[3])
        self.buy_at_list_price("2", dagger, DAGGER_PRICE, "An excellent choice!", "0")
        self.check((saves.WEAPON, saves.CARRIED, dagger) in trade.carried_objects(game), "the dagger carried")
        v = self.saved()
        rows = [self.save.object_row(row) for row in range(v[saves.OBJECT_COUNT])]
        self.check({"type": saves.WEAPON, "table_index": DAGGER, "location": saves.CARRIED}.items()
                   <= rows[-1].items(), rows[-1])

    def bank(self):
        game = self.game
        trade.teleport_onto(game, trade.FIRST_CITY_BANK, wait_centred, 0, "How may I be of service?")
        trade.key_then(game, "1", wait_centred, 0, "What account would you like to open?")
        trade.key_then(game, "1", wait_at, 0, 2, "Bank Policy - Low Risk Account")
        trade.key_then(game, "space", wait_centred, 0, "Deposit how much (in coppers)?")
        trade.type_amount(game, str(OPENED), 5, 17)
        self.bank_done()
        trade.key_then(game, "3", wait_centred, 0, "Deposit in which account?")
        trade.key_then(game, "1", wait_centred, 0, "Deposit how much (in coppers)?")
        trade.type_amount(game, str(DEPOSIT), 5, 17)
        self.bank_done()
        rows = trade.key_then(game, "4", wait_centred, 0, "Withdraw from which account?")
        balance = OPENED + DEPOSIT
        self.check(trade.shows_at(rows, 2, 2, "(1) Low Risk Account    : %d" % balance), rows[2])
        trade.key_then(game, "1", wait_centred, 0, "Withdraw how much (in coppers)?")
        trade.type_amount(game, str(WITHDRAWN), 5, 17)
        self.bank_done()
        balance -= WITHDRAWN
        trade.key_then(game, "5", wait_at, 0, 2, "Account Balances")
        wait_at(game, 2, 2, "Low Risk Account:    %d" % balance)
        trade.key_then(game, "space", wait_centred, 0, "How may I be of service?")
        wait_centred(game, 9, copper_purse(self.worth - balance))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        self.purse_is(self.worth - balance)
        v = self.saved()
        self.equal(v[saves.ACCOUNT_OPEN : saves.ACCOUNT_OPEN + 9], [1] + [0] * 8)
        self.equal(v[saves.ACCOUNT_BALANCE : saves.ACCOUNT_BALANCE + 9], [balance] + [0] * 8)

    def bank_done(self):
        wait_centred(self.game, 2, "We are glad to be of service.")
        trade.key_then(self.game, "space", wait_centred, 0, "How may I be of service?")

    def rathskeller(self):
        game = self.game
        trade.teleport_onto(game, lodging.RATHSKELLER, wait_centred, 0, "Hello, Stranger!")
        wait_centred(game, 2, "Where dost thou wish to sit?")
        maze_helpers.press(game, "2")
        self.seated()
        # A stranger may sit down on any seated frame: then he is ignored
        # and the order placed again.
        for _ in range(3):
            maze_helpers.press(game, "1")
            rows = self.seated_or(lambda rows: "What would thou like?" in rows[0])
            if rows is not None:
                break
        else:
            raise AssertionError("no list to order from")
        self.check(trade.shows_at(rows, 2, 1, "(1) "), rows[2])
        charge = int(rows[2][30:33])
        trade.key_then(game, "1", wait_centred, 1, "Coming up!")
        maze_helpers.press(game, "n")
        rows = self.seated()
        eating = rows[0].strip().startswith("Thou art eating ")
        packets = self.save.values[saves.FOOD_PACKETS]
        for _ in range(3):
            maze_helpers.press(game, "0")
            rows = self.seated_or(lambda rows: "Leaving already?" in rows[1] or "(1) Say goodbye" in rows[2])
            if rows is not None:
                break
        else:
            raise AssertionError("the rathskeller could not be left")
        if eating:
            # Leaving during a meal wraps it in a packet.
            trade.key_then(game, "space", wait_at, 2, 11, "(1) Say goodbye")
        trade.key_then(game, "1", wait_centred, 1, "Thank you!  Please come again.")
        trade.key_then(game, "space", trade.wait_back_in_the_maze)
        self.purse_is(self.worth - 10 * charge)
        v = self.saved()
        self.equal(v[saves.FOOD_PACKETS], packets + (1 if eating else 0))

    def seated_or(self, wanted):
        """After a key at the seat: waits for wanted, its rows; or for a
        stranger who sat down first, who is ignored, and None."""
        rows = lodging.wait_rows(self.game, lambda rows: wanted(rows) or is_stranger(rows), "the rathskeller")
        if wanted(rows):
            return rows
        self.seated()
        return None

    def seated(self):
        """Waits for the seat, ignoring a stranger who comes; its rows."""
        for _ in range(5):
            rows = lodging.wait_rows(self.game, lambda rows: is_seated(rows) or is_stranger(rows), "the seat")
            if is_seated(rows):
                return rows
            if "Dost thou wish to:" in rows[0]:
                maze_helpers.press(self.game, "0")
            else:
                maze_helpers.press(self.game, "space")
        raise AssertionError("the stranger stayed")

    def inn(self):
        game = self.game
        _, (hour, _), _, _ = saves.read_panel(game)
        hit_points = self.save.values[saves.HIT_POINTS]
        trade.teleport_onto(game, lodging.GREEN_BOAR_INN, wait_at, 0, 6, "You are at the Inn's counter")
        trade.key_then(game, "1", wait_at, 0, 8, "Would you like to sleep in")
        trade.key_then(game, "6", wait_at, 2, 1, "1) a Premium Room")
        trade.key_then(game, "5", wait_centred, 1, "our BEST Suite is 1,600 coppers.")
        trade.key_then(game, "y", wait_centred, 0, "How many hours from now do you wish")
        trade.key_then(game, "1", wait_centred, 2, "You are sleeping in")
        lodging.wait_rows(
            game, lambda rows: trade.shows_centred(rows, 3, "It is time to wake up."), "the wake-up call", 60.0
        )
        trade.key_then(game, "space", wait_at, 0, 6, "You are at the Inn's counter")
        wait_centred(game, 9, copper_purse(self.worth - BEST_SUITE_PRICE))
        trade.key_then(game, "0", trade.wait_back_in_the_maze)
        _, (later, _), _, _ = saves.read_panel(game)
        self.check((later - hour) % 24 in (1, 2), (hour, later))
        self.purse_is(self.worth - BEST_SUITE_PRICE)
        v = self.saved()
        self.equal(v[saves.HIT_POINTS], min(hit_points + BEST_SUITE_HEAL, v[saves.MAX_HIT_POINTS]))

    def hovel(self):
        game = self.game
        hit_points = self.save.values[saves.HIT_POINTS]
        day = self.save.values[saves.DAY]
        trade.teleport_onto(game, HOVEL, wait_centred, 1, "Welcome, Stranger, to our meager hovel.")
        rows = wait_centred(game, 3, "Woulds't thou like to")
        self.check(trade.shows_at(rows, 5, 15, "(1) Sleep"), rows[5])
        trade.key_then(game, "1", wait_centred, 3, "How many coppers woulds't thou give?")
        trade.type_amount(game, str(HOVEL_DONATION), 5, 17)
        wait_centred(game, 2, "Thou art generous to a fault!")
        trade.key_then(game, "space", wait_centred, 3, "Thou sleepest.")
        # Any key wakes the sleeper after the hour it was read in.
        maze_helpers.press(game, "space")
        # The dream follows the alignment, which the walk leaves near 128.
        lodging.wait_rows(game, lambda rows: any(trade.shows_centred(rows, 2, d) for d in DREAMS), "the dream")
        rows = trade.key_then(
            game, "space", lodging.wait_rows, lambda rows: "Thou hast slept for " in rows[1], "the date"
        )
        hours = int(rows[1].split("slept for ")[1].split()[0])
        self.check(1 <= hours <= 8, rows[1])
        self.check(trade.shows_centred(rows, 3, "It is day %d" % day) or
                   trade.shows_centred(rows, 3, "It is day %d" % (day + 1)), rows[3])
        self.check(trade.shows_centred(rows, 4, "in the month of Rains"), rows[4])
        trade.key_then(game, "space", trade.wait_back_in_the_maze)
        self.purse_is(self.worth - HOVEL_DONATION)
        v = self.saved()
        # A first donation over 30 coppers: the keeper's best standing.
        self.equal(v[HOVEL_STANDING], AFTER_LODGINGS[HOVEL_STANDING])
        healed = min(hit_points + 5 * hours, MAX_HIT_POINTS)
        self.check(hit_points <= v[saves.HIT_POINTS] <= healed, v[saves.HIT_POINTS])

    def guild(self):
        game = self.game
        academy = test_guilds.GREEN_WIZARDS_ACADEMY
        trade.teleport_onto(game, academy, wait_centred, 1, "A Mage from the Green Wizards Academy")
        trade.key_then(game, "space", wait_centred, 1, "Welcome to the Green Wizards Academy.")
        trade.key_then(game, "1", wait_centred, 2, "Dues are %d silvers." % test_guilds.FULL_DUES)
        wait_centred(game, 9, silver_purse(self.worth))
        trade.key_then(game, "y", wait_centred, 1, "You are now part of our ancient order!")
        trade.key_then(game, "space", wait_at, 3, 8, "(3) Learn Guild spells")
        rows = trade.key_then(game, "3", wait_centred, 0, "Which spell would you like to learn? ")
        self.check(trade.shows_at(rows, 2, 1, "(1) Healing"), rows[2])
        price = test_guilds.HEALING_PRICE
        trade.key_then(game, "1", wait_centred, 2, "It is done!")
        worth = self.worth - 10 * (test_guilds.FULL_DUES + price)
        trade.key_then(game, "space", wait_centred, 9, silver_purse(worth))
        trade.key_then(game, "Escape", wait_at, 3, 8, "(3) Learn Guild spells")
        trade.key_then(game, "0", wait_centred, 4, "Brother %s." % NAME)
        trade.key_then(game, "space", trade.wait_back_in_the_maze)
        self.purse_is(worth)
        kinds = [(kind, where) for kind, where, _ in trade.carried_objects(game)]
        self.check((GUILD_RING, saves.CARRIED) in kinds, "the guild ring carried")
        v = self.saved()
        self.equal(v[saves.KNOWN_SPELL_COUNT], 1)
        learnt = [test_guilds.HEALING_SPELL, test_guilds.LEARNT_SKILL]
        self.equal(v[saves.KNOWN_SPELLS : saves.KNOWN_SPELLS + 2], learnt)
        memberships = [0] * 14
        memberships[GREEN_WIZARDS_ROW] = FULL_MEMBER
        self.equal(v[GUILD_MEMBERSHIPS : GUILD_MEMBERSHIPS + 14], memberships)
        self.check(v[RING_CHARGES] > 0, "the new ring's charges")

    def cast(self):
        game = self.game
        before = self.save.values
        maze_helpers.press(game, "c")
        rows = trade.wait_lower(game, lambda rows: trade.shows_centred(rows, 1, "CAST"), "the cast menu")
        self.check(trade.shows_at(rows, 3, 9, "Healing %d%%" % test_guilds.LEARNT_SKILL), rows[3])
        # At a skill of 40 the cast may fail; either way the spell is cast.
        maze_helpers.press(game, "1")
        rows = trade.wait_lower(
            game,
            lambda rows: test_guilds.is_cast(rows, "Healing") or test_guilds.is_backfire(rows),
            "the cast or its backfire",
        )
        maze_helpers.press(game, "space")
        saves.read_panel(game)
        v = self.saved()
        if test_guilds.is_cast(rows, "Healing"):
            # A spell that works drains one to five charges from the ring.
            self.check(before[RING_CHARGES] - 5 <= v[RING_CHARGES] < before[RING_CHARGES], v[RING_CHARGES])
        else:
            cost = int(re.search(r"backfired for (\d+)", rows[5]).group(1))
            self.equal(v[saves.HIT_POINTS], before[saves.HIT_POINTS] - cost, rows[5])

    def ferry(self):
        game = self.game
        # Carried to the north bank, where the crossing sets the clock.
        v = self.save.values
        v[saves.X], v[saves.Y] = sites.NORTH_BANK
        v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = sites.NORTH_BANK
        copper = v[saves.COPPER]
        self.equal(quest.cross_at_midnight(game, SLOT, self.save), sites.FAR_LANDING)
        v = self.saved()
        self.equal(v[saves.COPPER], copper - 2)
        self.equal((v[saves.X], v[saves.Y]), sites.FAR_LANDING)
        self.worth -= 2

    def arena_south_gate(self):
        game = self.game
        trade.teleport_onto(game, SOUTH_GATE, wait_centred, 1, "You are at the southern entrance")
        rows = wait_centred(game, 3, " to the Arena of Duzav's Demise.")
        self.check(trade.shows_at(rows, 8, 9, "  (0) Leave"), rows[8])
        trade.key_then(game, "1", wait_centred, 2, "Away with you knave!")
        rows = wait_centred(game, 4, "Only those of the great houses")
        self.check(trade.shows_centred(rows, 6, "may enter here."), rows[6])
        trade.key_then(game, "space", wait_centred, 1, "You are at the southern entrance")
        maze_helpers.press(game, "0")
        trade.wait_back_in_the_maze(game)
        self.equal(self.saved()[saves.SCENARIO], sites.CITY)

    def arena_west_gate(self):
        game = self.game
        trade.teleport_onto(game, WEST_GATE, wait_centred, 1, "You are at the western entrance")
        rows = wait_centred(game, 3, "to the Arena. A heavy portcullis")
        self.check(trade.shows_centred(rows, 5, "blocks the entrance."), rows[5])
        self.check(trade.shows_centred(rows, 8, "(0) Leave"), rows[8])
        # Only "0" answers: "1" leaves the portcullis down.
        maze_helpers.press(game, "1")
        wait_centred(game, 1, "You are at the western entrance")
        maze_helpers.press(game, "0")
        trade.wait_back_in_the_maze(game)
        self.equal(self.saved()[saves.SCENARIO], sites.CITY)

    def arena_north_gate(self):
        game = self.game
        stairs_helpers.teleport(game, *sites.OUTSIDE_ARENA)
        walk.step_into_place(game, "Down", 1, "You are at the northern entrance")
        maze_helpers.press(game, "1")
        self.equal(maze_helpers.wait_for_position(game), sites.INSIDE_ARENA)
        v = self.saved()
        self.equal((v[saves.SCENARIO], v[saves.MAP_NUMBER]), (sites.ARENA, 0))
        walk.step_into_place(game, "Up", 1, "You are at the northern entrance")
        maze_helpers.press(game, "0")
        self.equal(maze_helpers.wait_for_position(game), sites.OUTSIDE_ARENA)
        v = self.saved()
        self.equal((v[saves.SCENARIO], v[saves.X], v[saves.Y]), (sites.CITY,) + sites.OUTSIDE_ARENA)

    def save_leave_and_start_again(self):
        game = self.game
        self.objects = trade.carried_objects(game)
        self.packets = trade.read_food_packets(game)
        self.saved(LAST_SLOT)
        self.last = self.save
        self.equal(walk.leave_the_game(game), 0, "the exit status")
        self.clean_run()
        files = walk.saves_folder(game)
        self.equal(files[saves.SLOT_LIST].split("\n")[LAST_SLOT], NAME)
        self.start(files)

    def load_and_compare(self):
        game = self.game
        saves.load_slot(game, LAST_SLOT)
        v = self.last.values
        position, _, _, offset = saves.read_panel(game)
        self.equal(position, (v[saves.X], v[saves.Y]))
        self.equal(offset, self.last.offset)
        self.purse_is(trade.worth_in_copper(self.last.coins()))
        self.equal(trade.read_food_packets(game), self.packets)
        # The name a guild gave its ring is not saved: a new run of the
        # game calls it a Guild Ring until a guild hands out one again.
        ring = [(kind, where, "Guild Ring" if kind == GUILD_RING else name) for kind, where, name in self.objects]
        self.equal(trade.carried_objects(game), ring)
        maze_helpers.press(game, "c")
        rows = trade.wait_lower(game, lambda rows: trade.shows_centred(rows, 1, "CAST"), "the cast menu")
        skill = v[saves.KNOWN_SPELLS + 1]
        self.check(trade.shows_at(rows, 3, 9, "Healing %d%%" % skill), rows[3])
        maze_helpers.press(game, "Escape")
        saves.read_panel(game)
        again = saves.save_to_slot(game, CHECK_SLOT)
        self.equal(walk.kept_values(again), walk.kept_values(self.last))
        self.clean_run()


DREAMS = ("Thy dreams are warm and bright.", "Thy sleep is troubled by evil dreams.")
STRANGERS = walk.STRANGER_ARRIVALS


def is_stranger(rows):
    """A stranger sitting down, or the choice of what to do with him."""
    return "Dost thou wish to:" in rows[0] or rows[1].strip() in STRANGERS
