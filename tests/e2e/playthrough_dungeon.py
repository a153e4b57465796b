"""The dungeon part of the whole-game walk, in two halves that run side by
side. Level 1: a strong Dungeon character from a fixture save drinks at the
fountain, visits the chapel, takes the sword in the marble, joins a guild,
defies the goblin king, wins his ring half at his lair and spends the goblin
square. Below: a fixture save of the character as level 1 leaves it buys
the oracle's wisdom and tries the lift on level 2, hears the ghost in the
crypt on level 3, drinks at both levels' fountains, is saved, leaves the
game through its menus, and is loaded as it was in a new run. Jumps are made
with the maze's "T" prompt on a level and by an edited save between levels."""
import encounter_helpers as encounters
import harness
import maze_helpers
import playthrough
import quest_helpers as quest
import save_helpers as saves
import stairs_helpers
import trading_helpers as trade
from trading_helpers import shows_at, shows_centred, wait_at, wait_centred

NAME = "Thessaly"
SLOT, AFTER_RELOAD_SLOT = 4, 5
# Level 1 (64 by 64): the Entry Hall beside the stairway up, where the
# character starts; a place jumped onto is left for a cell beside it.
START = (49, 3)
LEVEL_ONE_FOUNTAIN, CHAPEL, THIEVES_GUILD = (14, 53), (52, 24), (57, 13)
MARBLE_SWORD, GOBLIN_HALL = (14, 1), (2, 14)
GOBLIN_LAIR, SOUTH_OF_LAIR = (5, 7), (5, 8)
# Level 2 (32 by 32): the cell south of the oracle, the lift, the fountain.
SOUTH_OF_ORACLE, LIFT, LEVEL_TWO_FOUNTAIN = (21, 5), (29, 25), (24, 15)
# Level 3 (32 by 32): the crypt and the square outside it, the fountain.
CRYPT, OUTSIDE_CRYPT, LEVEL_THREE_FOUNTAIN = (14, 27), (14, 28), (10, 22)

WOUNDED, THIRSTY = 2000, 40
MARBLE_SWORD_WEAPON = 82
THIEVES_ROW, FULL_MEMBER, BEWILDER, LEARNT_SKILL = 0, 0xFF, 0, 40
FULL_DUES, BEWILDER_PRICE = 150, 42  # silvers
GUILD_RING, QUEST_ITEM, GOBLIN_RING_HALF, STAFF_PIECE = 201, 200, 1, 6
# Positions in the save file beyond those save_helpers names: twelve
# first-visit flags, fourteen memberships, the goblin king's five flags then
# the troll king's.
GUILD_FIRST_VISIT, GUILD_MEMBERSHIP, GUILD_RING_CHARGES = 86, 130, 144
GOBLIN_KING_MET, GOBLIN_KING_DEFIED = 188, 189
ORACLE_WISDOM_COUNT = 202
STAMINA, SKILL = saves.STATISTICS[0], saves.STATISTICS[5]
GOBLIN, GOBLIN_KING = 6, 70
# A fight may leave its monster at exactly 0 hit points, which ends it unwon.
ATTEMPTS = 5
# Level 1's once-only goblin square (code 128) and the cell south of it.
GOBLIN_SQUARE, SOUTH_OF_GOBLIN = (8, 7), (8, 8)
GOBLIN_SQUARE_INDEX = 0

FOUNTAIN_MENU = "You're facing a crystal clear fountain."
# What a drink may say, by level.
DRINK_MESSAGES = {
    1: (
        "The water tastes delicious!",
        "Ahh! The water tastes@@absolutely marvelous!",
        "The water is cool, clear and@@really hits the spot!",
        "You feel rejuvenated!",
        "Ahh! Now you feel much better!",
    ),
    2: (
        "Your health improves rapidly!",
        "Every cell in your body seems purified!",
        "You feel a wave of relief@@sweep over you!",
    ),
    3: ("The water tastes delicious!",),
}
CHAPEL_LINES = ("(1) Pray", "(2) Listen to a sermon", "(3) Consult with a priest", "(4) Make a donation",
                "(0) Leave")
