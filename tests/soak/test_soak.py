"""The random-key soak: the sanitized game driven by random keys from a fixed
seed, each display style for a while, failing on any sanitizer report, crash
or frame gap over MAX_FRAME_GAP.

A run starts the game, loads one of the fixture saves (or stays on the main
menu), may jump onto a City place with the teleport prompt, and sends random
keys until the style's time is up; a game that quits by itself (status 0) is
started again. At the end the test presses the keys
that leave most screens and quit, so that the leak check runs; a game that
still will not end is stopped and that is no failure.

QVZ_SOAK_SEED changes the seed, QVZ_SOAK_SECONDS the time per style.
Frame gaps count from the first frame of a run to its window's end, so start
and shut-down are not measured, and leave out the time the whole machine
stood still (frame_watch's own ticks fell silent too). The screens the game leaves undrawn on
purpose for longer than MAX_FRAME_GAP (UNDRAWN_WAITS: a game's start, the
name entry's answers) are recognised on the screen while the gap lasts and
have their own bound; the other undrawn waits (a door's message, the Dungeon
join screen's first seconds) last 4 s at most and get no excuse.
"""
import os
import time
import unittest

from soak_helpers import (
    CITY_PLACES,
    DUNGEON_SLOT,
    ENDING_KEYS,
    EXIT_TIMEOUT,
    FIXTURE_SLOTS,
    LOAD_TIMEOUT,
    LOOK_AFTER,
    MAX_FRAME_GAP,
    SANITIZER_MARKS,
    SANITIZER_STATUS,
    START_TIMEOUT,
    STYLES,
    FrameWatch,
    KeyStream,
    SanitizedGame,
    fixture_files,
    harness,
    saves,
    stairs_helpers,
    undrawn_wait,
    split_leaks,
)

SEED = int(os.environ.get("QVZ_SOAK_SEED", "51216"))
SECONDS_PER_STYLE = float(os.environ.get("QVZ_SOAK_SECONDS", "60"))
# A run is not started with less than this left of the style's time.
SHORTEST_RUN = 10.0
ENDING_ROUNDS = 8


class SoakFailure(AssertionError):
    pass


