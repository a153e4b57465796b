"""What the soak needs beyond the end-to-end harness: the sanitized game with
its reports made fatal, a watch on the frames it puts into its window, the
fixture saves it may start from, and random keys from a seeded generator.

Frames are seen from outside: frame_watch (beside the game in the build
folder) prints a line for every damage report of the game's window, and
software GL damages the window with every presented frame. A screen that
waits keeps its frame, so after a second without one frame_watch asks for
the window's picture as the display does when a window is uncovered (an
Expose), and a game that runs draws it. The game itself gets no option for
this. frame_watch also ticks while no frame comes; where
its ticks fall silent the whole machine stood still (a busy machine can stop
every process for seconds), and that part of a frame gap is not the game's.
"""
import bisect
import collections
import functools
import os
import pathlib
import random
import re
import struct
import subprocess
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))

import encounter_helpers  # noqa: E402
import harness  # noqa: E402
import lodging_helpers as lodging  # noqa: E402
import save_helpers as saves  # noqa: E402
import stairs_helpers  # noqa: E402
import test_guilds  # noqa: E402
import test_quest_sites  # noqa: E402
import trading_helpers as trade  # noqa: E402

# A screen that waits for a key keeps its frame, but draws it again within a
# frame of frame_watch asking (after a second without one); the game's
# undrawn waits (a door's timed message, the Dungeon join screen's first
# seconds, the song and encumbrance pauses) draw nothing while they last,
# 4 s at most but for those below. A longer gap is a stall.
MAX_FRAME_GAP = 5.0
# Screens the game shows once and then waits on without drawing: a game's
# start ("Loading..." while everything loads, like the program's own start)
# and the name entry's sex and confirmation answers, which wait for the
# player. A gap after one of them has a bound of its own; for the answers the
# test presses one of the keys asked for, as a player would. A gap is looked
# at once it lasts LOOK_AFTER, and again each LOOK_AFTER.
UndrawnWait = collections.namedtuple("UndrawnWait", "what text limit answers")
UNDRAWN_WAITS = (
    UndrawnWait("a game's start", "Loading...", 60.0, ()),
    UndrawnWait("the name entry's answers", "Art thou male or female ? (M or F)", 60.0, ("m", "f", "y", "n")),
)
LOOK_AFTER = 2.0
# frame_watch's tick: the longest it stays silent while it runs.
WATCH_TICK = 0.1
# A sanitizer report ends the game with this status, told apart from ours.
SANITIZER_STATUS = 86
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
SANITIZER_ENV = {
    "ASAN_OPTIONS": "halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=%d" % SANITIZER_STATUS,
    "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=0:print_stacktrace=1:exitcode=%d" % SANITIZER_STATUS,
}
# The leak check's report, from its heading to its summary line.
LEAK_REPORT = re.compile(r"^==\d+==ERROR: LeakSanitizer: detected memory leaks$.*?^SUMMARY: [^\n]*$", re.M | re.S)
LEAK_BLOCK = re.compile(r"^(?:Direct|Indirect) leak of .*?(?=^(?:Direct|Indirect) leak |\Z)", re.M | re.S)
# A stack frame the symbolizer could not name: "(module+0xoffset)".
MODULE_FRAME = re.compile(r"\((?P<module>[^()\s]+)\+0x(?P<offset>[0-9a-fA-F]+)\)")
# Bounds for the game under the sanitizers, slower than the release build.
START_TIMEOUT = 90.0
LOAD_TIMEOUT = 30.0
EXIT_TIMEOUT = 60.0

STYLES = {0: "classic art", 1: "new art", 2: "full view"}

# xdotool key names and their weights: mostly walking, so that the walk
# reaches places, then the keys that answer and go on or leave, then menu
# digits, the teleport prompt's "t" (its entry ends on Return), and every
# other key the game reads now and then. Escape both opens and closes the
# options page, which reads only Escape, "s" and "q": a low Escape and a
# higher "s" and "q" keep the walk from spending its time there. "close" is
# a close request from the window manager, read as QUIT.
KEY_WEIGHTS = (
    [("Up", 12), ("Down", 2), ("Left", 4), ("Right", 4)]
    + [(k, 1) for k in "ijkl"]
    + [("space", 6), ("Return", 3), ("y", 2), ("n", 1), ("Escape", 0.7), ("BackSpace", 0.5)]
    + [(d, 1.5) for d in "123456789"]
    + [("0", 1)]
    + [(c, 0.4) for c in "abcdefghmopruvwxz"]
    + [("t", 1), ("s", 0.8), ("q", 0.6)]
    + [("comma", 0.5), ("period", 0.5), ("Tab", 0.2)]
    + [("F%d" % n, 0.2) for n in (1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12)]
    + [("close", 0.1)]
)
# Keys that end the game from almost any screen: finish an entry, leave the
# screen, open the options, quit, confirm, leave the main menu.
ENDING_KEYS = ("Return", "space", "Escape", "q", "y", "0")

