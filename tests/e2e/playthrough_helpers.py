"""What the whole-game walk needs beyond the place helpers: a created
character given a fixture's day and purse, a save past the encounters that
a new character meets, the saves folder carried from one run of the game to
the next, the values of a save file that must survive a quit and a load,
and the rathskeller's strangers."""
import time

import encounter_helpers as encounters
import harness
import maze_helpers
import quest_helpers as quest
import save_helpers as saves
import trading_helpers as trade


def take_over(save, fixture, spans):
    """Copies the spans ((first, count) of file positions) of fixture into
    save: a character made through the screens given what a test fixture
    sets, its own name, statistics and goods kept."""
    for first, count in spans:
        save.values[first : first + count] = fixture.values[first : first + count]


# What the walk answers a monster met at random, the first match counting: a
# robber's demand is refused (yielding hands him the purse that the walk
# checks) and the battle menu after it run from, a knight let pass, a
# pauper heard out.
ENCOUNTER_ANSWERS = (
    ("Stand and deliver.", "n"),
    ("Dost thou yield?", "y"),
    ("pleads", "space"),
)


def flee_encounters(game, timeout=120.0):
    """Ends whatever encounter is on the screen the quickest way that keeps
    the purse, running from every battle menu and answering every message,
    until the maze's first information page is back."""
    deadline = time.monotonic() + timeout
    screen = encounters.read_screen(game)
    while time.monotonic() < deadline:
        state = encounters.state_of(*screen)
        if state[0] == "maze":
            return
        if state[0] in ("menu", "message"):
            key = "0" if state[0] == "menu" else "space"
            if state[0] == "message":
                key = next((answer for words, answer in ENCOUNTER_ANSWERS if words in state[2]), key)
            game.key(key)
            changed = encounters.wait_for_change(game, state)
            screen = changed if changed is not None else encounters.read_screen(game)
        else:
            time.sleep(0.1)
            screen = encounters.read_screen(game)
    raise harness.HarnessError("the encounter did not end within %.0f s" % timeout)


def show_position(game, tries=6):
    """Turns the debug panel on, running first from any encounter that comes
    in the way (the keys would go to it); returns the position."""
    for _ in range(tries):
        flee_encounters(game)
        position = maze_helpers.read_position(game.read(rows=6))
        if position is not None:
            return position
        game.key("F12")
        try:
            return maze_helpers.wait_for_position(game, timeout=5)
        except harness.HarnessError:
            continue
    return maze_helpers.wait_for_position(game)


def save_past_encounters(game, slot, tries=4):
    """Turns the debug panel on and saves into slot, running first from
    any encounter that comes (a new character's stealth is low); returns
    the file read back."""
    for _ in range(tries):
        show_position(game)
        try:
            return saves.save_to_slot(game, slot)
        except harness.HarnessError:
            # The keys went to an encounter that came meanwhile.
            continue
    raise harness.HarnessError("%d tries to save met an encounter each" % tries)


def reload_past_encounters(game, slot, save, tries=4):
    """quest_helpers.reload_moved for a character whose stealth is low: the
    way to the main menu is tried again past any encounter that comes."""
    for _ in range(tries):
        flee_encounters(game)
        try:
            maze_helpers.quit_to_main_menu(game)
            break
        except harness.HarnessError:
            # The keys went to an encounter that came meanwhile.
            continue
    else:
        raise harness.HarnessError("%d tries to leave for the main menu met an encounter each" % tries)
    save.write(game.save_path(slot))
    saves.load_slot(game, slot)
    saves.read_panel(game)


def step_into_place(game, key, row, text):
    """As quest_helpers.step_into_place, but the presses that cannot yet
    leave the cell (by the debug panel's offset) go at once."""
    rows = game.wait_for_screen(lambda rows: maze_helpers.OFFSET.search(rows[5]), "the offset", rows=6)
    maze_helpers.press_steps_within_cell(game, key, float(maze_helpers.OFFSET.search(rows[5]).group(1)))
    return quest.step_into_place(game, key, row, text)


def saves_folder(game):
    """The files of a PrivateSavesGame's saves folder, name to text, to
    start the next run of the game with."""
    return {path.name: path.read_text() for path in game.saves.iterdir() if path.is_file()}


def leave_the_game(game):
    """From the maze: the options screen's quit, then "0" on the title
    screen; returns the exit status."""
    maze_helpers.quit_to_main_menu(game)
    game.key("0")
    return game.wait_exit()


# What a character carries over a save, a quit and a load: (name, first
# position, count) in the file.
KEPT = (
    ("map and place", saves.SCENARIO, 4),
    ("position and facing", saves.X, 5),
    ("level and hit points", saves.MAX_HIT_POINTS, 4),
    ("statistics", saves.STATISTICS.start, 6),
    ("purse and counted goods", saves.SILVER, 12),
    ("objects", saves.OBJECT_COUNT, 1),
    ("equipment", saves.PRIMARY_WEAPON, 6),
    ("clothing worn", saves.CLOTHING_SLOTS[0], 4),
    ("guild memberships and ring", 130, 15),
    ("known spells", saves.KNOWN_SPELL_COUNT, 1),
    ("hovel standing, store goodwill and smith standings", 160, 6),
    ("bank accounts", saves.ACCOUNT_OPEN, 18),
    ("healer visits", 203, 6),
)


def kept_values(save):
    """The values of KEPT by name, with the object rows and known spells
    the file holds."""
    v = save.values
    kept = {name: v[first : first + count] for name, first, count in KEPT}
    kept["object rows"] = [save.object_row(row) for row in range(v[saves.OBJECT_COUNT])]
    kept["known spell rows"] = v[saves.KNOWN_SPELLS : saves.KNOWN_SPELLS + 2 * v[saves.KNOWN_SPELL_COUNT]]
    return kept


# The first line of each way a rathskeller stranger arrives.
STRANGER_ARRIVALS = (
    "A dwarf wearing a raincoat walks over.",
    "A hooded figure slips onto the",
    "A one-eyed sailor sets his mug down",
    "A grey old woman in a patched cloak",
)
