"""What the stairs walk needs beyond the maze helpers: the location screen's
lower text area, the stairway's question, and the teleport prompt.

A location screen places its lower text 4 pixels higher than the maze
screen does, so its rows are read from their own top.
"""
import harness
import maze_helpers
import screen_reader

DOWN_QUESTION = "A stairway leads down, do you take it?"
UP_QUESTION = "A stairway leads up, do you take it?"
ANSWERS = "(Yes or No)"
TELEPORT_HEADING = (2, 2, "To XX YY (followed by Enter)")


def location_lower_top(game):
    """The lower text area's top on a location screen (the classic and new
    art styles centre a 640 x 434 block; the full view starts it at 16)."""
    width, height = game.size
    block_top = 16 if game.style == 2 else int((height - 434) / 2)
    return block_top + 254


def read_location_rows(game, rows=6):
    place = harness.layout(game.size[0], game.size[1], game.style)
    return game.read_grid(place["text_left"], location_lower_top(game), rows)


def centred_column(text):
    """The column (from 1) at which the console centres a line."""
    return int((40 - len(text)) / 2) + 1


def shows_centred(rows, row, text):
    return screen_reader.text_at(rows, row, centred_column(text), len(text)) == text


def wait_for_question(game, question):
    """Waits for the stairway's question with its answers; returns the rows."""
    last = {"rows": None}

    def check():
        if not game.alive():
            raise harness.HarnessError("the game ended while waiting for %r" % question)
        last["rows"] = read_location_rows(game)
        return shows_centred(last["rows"], 1, question) and shows_centred(last["rows"], 3, ANSWERS)

    try:
        harness.wait_until(check, harness.SCREEN_TIMEOUT, 0.2, repr(question))
    except harness.HarnessError as error:
        shown = "\n".join("%2d|%s|" % (i, r) for i, r in enumerate(last["rows"] or []))
        raise harness.HarnessError("%s; the location rows read:\n%s" % (error, shown)) from None
    return last["rows"]


def type_teleport(game, x, y):
    """Answers the maze's "T" prompt with a column and a row; a place there
    opens at once, so nothing is waited for afterwards."""
    maze_helpers.press(game, "t")
    row, column, text = TELEPORT_HEADING
    game.wait_for_text(row, column, text)
    for key in "%02d" % x:
        maze_helpers.press(game, key)
    maze_helpers.press(game, "space")
    for key in "%02d" % y:
        maze_helpers.press(game, key)
    maze_helpers.press(game, "Return")


def teleport(game, x, y):
    """Jumps on the current map with the maze's "T" prompt; returns the
    position the debug panel shows afterwards."""
    type_teleport(game, x, y)
    return game.wait_for_screen(
        lambda rows: maze_helpers.read_position(rows) == (x, y), "the position (%d, %d)" % (x, y), rows=6
    )