FIXTURE_SLOTS = 5
DUNGEON_SLOT = 4
# City places a run may jump onto first, so that the keys start inside one.
CITY_PLACES = (
    trade.GENERAL_STORE,
    trade.SMILEYS_SHOP,
    trade.SHARP_WEAPONSMITHS,
    trade.FIRST_CITY_BANK,
    lodging.GREEN_BOAR_INN,
    lodging.FLAMING_DRAGON,
    lodging.RATHSKELLER,
    test_guilds.GREEN_WIZARDS_ACADEMY,
    test_guilds.HEALERS_REST,
    test_quest_sites.NORTH_BANK,
    test_quest_sites.OUTSIDE_ARENA,
)


def fixture_files():
    """The saves folder the soak's games start with: characters in the City
    and one in the Dungeon, whose ordinary stealth lets monsters come."""
    dungeon = encounter_helpers.strong_dungeon_character("Soak Delver", (5, 8))
    dungeon.values[saves.STEALTH] = 20
    fixtures = [
        saves.new_city_character("Soak Novice"),
        saves.travelled_city_character("Soak Rover"),
        trade.trading_character("Soak Trader"),
        lodging.lodging_character("Soak Lodger"),
        dungeon,
    ]
    assert fixtures[DUNGEON_SLOT] is dungeon
    for save in fixtures:
        # The panel tells the test that a game has reached the maze.
        save.values[saves.DEBUG_PANEL] = 1
    names = [""] * 10
    files = {}
    for slot, save in enumerate(fixtures):
        names[slot] = save.name
        files["save%d.txt" % slot] = save.text()
    files[saves.SLOT_LIST] = "\n".join(names) + "\n"
    return files


class SanitizedGame(saves.PrivateSavesGame):
    """A game with a saves folder of its own whose sanitizer reports end it
    at once, on stderr, with SANITIZER_STATUS."""

    def game_env(self):
        env = super().game_env()
        env.update(SANITIZER_ENV)
        return env


class FrameWatch:
    """frame_watch on one window: the times (CLOCK_MONOTONIC, as
    time.monotonic) of the frames drawn into it until it is gone."""

    def __init__(self, xserver, window):
        helper = harness.BUILD_DIR / "frame_watch"
        if not helper.is_file():
            raise harness.HarnessError("no frame_watch at %s (build the frame_watch target)" % helper)
        self.frames = []
        # Every line's time, frames and ticks: when the watcher ran.
        self.alive = []
        # The frames after which the game was seen in an UndrawnWait.
        self.excused = {}
        self.gone = None
        self.ready = threading.Event()
        self.process = subprocess.Popen(
            [str(helper), str(window)],
            env=xserver.env(),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            start_new_session=True,
            preexec_fn=harness._die_with_parent,
        )
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        if not self.ready.wait(harness.COMMAND_TIMEOUT):
            error = self.process.stderr.read() if self.process.poll() is not None else ""
            self.stop()
            raise harness.HarnessError("frame_watch did not start: %s" % error.strip())

    def _read(self):
        for line in self.process.stdout:
            what, _, stamp = line.partition(" ")
            if what in ("frame", "tick"):
                self.alive.append(float(stamp))
            if what == "frame":
                self.frames.append(float(stamp))
            elif what == "gone":
                self.gone = float(stamp)
            self.ready.set()
        self.ready.set()

    def machine_stall(self, start, end):
        """How long the watcher itself stood still between start and end:
        its longest silence there, less one tick."""
        alive = self.alive
        first = bisect.bisect_left(alive, start)
        last = bisect.bisect_right(alive, end)
        stamps = alive[first:last]
        silence = max((b - a for a, b in zip(stamps, stamps[1:])), default=0.0)
        return max(0.0, silence - WATCH_TICK)

    def longest_machine_stall(self):
        return self.machine_stall(float("-inf"), float("inf"))

    def longest_gap(self):
        """The longest time between two frames that the game, not the
        machine, stood still, but the excused gaps, and when it ended."""
        frames = list(self.frames)
        gaps = [(b - a, a, b) for a, b in zip(frames, frames[1:]) if a not in self.excused]
        # Only a gap past the watcher's second before it asks can matter.
        gaps = [(gap - self.machine_stall(a, b) if gap > 1.5 else gap, b) for gap, a, b in gaps]
        return max(gaps) if gaps else (0.0, None)

    def open_gap(self):
        """Time since the last frame while the window is still there, less
        the machine's stalls seen since: a stall of the game's in progress.
        None before the first frame, when measuring begins."""
        if self.gone is not None or not self.frames:
            return None
        last = self.frames[-1]
        return time.monotonic() - last - self.machine_stall(last, float("inf"))

    def last_frame(self):
        return self.frames[-1] if self.frames else None

    def stop(self):
        harness._kill_group(self.process)
        self.reader.join(timeout=5)
        self.process.stdout.close()
        self.process.stderr.close()