class Run:
    """One start of the game, its keys and its end."""

    def __init__(self, xserver, style, keys, number, began):
        self.x = xserver
        self.style = style
        self.keys = keys
        self.number = number
        self.began = began
        self.slot = keys.random.randrange(FIXTURE_SLOTS) if keys.random.random() < 0.75 else None
        self.place = None
        if self.slot not in (None, DUNGEON_SLOT) and keys.random.random() < 0.5:
            self.place = keys.random.choice(CITY_PLACES)
        self.game = None
        self.watch = None
        self.stopped_by_us = False
        self.looked = 0.0
        self.pending = []
        self.other_leaks = 0

    def describe(self):
        start = "the main menu" if self.slot is None else "save slot %d" % self.slot
        if self.place is not None:
            start += " and a jump to %d, %d" % self.place
        return "seed %d, style %d (%s), run %d from %s" % (SEED, self.style, STYLES[self.style], self.number, start)

    def fail(self, what):
        stderr = ""
        screen = "none"
        if self.game is not None and self.game.workdir is not None:
            stderr = self.game.stderr()
            if self.game.alive():
                screen = self.game.keep_screenshot()
        gap = self.watch.longest_gap()[0] if self.watch else 0.0
        raise SoakFailure(
            "%s: %s\n  longest frame gap %.2f s\n  last keys (name@seconds into the style): %s\n"
            "  the screen: %s\n  the game's stderr:\n%s"
            % (self.describe(), what, gap, self.keys.last_keys(self.began), screen, stderr[-20000:] or "(empty)")
        )

    def play(self, deadline):
        """Runs the game until deadline or its own end and judges the run."""
        try:
            self.start()
            while self.game.alive() and time.monotonic() < deadline:
                for name in self.keys.next_keys():
                    if not self.game.alive():
                        break
                    self.press(name)
                    self.wait(self.keys.next_pause())
                    while self.pending:
                        self.press(self.pending.pop(0))
                        self.wait(self.keys.next_pause())
            if self.game.alive():
                self.end()
            self.judge()
        finally:
            if self.watch:
                self.watch.stop()
            if self.game:
                self.game.stop()

    def start(self):
        self.game = SanitizedGame(self.x, harness.ini_text(style=self.style), fixture_files())
        self.game.start()
        try:
            self.game.find_window(START_TIMEOUT)
            self.watch = FrameWatch(self.x, self.game.window)
            harness.wait_until(
                lambda: self.watch.frames or not self.game.alive(), START_TIMEOUT, 0.1, "the first frame"
            )
            if self.slot is not None:
                # Its last line: in the full view the logo covers the others.
                self.game.wait_for_text(*harness.MAIN_MENU[-1], timeout=START_TIMEOUT)
                # One key a frame: the load menu takes the digit once it shows.
                self.press("3")
                self.wait_for_text(saves.LOAD_MENU_TITLE)
                self.press(str(self.slot))
        except harness.HarnessError as error:
            if self.game.alive():
                self.fail("the start went wrong: %s" % error)
            # An early end is judged by its status and stderr.
        if self.place is not None and self.in_the_maze():
            try:
                stairs_helpers.teleport(self.game, *self.place)
            except harness.HarnessError:
                pass  # the keys go on from wherever the jump left the game

    def wait_for_text(self, place):
        """Waits, watching the frames, for (row, column, text) in the upper
        area."""
        row, column, text = place
        deadline = time.monotonic() + LOAD_TIMEOUT
        while self.game.alive() and time.monotonic() < deadline:
            self.wait(0.1)
            rows = self.game.read(rows=row + 1)
            if rows[row][column - 1 : column - 1 + len(text)] == text:
                return
        raise harness.HarnessError("no %r within %.0f s" % (text, LOAD_TIMEOUT))

    def in_the_maze(self):
        """Waits, watching the frames through the game's loading, for the
        debug panel of the maze; whether it came."""
        deadline = time.monotonic() + LOAD_TIMEOUT
        while self.game.alive() and time.monotonic() < deadline:
            self.wait(0.3)
            try:
                if saves.PANEL_POSITION.search(self.game.read(rows=6)[0]):
                    return True
            except harness.HarnessError:
                pass
        return False

    def press(self, name):
        self.keys.note(name)
        try:
            if name == "close":
                self.game.close_window()
            else:
                self.game.key(name)
        except harness.HarnessError:
            # The window may end between the check and the key.
            if self.game.alive():
                raise

    def wait(self, seconds):
        """Sleeps, watching for a stall and for the game's end."""
        until = time.monotonic() + seconds
        while self.game.alive():
            self.check_frames()
            left = until - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(left, 0.1))

    def check_frames(self):
        gap = self.watch.open_gap() if self.watch else None
        if gap is None:
            return
        last = self.watch.last_frame()
        if gap > LOOK_AFTER and time.monotonic() - self.looked > LOOK_AFTER:
            self.looked = time.monotonic()
            wait = undrawn_wait(self.game)
            if wait is not None:
                self.watch.excused[last] = wait
                if wait.answers:
                    self.pending.append(self.keys.random.choice(wait.answers))
        wait = self.watch.excused.get(last)
        bound = wait.limit if wait else MAX_FRAME_GAP
        if gap > bound:
            # The reader thread may be behind: look again before judging.
            time.sleep(0.3)
            gap = self.watch.open_gap()
            if gap is not None and gap > bound and self.game.alive():
                during = " (%s)" % wait.what if wait else ""
                self.fail("no frame for %.1f s while the game ran%s" % (gap, during))

    def end(self):
        for _ in range(ENDING_ROUNDS):
            for name in ENDING_KEYS:
                if not self.game.alive():
                    break
                self.press(name)
                self.wait(0.2)
        if self.game.alive():
            self.wait(2.0)
        if self.game.alive():
            self.stopped_by_us = True
            harness._kill_group(self.game.process)

    def judge(self):
        deadline = time.monotonic() + EXIT_TIMEOUT
        while self.game.alive():
            self.check_frames()
            if time.monotonic() > deadline:
                self.fail("the game did not end within %.0f s" % EXIT_TIMEOUT)
            time.sleep(0.1)
        status = self.game.process.returncode
        rest, leaks, self.other_leaks = split_leaks(self.game.stderr(), self.game.binary)
        if leaks:
            self.fail("%d leaks of the game's own, status %s" % (len(leaks), status))
        marks = [mark for mark in SANITIZER_MARKS if mark in rest]
        if marks or (status == SANITIZER_STATUS and not self.other_leaks):
            self.fail("a sanitizer report (%s), status %s" % (", ".join(marks) or "no mark", status))
        if status == SANITIZER_STATUS:
            status = 0  # the leak check's status for the others' leaks
        if status < 0 and not self.stopped_by_us:
            self.fail("the game died by signal %d" % -status)
        if status > 0:
            self.fail("the game ended with status %d" % status)
        gap, at = self.watch.longest_gap() if self.watch else (0.0, None)
        if gap > MAX_FRAME_GAP:
            self.fail("a frame gap of %.1f s, ending %.1f s into the style" % (gap, at - self.began))


class SoakTest(unittest.TestCase):
    def soak(self, style):
        keys = KeyStream(SEED * 10 + style)
        print(
            "soak seed %d, style %d (%s), %.0f s (run again with QVZ_SOAK_SEED=%d)"
            % (SEED, style, STYLES[style], SECONDS_PER_STYLE, SEED),
            flush=True,
        )
        x = harness.XServer()
        self.addCleanup(x.stop)
        x.start()
        began = time.monotonic()
        deadline = began + SECONDS_PER_STYLE
        runs = []
        while deadline - time.monotonic() > SHORTEST_RUN or not runs:
            runs.append(Run(x, style, keys, len(runs) + 1, began))
            runs[-1].play(deadline)
        gap = max(run.watch.longest_gap()[0] if run.watch else 0.0 for run in runs)
        stall = max(run.watch.longest_machine_stall() if run.watch else 0.0 for run in runs)
        print(
            "%d runs (%d stopped by the test), %d keys in %.0f s, longest frame gap %.2f s "
            "(the machine's longest stall %.2f s left out), %d leaks outside the game ignored"
            % (
                len(runs),
                sum(run.stopped_by_us for run in runs),
                keys.count,
                time.monotonic() - began,
                gap,
                stall,
                sum(run.other_leaks for run in runs),
            ),
            flush=True,
        )

    def test_classic_art(self):
        self.soak(0)

    def test_new_art(self):
        self.soak(1)

    def test_full_view(self):
        self.soak(2)


if __name__ == "__main__":
    unittest.main()
