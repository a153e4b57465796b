"""Writes the lyric scripts under data/audio (and data/audio/B) from the
words in lyrics/, timed to the scores in songs/.

A words file names its song ("song NAME"), its two colours ("colours BLUE
CYAN": the base line's marker, GREEN or BLUE, and the sung part's, CYAN or
WHITE), then one line per lyric line: "BAR: WORD/BEATS ...", the bar of the
score where the line starts (1 is the song's first bar) and each word with
the beats it is sung for. "~" after a syllable joins the next one to it
without a blank, so that the sung part can grow syllable by syllable.

The game shows a line, then grows its sung part word by word, waiting out
each delay in steps of 100 ms, one step per frame, and shortening a delay
that starts late in a frame. Those steps do not add up to the music's beats
on their own, so every delay is chosen by playing the script through a copy
of the game's stepping with a model of its frame times, keeping each word
as close to its note as the steps allow.
"""
import copy
import pathlib

import common
from audio import score

HERE = pathlib.Path(__file__).resolve().parent
WORDS_DIR = HERE / "lyrics"
SONG_DIR = HERE / "songs"

COLUMNS = 20
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?'-. ")
BASE_MARKERS = ("BLUE", "GREEN")
SUNG_MARKERS = ("CYAN", "WHITE")
LONGEST_DELAY_STEPS = 149  # delays stay below 15000 ms

# The scripts each music set's folder holds: the tavern's fourth song is
# "moments" in the first set and "LetInTheLight" in the second.
FIRST_SET = ("trolls", "goblins", "death", "armor", "dwarfdance", "harrowgale", "waves",
             "moments", "TheNightstalker", "goodGuild", "evilGuild")
SECOND_SET = tuple(name for name in FIRST_SET if name != "moments") + ("LetInTheLight",)

# The frame model, in milliseconds: the game's sleep in each frame of a
# running delay, the time spent in a frame before and after the lyric step,
# and the shortest frame (the window's frame limit).
SLEEP_STEP = 100
FRAMES_PER_SECOND = 60
WORK_BEFORE = 3.0
WORK_AFTER = 3.0
SHORTEST_FRAME = 1000.0 / FRAMES_PER_SECOND


class Engine:
    """The game's lyric stepping over a script, on a model clock."""

    def __init__(self, rows):
        self.rows = rows
        self.index = 0
        self.delay_left = 0
        self.clock = 0.0

    def value(self, row):
        if row in ("CYAN", "BLUE", "GREEN", "WHITE"):
            return 150000
        return int(row.split(",", 1)[0])

    def frame(self):
        """Runs one frame; returns the indexes of the text rows taken in it."""
        spent = WORK_BEFORE
        taken = []
        if self.index >= len(self.rows):
            self.clock += SHORTEST_FRAME
            return taken
        stepping = True
        if self.delay_left > 0:
            spent += SLEEP_STEP
            self.delay_left -= SLEEP_STEP
            if self.delay_left > 0:
                stepping = False
            else:
                self.delay_left = 0
        marker = text = False
        while stepping and self.index < len(self.rows):
            value = self.value(self.rows[self.index])
            if value > 14999:
                if marker or text:
                    break
                marker = True
            elif value <= 19:
                if text:
                    break
                text = True
                taken.append(self.index)
            elif value >= 21:
                share = 1.0 - spent / value
                share = 1.0 if share > 0.5 else (0.1 if share < 0.0 else share)
                self.delay_left = int(share * value)
                self.index += 1
                break
            else:
                break
            self.index += 1
        self.clock += max(SHORTEST_FRAME, spent + WORK_AFTER)
        return taken


def run_to_row(engine, rows, target_row):
    """Runs a copy of engine over rows until the frame that takes the given
    text row; returns that frame's end time and the engine as it was at the
    frame's start (a place to go on from when rows are added)."""
    engine = copy.copy(engine)
    engine.rows = rows
    for _ in range(100000):
        before = copy.copy(engine)
        taken = engine.frame()
        if target_row in taken:
            return engine.clock, before
        if engine.index >= len(rows) and engine.delay_left <= 0:
            break
    raise common.DataError("a lyric row is never shown")