# ELF's program headers, by the file's class (32 or 64 bits): the field of the
# header that tells where their table lies, the field that tells their size
# and count, and one program header's fields.
ELF_LAYOUTS = {
    1: ("I", 0x1C, 0x2A, "8I", ("type", "offset", "vaddr", "paddr", "filesz", "memsz", "flags", "align")),
    2: ("Q", 0x20, 0x36, "2I6Q", ("type", "flags", "offset", "vaddr", "paddr", "filesz", "memsz", "align")),
}
# A loadable segment, and its flag for code.
PT_LOAD, PF_X = 1, 1


@functools.lru_cache(maxsize=None)
def code_ranges(binary):
    """The (start, end) addresses of the ELF file's executable loadable
    segments (PT_LOAD with PF_X), from its program headers: where a frame of
    its own code can lie."""
    with open(binary, "rb") as opened:
        head = opened.read(64)
        if len(head) < 52 or head[:4] != b"\x7fELF" or head[4] not in ELF_LAYOUTS or head[5] not in (1, 2):
            raise harness.HarnessError("%s is no ELF file" % binary)
        order = "<" if head[5] == 1 else ">"
        word, table_at, sizes_at, fields, names = ELF_LAYOUTS[head[4]]
        (table,) = struct.unpack_from(order + word, head, table_at)
        entry_size, count = struct.unpack_from(order + "HH", head, sizes_at)
        opened.seek(table)
        headers = opened.read(entry_size * count)
    if entry_size < struct.calcsize(order + fields) or len(headers) < entry_size * count:
        raise harness.HarnessError("%s has a damaged program header table" % binary)
    ranges = []
    for number in range(count):
        segment = dict(zip(names, struct.unpack_from(order + fields, headers, number * entry_size)))
        if segment["type"] == PT_LOAD and segment["flags"] & PF_X:
            ranges.append((segment["vaddr"], segment["vaddr"] + segment["memsz"]))
    return tuple(ranges)


def frame_of_the_game(block, binary):
    """Whether a frame of the leak's stack lies in the game's own code: a
    source file of the checkout's src, or an offset inside the binary's code.
    An offset past it is no frame of the game's: the sanitizer names the
    game for an address of a library unloaded before the check."""
    if "%s/" % (harness.SOURCE_DIR / "src") in block:
        return True
    names = {str(binary), os.path.realpath(binary)}
    for frame in MODULE_FRAME.finditer(block):
        if frame.group("module") in names:
            offset = int(frame.group("offset"), 16)
            if any(start <= offset < end for start, end in code_ranges(os.path.realpath(binary))):
                return True
    return False


def split_leaks(stderr, binary):
    """(stderr without the leak report, the leaks that are ours, the count of
    the others). A leak is ours when a frame of its stack lies in the game:
    Mesa's software driver leaks a little and is unloaded before the check,
    so its frames cannot even be named, and a suppression cannot match them.
    The game is built with frame pointers, so an allocation of its own always
    shows its frame."""
    ours = []
    others = 0
    rest = stderr
    for report in LEAK_REPORT.findall(stderr):
        rest = rest.replace(report, "")
        for block in LEAK_BLOCK.findall(report):
            if frame_of_the_game(block, binary):
                ours.append(block.strip())
            else:
                others += 1
    return rest, ours, others


def undrawn_wait(game):
    """The UndrawnWait the screen shows (in either font), or None."""
    try:
        image = game.screenshot()
        for sheet in (harness.PLAIN_SHEET, harness.SMOOTH_SHEET):
            text = "\n".join(game.read(sheet=sheet, image=image))
            for wait in UNDRAWN_WAITS:
                if wait.text in text:
                    return wait
    except (harness.HarnessError, subprocess.SubprocessError, OSError):
        pass
    return None


class KeyStream:
    """Random keys and pauses from one seed; remembers the last ones sent."""

    def __init__(self, seed, keep=40):
        self.random = random.Random(seed)
        self.names = [name for name, _ in KEY_WEIGHTS]
        self.weights = [weight for _, weight in KEY_WEIGHTS]
        self.sent = collections.deque(maxlen=keep)
        self.count = 0

    def next_keys(self):
        """A key, or now and then a run of steps forward, as a player walks."""
        if self.random.random() < 0.08:
            return ["Up"] * self.random.randint(5, 15)
        return self.random.choices(self.names, self.weights)

    def next_pause(self):
        """Seconds to wait after a key: mostly a quick hand, sometimes a rest
        long enough for the maze to idle and songs to play."""
        if self.random.random() < 0.03:
            return self.random.uniform(1.0, 3.0)
        return self.random.uniform(0.02, 0.25)

    def note(self, name):
        self.count += 1
        self.sent.append((time.monotonic(), name))

    def last_keys(self, since):
        return " ".join("%s@%.1f" % (name, stamp - since) for stamp, name in self.sent)
