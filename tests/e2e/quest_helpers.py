"""What the quest site tests need beyond the encounter and trading helpers:
stepping into a place's cell until its first screen shows, a fight that
also answers the get dialog, and a saved character moved and loaded again.
"""
import time

import encounter_helpers as encounters
import harness
import maze_helpers
import save_helpers as saves
import stairs_helpers
import trading_helpers as trade

GET_QUESTION = "GET?"
# How often a load is tried that should pause before 23:59.
FERRY_TRIES = 3
PAUSE_SECONDS = 2.6


def location_shows(game, row, text):
    return stairs_helpers.shows_centred(stairs_helpers.read_location_rows(game, 10), row, text)


def step_into_place(game, key, row, text, limit=40):
    """Presses key one press at a time until the place's screen shows text
    centred on row (the maze's position is never seen in between)."""
    for _ in range(limit):
        maze_helpers.press(game, key)
        if location_shows(game, row, text):
            return trade.wait_centred(game, row, text)
    raise harness.HarnessError("%d presses of %s did not open %r" % (limit, key, text))


def fight_and_take(game, wanted, timeout=240.0, menu_key=None):
    """Like encounters.fight_until_over, but the get dialog that a fallen
    monster's leavings open is answered too: "y" for wanted, "n" for the
    rest. Returns the states seen and whether wanted was taken. menu_key,
    given whether wanted is taken yet, picks the battle menu's answer
    ("1", Attack, by default)."""
    seen, taken = [], False
    deadline = time.monotonic() + timeout
    # The screen a change was seen on is the next one read (a screenshot
    # is the slow part of every state).
    changed = None
    while time.monotonic() < deadline:
        upper, lower = changed if changed is not None else encounters.read_screen(game)
        changed = None
        text = "\n".join(lower)
        if GET_QUESTION in text:
            answer = "y" if wanted in text else "n"
            taken = taken or answer == "y"
            seen.append(("get", text))
            game.key(answer)
            harness.wait_until(
                lambda: "\n".join(encounters.read_screen(game)[1]) != text, encounters.CHANGE_TIMEOUT, 0.05,
                "the get dialog to move on"
            )
            continue
        state = encounters.state_of(upper, lower)
        if not seen or seen[-1] != state:
            seen.append(state)
        if state[0] == "maze":
            return seen, taken
        if state[0] in ("menu", "message"):
            menu_answer = menu_key(taken) if menu_key is not None else "1"
            game.key(menu_answer if state[0] == "menu" else "space")
            changed = encounters.wait_for_change(game, state)
        else:
            time.sleep(0.1)
    raise harness.HarnessError("the fight did not end within %.0f s; seen: %r" % (timeout, seen[-6:]))


def reload_moved(game, slot, save):
    """Writes save into slot, quits to the main menu and loads it; returns
    once the maze shows the debug panel."""
    save.write(game.save_path(slot))
    maze_helpers.quit_to_main_menu(game)
    saves.load_slot(game, slot)
    saves.read_panel(game)


def read_paused_clock(game):
    """The debug panel's clock while the pause screen shows, else None."""
    image = game.screenshot()
    if not any("(Paused)" in row for row in game.read("lower", rows=10, image=image)):
        return None
    match = saves.PANEL_TIME.search(game.read(rows=6, image=image)[4])
    return tuple(int(n) for n in match.groups()) if match else None


def wait_paused_clock(game, other_than=None):
    """Waits for the pause screen with a clock other than other_than; returns
    that clock."""
    def changed():
        clock = read_paused_clock(game)
        return clock if clock not in (None, other_than) else None

    return harness.wait_until(changed, harness.SCREEN_TIMEOUT, 0.2, "the pause screen's clock")


def unpause(game):
    """Ends the pause screen. A frame reads only its last key, so the next
    key waits until the pause is gone."""
    maze_helpers.press(game, "space")
    harness.wait_until(
        lambda: not any("(Paused)" in row for row in game.read("lower", rows=10)),
        harness.SCREEN_TIMEOUT,
        0.1,
        "the pause to end",
    )


def pause_long_enough():
    # The game counts a minute once 2.4 s have passed in its loop; a pause
    # longer than that, however long, makes the next pass count exactly one.
    time.sleep(PAUSE_SECONDS)


def cross_at_midnight(game, slot, save, tries=FERRY_TRIES):
    """Loads save from slot with the player one press north of the ferry's
    landing (facing north at the cell's south edge) two minutes before
    midnight, and offers the boatman two coppers at midnight: he takes the
    fare in the first minute of the day only. The clock is stepped with the
    pause screen, each pause counting one minute when it ends, so that the
    step onto the landing comes right after midnight strikes, however busy
    the machine. Returns the position after the crossing."""
    v = save.values
    v[saves.HOUR], v[saves.MINUTE], v[saves.FACING] = 23, 58, saves.NORTH
    save.offset = "0.05"
    for _ in range(tries):
        reload_moved(game, slot, save)
        maze_helpers.press(game, "P")
        clock = wait_paused_clock(game)
        # Evening clocks only: one past midnight is too late.
        while (12, 0) <= clock < (23, 59):
            pause_long_enough()
            unpause(game)
            maze_helpers.press(game, "P")
            clock = wait_paused_clock(game, clock)
        if clock != (23, 59):
            continue
        # The pass after the pause strikes midnight; the step onto the
        # landing follows well within the minute (a second press, if the
        # first already left the cell, goes to the landing's first screen).
        pause_long_enough()
        unpause(game)
        maze_helpers.press(game, "Down", 2)
        trade.wait_centred(game, 1, "You are at a river crossing.")
        rows = trade.key_then(game, "space", trade.wait_at, 5, 4, "Do you (1) Offer something or")
        if not trade.shows_centred(rows, 0, "A ghostly figure is waiting"):
            raise harness.HarnessError("no boatman waiting: %r" % rows[0])
        maze_helpers.press(game, "1")
        # Copper is the fourth line of the goods' third page.
        for key in ("f", "f", "4", "2", "Return"):
            maze_helpers.press(game, key)
        rows = trade.wait_location(
            game, lambda rows: "The mysterious boatman takes" in rows[1], "the boatman's answer"
        )
        maze_helpers.press(game, "space")
        if trade.shows_centred(rows, 1, "The mysterious boatman takes his"):
            return maze_helpers.wait_for_position(game)
        raise harness.HarnessError("the boatman did not row across: %r" % rows[1])
    raise harness.HarnessError("%d loads were past 23:59 when paused" % tries)