LIFT_LINES = ("(1) The red button", "(2) The green button", "(3) The blue button")
CRYPT_PAGES = 11


def shows_lines(rows, first_row, text):
    """Whether text ("@" breaking its lines) stands centred from first_row."""
    lines = text.split("@")
    return all(not line or shows_centred(rows, first_row + n, line) for n, line in enumerate(lines))


def wait_lines(game, first_row, texts):
    """Waits for one of texts centred from first_row on the location screen;
    returns it."""
    rows = trade.wait_location(game, lambda rows: any(shows_lines(rows, first_row, t) for t in texts),
                               "one of %r" % (texts,))
    return next(t for t in texts if shows_lines(rows, first_row, t))


def wait_in_maze_at(game, cell):
    return game.wait_for_screen(lambda rows: maze_helpers.read_position(rows) == cell,
                                "the maze at %r" % (cell,), rows=6)


def carried_rows(save, kind, index=None):
    """The carried object rows of a type (and table index)."""
    return [
        row for row in range(save.values[saves.OBJECT_COUNT])
        if save.object_row(row)["type"] == kind and save.object_row(row)["location"] == saves.CARRIED
        and (index is None or save.object_row(row)["table_index"] == index)
    ]


def worth(save):
    return trade.worth_in_copper(save.coins())


def moved(save, map_number, size, cell, offset, values=None):
    """save on another map and cell, facing north with the panel shown, and
    the values (position to value) changed."""
    v = save.values
    v[saves.MAP_NUMBER], v[saves.MAP_WIDTH], v[saves.MAP_HEIGHT] = map_number, size, size
    v[saves.X], v[saves.Y] = cell
    v[saves.PREVIOUS_X], v[saves.PREVIOUS_Y] = cell
    v[saves.FACING], v[saves.DEBUG_PANEL] = encounters.NORTH, 1
    for position, value in (values or {}).items():
        v[position] = value
    save.offset = offset
    return save


def dungeon_character():
    """The strong Dungeon character, wounded and thirsty, with gold enough
    for a guild's dues, a spell and a wisdom."""
    save = encounters.strong_dungeon_character(NAME, START, facing=1)
    v = save.values
    v[saves.HIT_POINTS], v[saves.THIRST] = WOUNDED, THIRSTY
    v[saves.GOLD], v[saves.SILVER], v[saves.COPPER] = 40, 0, 250
    return save


# What level 1 leaves: the purse after the guild's dues and spell, the
# experience of the fights, and the guild ring's charges.
AFTER_LEVEL_ONE_COINS = (23, 3, 0)  # gold, silver, copper
AFTER_LEVEL_ONE_EXPERIENCE, AFTER_LEVEL_ONE_RING_CHARGES = 413, 99
THIEVES_RING = 3  # the guild ring's table index