class Words:
    def __init__(self, path):
        self.path = path
        self.song = None
        self.colours = None
        self.lines = []  # (start beat, [(shown text so far, beats)])
        for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            if text.startswith("song "):
                self.song = score.Score(SONG_DIR / (text.split()[1] + ".txt"))
            elif text.startswith("colours "):
                self.colours = text.split()[1:]
                if (len(self.colours) != 2 or self.colours[0] not in BASE_MARKERS
                        or self.colours[1] not in SUNG_MARKERS):
                    raise self.fault(number, "colours are a base and a sung marker")
            else:
                self.lines.append(self.read_line(number, text))
        if self.song is None or self.colours is None or not self.lines:
            raise common.DataError("%s: wants a song, its colours and words" % path)
        self.check_order()

    def fault(self, number, message):
        return common.DataError("%s:%d: %s" % (self.path, number, message))

    def read_line(self, number, text):
        if self.song is None:
            raise self.fault(number, "words before the song line")
        bar, _, words = text.partition(":")
        try:
            start = (int(bar) - 1) * self.song.meter
        except ValueError:
            raise self.fault(number, "a line starts with its bar") from None
        shown = ""
        steps = []
        for token in words.split():
            word, _, beats = token.partition("/")
            try:
                beats = float(beats)
            except ValueError:
                raise self.fault(number, "%r wants /BEATS" % token) from None
            if beats <= 0:
                raise self.fault(number, "%r lasts no time" % token)
            joined = word.endswith("~")
            shown += word.rstrip("~") + ("" if joined else " ")
            steps.append((shown.rstrip(), beats))
        full = steps[-1][0] if steps else ""
        if not steps or len(full) > COLUMNS or set(full) - ALLOWED:
            raise self.fault(number, "a line is 1 to %d of A-Z ! ? ' - . and blanks" % COLUMNS)
        return start, steps, number

    def check_order(self):
        end = 0.0
        for start, steps, number in self.lines:
            if start < end - 1e-6:
                raise self.fault(number, "this line starts before the last one ends")
            end = start + sum(beats for _, beats in steps)
        if end > self.song.total_beats() + 1e-6:
            raise common.DataError("%s: the words outlast the song" % self.path)

    def script(self):
        """The script's lines, "EOF" last."""
        beat_ms = self.song.beat_seconds() * 1000.0
        base, sung = self.colours
        rows = [base]
        state = Engine(rows)
        step_ms = SLEEP_STEP + WORK_BEFORE + WORK_AFTER

        def wait_then(target_ms, before, after):
            """Appends before, the delay rows and after, the delay chosen so
            that the first text row of after shows closest to target_ms."""
            nonlocal rows, state
            text_at = next(i for i, row in enumerate(after) if "," in row)
            guess = int((target_ms - state.clock) / step_ms)
            best = None
            for steps in range(max(1, guess - 4), max(1, guess - 4) + 2 * LONGEST_DELAY_STEPS):
                delays = []
                left = steps
                while left > 0:
                    delays.append(str(min(left, LONGEST_DELAY_STEPS) * SLEEP_STEP))
                    left -= LONGEST_DELAY_STEPS
                trial = rows + before + delays + after
                when, at = run_to_row(state, trial, len(trial) - len(after) + text_at)
                if best is None or abs(when - target_ms) < best[0]:
                    best = (abs(when - target_ms), trial, at)
                if when > target_ms + 400.0:
                    break
            _, rows, state = best

        def show_now(after):
            nonlocal rows, state
            text_at = next(i for i, row in enumerate(after) if "," in row)
            rows = rows + after
            _, state = run_to_row(state, rows, len(rows) - len(after) + text_at)

        end = 0.0
        for index, (start, steps, _) in enumerate(self.lines):
            column = 1 + (COLUMNS - len(steps[-1][0])) // 2
            line_rows = [base, "%d,%s" % (column, steps[-1][0]), sung, "%d,%s" % (column, steps[0][0])]
            if index == 0 and start <= 0.0:
                rows = line_rows
                _, state = run_to_row(Engine(rows), rows, 3)
            elif index > 0 and start - end < 0.01:
                show_now(line_rows)  # the last word's delay already ends here
            else:
                # The row stays blank from the end of the last line.
                wait_then(start * beat_ms, [base] if index > 0 else [], line_rows)
            beat = start
            for word in range(1, len(steps)):
                beat += steps[word - 1][1]
                wait_then(beat * beat_ms, [], ["%d,%s" % (column, steps[word][0])])
            end = beat + steps[-1][1]
            # The last word holds until the line ends: measured by the moment
            # a following row would show, then the probe row is taken off.
            wait_then(end * beat_ms, [], [base, "1,"])
            rows = rows[:-2]
        # The last delay is waited out only when a row follows it.
        return rows + [base, "EOF"]


def generate(out_dir):
    audio = pathlib.Path(out_dir) / "audio"
    scripts = {}
    for name in dict.fromkeys(FIRST_SET + SECOND_SET):
        words = Words(WORDS_DIR / (name + ".txt"))
        scripts[name] = "\n".join(words.script()) + "\n"
    for name in FIRST_SET:
        common.write_text(audio / (name + ".txt"), scripts[name])
    for name in SECOND_SET:
        common.write_text(audio / "B" / (name + ".txt"), scripts[name])