def after_level_one():
    """The Dungeon character as level 1 leaves it, on level 2 south of the
    oracle facing it near the cell's north edge, wounded and thirsty again:
    a member of the Thieves Guild knowing Bewilder, with its ring, the sword
    from the marble and the goblin king's ring half, the king slain and the
    goblin square spent (each with its statistic's gain)."""
    save = dungeon_character()
    v = save.values
    v[saves.GOLD], v[saves.SILVER], v[saves.COPPER] = AFTER_LEVEL_ONE_COINS
    v[saves.EXPERIENCE] = AFTER_LEVEL_ONE_EXPERIENCE
    v[STAMINA] += 1
    v[SKILL] += 1
    v[GUILD_FIRST_VISIT + THIEVES_ROW] = 1
    v[GUILD_MEMBERSHIP + THIEVES_ROW] = FULL_MEMBER
    v[GUILD_RING_CHARGES] = AFTER_LEVEL_ONE_RING_CHARGES
    v[saves.KNOWN_SPELL_COUNT] = 1
    v[saves.KNOWN_SPELLS], v[saves.KNOWN_SPELLS + 1] = BEWILDER, LEARNT_SKILL
    v[GOBLIN_KING_MET] = v[GOBLIN_KING_DEFIED] = v[saves.GOBLIN_KING_SLAIN] = 1
    v[saves.GOBLIN_FIGHT_PENDING] = 0
    v[saves.FIXED_ENCOUNTER_DONE + GOBLIN_SQUARE_INDEX] = 1
    for row, (kind, index, extra, cell) in enumerate(
        (
            (saves.WEAPON, MARBLE_SWORD_WEAPON, 12, MARBLE_SWORD),
            (GUILD_RING, THIEVES_RING, 0, THIEVES_GUILD),
            (QUEST_ITEM, GOBLIN_RING_HALF, 0, GOBLIN_LAIR),
        ),
        2,
    ):
        save.set_object_row(row, type=kind, table_index=index, extra=extra, location=saves.CARRIED, map_number=1,
                            x=cell[0], y=cell[1])
    v[saves.OBJECT_COUNT] = 5
    return moved(save, 2, 32, SOUTH_OF_ORACLE, "1.8", {saves.HIT_POINTS: WOUNDED, saves.THIRST: THIRSTY})


class DungeonWalk:
    def __init__(self, test, part):
        self.test = test
        self.steps = playthrough.Steps(part)
        self.game = None

    def check(self, condition, message):
        self.test.assertTrue(condition, message)

    def equal(self, actual, expected, message=None):
        self.test.assertEqual(actual, expected, message)

    def start(self, files=None, save=None):
        if save is not None:
            _, self.game = saves.start_from_save(self.test.addCleanup, save, slot=SLOT)
        else:
            _, self.game = saves.start_private_game(self.test.addCleanup, files=files)
        self.steps.game = self.game

    def save(self, slot=SLOT):
        return saves.save_to_slot(self.game, slot)

    def check_quenched(self, before, after):
        """A drink between two saves left thirst at 0; every hour that the
        clock struck since adds 2 (the drink's own minute is not known)."""
        hours = (after.values[saves.HOUR] - before.values[saves.HOUR]) % 24
        self.check(after.values[saves.THIRST] <= 2 * hours < before.values[saves.THIRST],
                   (before.values[saves.THIRST], after.values[saves.THIRST], hours))

    def drink(self, level):
        """Drinks once at the fountain whose menu shows and leaves it."""
        game = self.game
        rows = wait_centred(game, 1, FOUNTAIN_MENU)
        self.check(shows_at(rows, 3, 6, "Do you (1) Take a drink or"), rows[3])
        self.check(shows_at(rows, 4, 13, "(0) Leave?"), rows[4])
        maze_helpers.press(game, "1")
        said = wait_lines(game, 3, DRINK_MESSAGES[level])
        trade.key_then(game, "space", wait_centred, 1, FOUNTAIN_MENU)
        maze_helpers.press(game, "0")
        return said

    def level_one(self):
        with self.steps.step("load the Dungeon character"):
            fixture = dungeon_character()
            self.start(save=fixture)
            game = self.game
            self.equal(maze_helpers.wait_for_position(game), START)

        with self.steps.step("drink at level 1's fountain"):
            trade.teleport_onto(game, LEVEL_ONE_FOUNTAIN, wait_centred, 1, FOUNTAIN_MENU)
            self.drink(1)
            trade.wait_back_in_the_maze(game)
            saved = self.save()
            # Level 1's water heals as well as quenching.
            self.equal(saved.values[saves.HIT_POINTS], saved.values[saves.MAX_HIT_POINTS])
            self.check_quenched(fixture, saved)

        with self.steps.step("the chapel's menu stays on 1 and 0 leaves"):
            self.idle_menu(CHAPEL, "Welcome to the Dungeon Chapel.", "What would you like to do?", CHAPEL_LINES, 8, "1")
            trade.wait_back_in_the_maze(game)

        with self.steps.step("find the sword in the marble and take it"):
            self.find_marble_sword()

        with self.steps.step("join the Thieves Guild and learn a spell"):
            self.join_thieves_guild(saves.SaveFile.read(game.save_path(SLOT)))

        with self.steps.step("the goblin king's plea and challenge"):
            self.defy_goblin_king()

        with self.steps.step("fight the goblin king at his lair and take the ring half"):
            self.fight_at_lair()

        with self.steps.step("fight the once-only goblin square"):
            self.fight_goblin_square()

    def below(self):
        with self.steps.step("load the character as level 1 leaves it, by the oracle on level 2"):
            fixture = after_level_one()
            self.start(save=fixture)
            game = self.game
            self.equal(maze_helpers.wait_for_position(game), SOUTH_OF_ORACLE)

        with self.steps.step("buy a wisdom of the oracle on level 2"):
            self.buy_wisdom(fixture)

        with self.steps.step("the lift's buttons and 0 to leave"):
            self.idle_menu(LIFT, "In the elevator you find three buttons.", "Which do you press?", LIFT_LINES, 11, "2")
            trade.wait_back_in_the_maze(game)

        with self.steps.step("drink at level 2's fountain"):
            before = saves.SaveFile.read(game.save_path(SLOT))
            trade.teleport_onto(game, LEVEL_TWO_FOUNTAIN, wait_centred, 1, FOUNTAIN_MENU)
            self.drink(2)
            trade.wait_back_in_the_maze(game)
            saved = self.save()
            # Below level 1 the water only quenches.
            self.equal(saved.values[saves.HIT_POINTS], before.values[saves.HIT_POINTS])
            self.check(before.values[saves.HIT_POINTS] < saved.values[saves.MAX_HIT_POINTS], "still wounded")
            self.check_quenched(before, saved)
            self.equal(saved.values[saves.MAP_NUMBER], 2)

        with self.steps.step("hear the ghost's story in the crypt on level 3"):
            self.hear_the_ghost(saved)

        with self.steps.step("drink at level 3's fountain"):
            before = saves.SaveFile.read(game.save_path(SLOT))
            trade.teleport_onto(game, LEVEL_THREE_FOUNTAIN, wait_centred, 1, FOUNTAIN_MENU)
            self.equal(self.drink(3), "The water tastes delicious!")
            trade.wait_back_in_the_maze(game)
            saved = self.save()
            self.check_quenched(before, saved)
            self.equal(saved.values[saves.HIT_POINTS], WOUNDED)

        with self.steps.step("save and leave the game through its menus"):
            kept = self.save()
            files = self.leave_the_game()

        with self.steps.step("start again and load the character as it was"):
            loaded = self.load_again(files, kept)

        with self.steps.step("the ghost tells the story again in the new run"):
            self.hear_the_ghost_again(loaded)

    # --- the steps with more to them -----------------------------------

    def idle_menu(self, cell, title, question, lines, column, idle_key):
        """Jumps onto a place whose menu does nothing: its title on row 1,
        question on row 3 and lines from row 5 at column; idle_key keeps the
        menu on the screen and "0" leaves it."""
        game = self.game
        rows = trade.teleport_onto(game, cell, wait_centred, 1, title)
        self.check(shows_centred(rows, 3, question), rows[3])
        for row, line in enumerate(lines, 5):
            self.check(shows_at(rows, row, column, line), rows[row])
        maze_helpers.press(game, idle_key)
        rows = wait_centred(game, 1, title)
        self.check(shows_at(rows, 5, column, lines[0]), rows[5])
        maze_helpers.press(game, "0")

    def find_marble_sword(self):
        game = self.game
        # The find is told over the maze, then the get dialog opens.
        def found(rows):
            return shows_centred(rows, 2, "A sword protrudes from a slab")

        rows = trade.teleport_onto(game, MARBLE_SWORD, trade.wait_lower, found, "the sword's find")
        self.check(shows_centred(rows, 3, "of black marble."), rows[3])
        self.check(shows_centred(rows, 8, "<<< Press SPACE to continue >>>"), rows[8])
        maze_helpers.press(game, "space")
        sword = encounters.weapon_name(MARBLE_SWORD_WEAPON)
        rows = trade.wait_lower(game, lambda rows: shows_centred(rows, 1, quest.GET_QUESTION), "the get dialog")
        self.check(any(sword in row for row in rows), rows)
        maze_helpers.press(game, "y")
        wait_in_maze_at(game, MARBLE_SWORD)
        saved = self.save()
        self.equal(len(carried_rows(saved, saves.WEAPON, MARBLE_SWORD_WEAPON)), 1)
        # Once found, the square tells nothing again.
        encounters.hide_debug_panel(game)
        upper, lower = encounters.read_screen(game)
        self.equal(encounters.state_of(upper, lower), ("maze",))
        encounters.show_debug_panel(game)

    def join_thieves_guild(self, before):
        game = self.game
        rows = trade.teleport_onto(game, THIEVES_GUILD, wait_centred, 1, "Master Thieves show you techniques")
        self.check(shows_centred(rows, 2, "that improve your skill."), rows[2])
        rows = trade.key_then(game, "space", wait_centred, 1, "Welcome to the Thieves Guild.")
        self.check(shows_at(rows, 3, 6, "(1) Apply for Guild membership."), rows[3])
        rows = trade.key_then(game, "1", wait_centred, 2, "Dues are %d silvers." % FULL_DUES)
        self.check(shows_centred(rows, 4, "Do you still wish to join? (Y or N)"), rows[4])
        rows = trade.key_then(game, "y", wait_centred, 1, "You are now part of our ancient order!")
        self.check(shows_centred(rows, 7, "from the Wizards of Law Guild!"), rows[7])
        rows = trade.key_then(game, "space", wait_at, 1, 8, "(1) Charge your Guild Ring")
        self.check(shows_at(rows, 3, 8, "(3) Learn Guild spells"), rows[3])
        rows = trade.key_then(game, "3", wait_centred, 0, "Which spell would you like to learn? ")
        self.check(shows_at(rows, 2, 1, "(1) Bewilder"), rows[2])
        self.check(shows_at(rows, 2, 31, "%d silvers" % BEWILDER_PRICE), rows[2])
        trade.key_then(game, "1", wait_centred, 2, "It is done!")
        trade.key_then(game, "space", wait_centred, 0, "Which spell would you like to learn? ")
        trade.key_then(game, "Escape", wait_at, 3, 8, "(3) Learn Guild spells")
        trade.key_then(game, "0", wait_centred, 2, "Come again soon,")
        wait_centred(game, 4, "Brother %s." % NAME)
        maze_helpers.press(game, "space")
        trade.wait_back_in_the_maze(game)

        saved = self.save()
        v = saved.values
        self.equal(v[GUILD_FIRST_VISIT + THIEVES_ROW], 1)
        self.equal(v[GUILD_MEMBERSHIP + THIEVES_ROW], FULL_MEMBER)
        self.equal(v[SKILL], before.values[SKILL] + 1, "the lesson's skill")
        self.equal(v[saves.KNOWN_SPELL_COUNT], 1)
        self.equal(v[saves.KNOWN_SPELLS : saves.KNOWN_SPELLS + 2], [BEWILDER, LEARNT_SKILL])
        self.equal(worth(before) - worth(saved), 10 * (FULL_DUES + BEWILDER_PRICE))
        self.equal(len(carried_rows(saved, GUILD_RING)), 1, "the guild ring")

    def defy_goblin_king(self):
        game = self.game
        rows = trade.teleport_onto(game, GOBLIN_HALL, wait_at, 1, 2, "Welcome, Sir Traveller! Lend me thine")
        self.check(shows_at(rows, 2, 2, "assistance. Trolls have stolen half "), rows[2])
        self.check(shows_at(rows, 3, 2, "the magic ring The Dwarf made for me."), rows[3])
        self.check(shows_at(rows, 4, 2, "Bring it back and I'll reward thee. Go!"), rows[4])
        rows = trade.key_then(game, "space", wait_centred, 1, "What shall you do?")
        self.check(shows_at(rows, 3, 6, "(1) Demand the Goblin's ring or"), rows[3])
        self.check(shows_at(rows, 4, 6, "(0) Leave?"), rows[4])
        trade.key_then(game, "1", wait_centred, 2, "Thou cans't have the ring only by")
        wait_centred(game, 4, "defeating me! Prepare to duel!")
        maze_helpers.press(game, "space")
        trade.wait_back_in_the_maze(game)
        saved = self.save()
        v = saved.values
        self.equal([v[GOBLIN_KING_MET], v[GOBLIN_KING_DEFIED], v[saves.GOBLIN_FIGHT_PENDING]], [1, 1, 1])
        self.equal(v[saves.GOBLIN_KING_SLAIN], 0)

    def fight_at_lair(self):
        """From the cell south of the lair, facing it: a step in meets the
        king; the fight goes on through his horde. A fight that leaves him at
        exactly 0 hit points ends unwon and spends the pending fight, so the
        saved file gets it back for another try."""
        game = self.game
        king, _ = encounters.monster(GOBLIN_KING)
        saved = saves.SaveFile.read(game.save_path(SLOT))
        for _ in range(ATTEMPTS):
            moved(saved, 1, 64, SOUTH_OF_LAIR, "1", {saves.GOBLIN_FIGHT_PENDING: 1})
            quest.reload_moved(game, SLOT, saved)
            encounters.hide_debug_panel(game)
            upper, _ = encounters.step_until_encounter(game)
            self.check(encounters.header_at(upper, encounters.header_line(king)), upper[5])
            # Once the ring half is taken, the horde that comes after the
            # king is run from.
            seen, taken = quest.fight_and_take(game, "Goblin Ring Half",
                                               menu_key=lambda taken: "0" if taken else "1")
            self.equal(encounters.show_debug_panel(game), GOBLIN_LAIR)
            saved = self.save()
            if taken:
                break
        else:
            raise AssertionError("%d fights at the lair left no ring half" % ATTEMPTS)
        goblin, _ = encounters.monster(GOBLIN)
        horde = [h for h in encounters.headers(seen) if goblin in h and king not in h]
        self.check(horde, encounters.headers(seen)[-8:])
        v = saved.values
        self.equal([v[saves.GOBLIN_KING_SLAIN], v[saves.GOBLIN_FIGHT_PENDING]], [1, 0])
        self.equal(len(carried_rows(saved, QUEST_ITEM, GOBLIN_RING_HALF)), 1)

    def fight_goblin_square(self):
        """A step north from the cell south of the square meets its goblin; a
        fight that ends unwon steps back, and the next step meets it again."""
        game = self.game
        before = saves.SaveFile.read(game.save_path(SLOT))
        stairs_helpers.teleport(game, *SOUTH_OF_GOBLIN)
        encounters.hide_debug_panel(game)
        name, slain = encounters.monster(GOBLIN)
        for _ in range(ATTEMPTS):
            upper, _ = encounters.step_until_encounter(game)
            self.check(encounters.header_at(upper, encounters.header_line(name)), upper[5])
            if "The %s %s." % (name, slain) in encounters.messages(encounters.fight_until_over(game)):
                break
        else:
            raise AssertionError("%d fights left the goblin standing" % ATTEMPTS)
        self.equal(encounters.show_debug_panel(game), GOBLIN_SQUARE)
        saved = self.save()
        self.equal(saved.values[saves.FIXED_ENCOUNTER_DONE + GOBLIN_SQUARE_INDEX], 1)
        self.equal(saved.values[STAMINA], before.values[STAMINA] + 1, "the square's stamina")

    def buy_wisdom(self, saved):
        """From the cell south of the oracle, facing it near the cell's
        north edge: a step in, an offering of gold and the wisdom."""
        game = self.game
        rows = quest.step_into_place(game, "Up", 1, "You stand before the great and mighty")
        self.check(shows_centred(rows, 3, "Oracle. What will thee offer for"), rows[3])
        self.check(shows_centred(rows, 5, "words of wisdom?"), rows[5])
        self.check(shows_at(rows, 7, 8, "Do you (1) make an offering"), rows[7])
        self.check(shows_at(rows, 8, 12, "or (2) Leave?"), rows[8])
        trade.key_then(game, "1", wait_centred, 1, "OFFER")
        # Gold is the second line of the goods' third page.
        trade.key_then(game, "f", wait_at, 4, 5, "(2) Keys: ")
        trade.key_then(game, "f", wait_at, 4, 5, "(2) Gold: %d" % saved.values[saves.GOLD])
        trade.key_then(game, "2", wait_centred, 2, "Offer how many?")
        trade.type_amount(game, "5", 5, 10)
        wait_lines(game, 1, ("You hurl the Gold@@into the flaming Oracle pit.",))
        trade.key_then(game, "space", wait_centred, 1, "Beneath the palace lies a prison")
        trade.key_then(game, "space", wait_centred, 1, "May the gods be with you!")
        maze_helpers.press(game, "space")
        wait_in_maze_at(game, SOUTH_OF_ORACLE)
        after = self.save()
        v = after.values
        self.equal(v[saves.GOLD], saved.values[saves.GOLD] - 5)
        self.equal(v[ORACLE_WISDOM_COUNT], 1)
        self.equal([v[p] for p in saves.ORACLE_REFUSAL], [v[saves.DAY], v[saves.MONTH], v[saves.YEAR]])

    def hear_the_ghost(self, saved):
        game = self.game
        moved(saved, 3, 32, OUTSIDE_CRYPT, "1", {saves.THIRST: THIRSTY})
        quest.reload_moved(game, SLOT, saved)
        self.listen_to_the_ghost()
        saved = self.save()
        self.equal(len(carried_rows(saved, QUEST_ITEM, STAFF_PIECE)), 1, "the staff piece")
        self.equal((saved.values[saves.X], saved.values[saves.Y], saved.offset), OUTSIDE_CRYPT + ("1.6",))

    def listen_to_the_ghost(self):
        """From the crypt's first page to the square outside it."""
        game = self.game
        rows = trade.teleport_onto(game, CRYPT, wait_centred, 1, "As you gaze at the wall of the crypt")
        self.check(shows_centred(rows, 3, "the ghostly figure of King Halvik"), rows[3])
        self.check(shows_centred(rows, 5, "appears.  The apparition speaks:"), rows[5])
        # Eleven pages, each until SPACE: the first, the ninth with the
        # name and the last as the ghost says them.
        known = {
            1: "Long ago, on a distant soil,@@The Keepers came. What became of@@my home, I know not. I awoke in",
            9: "You are that one,@@%s.@@Other than the gifts that you have" % NAME,
            11: "Acrinimiril mad and are not@@aware of his true knowledge.@@Seek this knowledge!",
        }
        shown = stairs_helpers.read_location_rows(game, 10)
        for page in range(1, CRYPT_PAGES + 1):
            maze_helpers.press(game, "space")
            before = shown[1]
            shown = trade.wait_location(game, lambda rows: rows[1].strip() and rows[1] != before,
                                        "story page %d" % page)
            if page in known:
                self.check(shows_lines(shown, 1, known[page]), (page, shown[1:6]))
        maze_helpers.press(game, "space")
        wait_in_maze_at(game, OUTSIDE_CRYPT)

    def leave_the_game(self):
        """Quits to the title screen and leaves the game with "0"; returns
        the saves folder's files."""
        game = self.game
        maze_helpers.quit_to_main_menu(game)
        game.key("0")
        self.equal(game.wait_exit(), 0)
        self.check(not game.error_lines(), game.stderr())
        return {entry.name: entry.read_text() for entry in game.saves.iterdir()}

    def load_again(self, files, kept):
        self.start(files=files)
        game = self.game
        harness.wait_for_main_menu(game)
        saves.load_slot(game, SLOT)
        position, _, _, offset = saves.read_panel(game)
        self.equal((position, offset), ((kept.values[saves.X], kept.values[saves.Y]), kept.offset))
        self.equal(trade.read_purse(game), kept.coins())
        carried = [(kind, name) for kind, where, name in trade.carried_objects(game) if where == saves.CARRIED]
        names = [name for _, name in carried]
        for wanted in (encounters.weapon_name(MARBLE_SWORD_WEAPON), "Goblin Ring Half", "Staff Piece"):
            self.check(any(wanted in name for name in names), (wanted, carried))
        self.check(GUILD_RING in [kind for kind, _ in carried], carried)
        maze_helpers.press(game, "c")
        rows = trade.wait_lower(game, lambda rows: shows_centred(rows, 1, "CAST"), "the cast menu")
        self.check(shows_at(rows, 3, 9, "Bewilder %d%%" % LEARNT_SKILL), rows[3])
        maze_helpers.press(game, "Escape")
        saves.read_panel(game)

        # What the file keeps comes back as it was saved.
        again = self.save(AFTER_RELOAD_SLOT)
        kept_fields = (
            [saves.SCENARIO, saves.MAP_NUMBER, saves.X, saves.Y, saves.FACING, saves.GOLD, saves.SILVER,
             saves.COPPER, saves.OBJECT_COUNT, saves.KNOWN_SPELL_COUNT, ORACLE_WISDOM_COUNT,
             saves.MAX_HIT_POINTS, saves.HIT_POINTS, saves.EXPERIENCE, saves.LEVEL, GUILD_RING_CHARGES]
            + list(saves.GOODS) + list(saves.STATISTICS) + list(saves.ORACLE_REFUSAL)
            + list(range(GUILD_FIRST_VISIT, GUILD_FIRST_VISIT + 12))
            + list(range(GUILD_MEMBERSHIP, GUILD_MEMBERSHIP + 14))
            + list(range(saves.FIXED_ENCOUNTER_DONE, saves.FIXED_ENCOUNTER_DONE + 32))
            + list(range(GOBLIN_KING_MET, GOBLIN_KING_MET + 10))
            + list(range(saves.KNOWN_SPELLS, saves.KNOWN_SPELLS + 2))
            + list(range(saves.OBJECT_ROWS, saves.OBJECT_ROWS + 7 * kept.values[saves.OBJECT_COUNT]))
        )
        for position in kept_fields:
            self.equal(again.values[position], kept.values[position], "save position %d" % position)
        self.equal(again.offset, kept.offset)
        return again

    def hear_the_ghost_again(self, loaded):
        """The told story is not kept in the file: a new run hears it again,
        but a carried staff piece is not given twice."""
        self.listen_to_the_ghost()
        saved = self.save(AFTER_RELOAD_SLOT)
        self.equal(len(carried_rows(saved, QUEST_ITEM, STAFF_PIECE)), 1, "one staff piece")
        self.equal(saved.values[saves.OBJECT_COUNT], loaded.values[saves.OBJECT_COUNT])
        self.leave_the_game()


def run_level_one(test):
    """Walks level 1's sites; test is the unittest.TestCase (for addCleanup)."""
    DungeonWalk(test, "dungeon-level-one").level_one()


def run_below(test):
    """Walks the sites below level 1 and the reload, from a fixture save of
    what level 1 leaves."""
    DungeonWalk(test, "dungeon-below").below()
