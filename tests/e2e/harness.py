"""Runs the real game in a private X server and talks to it like a player.

An XServer is one Xvfb with Mesa software GL, whose held keys never repeat.
A Game is one run of the binary in a temporary working directory holding a
qvz.ini written by the test and a `data` folder that links the repository's
data but for the saves, which are the game's own: no test reads or writes
the player's saves or settings. It plays its sounds into nothing
(tools/silent-audio.env). Keys go in through xdotool,
close requests through the wm_close helper, and the screen comes back as
screenshots that screen_reader turns into text. Every wait is bounded and
polls instead of sleeping a fixed time; teardown always ends both processes.

Xvfb keeps its screen in a memory-mapped file (-fbdir), in the XWD layout, so
a screenshot is a copy out of that file: no X client, no picture encoded and
decoded, which made every poll of the screen cost half a second of a core.
"""
import ctypes
import functools
import os
import pathlib
import re
import shutil
import struct
import subprocess
import tempfile
import time

import numpy as np
from PIL import Image

import screen_reader

HERE = pathlib.Path(__file__).resolve().parent
SOURCE_DIR = pathlib.Path(os.environ.get("QVZ_SOURCE_DIR", HERE.parents[1]))
BUILD_DIR = pathlib.Path(os.environ.get("QVZ_BUILD_DIR", SOURCE_DIR / "build"))
DATA_DIR = SOURCE_DIR / "data"
PLAIN_SHEET = DATA_DIR / "images" / "qvfont.png"
SMOOTH_SHEET = DATA_DIR / "images" / "qvfontSmooth.png"

TITLE = "Quorvane Z 0.75 "
# The start-up report's line that the window is up and placed.
WINDOW_REPORTED = "Window Size:"
SLOT_LIST = "saveGames.txt"
# The list as a fresh data tree has it: ten empty slots.
EMPTY_SLOT_LIST = "\n" * 10
SCREEN_SIZE = (1280, 1024)
# Where Xvfb's screen files go: memory, where there is a tmpfs for it.
FRAMEBUFFER_PARENT = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
# Copies of the screen taken until two in a row agree.
SCREEN_READ_TRIES = 5

# Generous bounds: the GL is software and the machine may be busy.
START_TIMEOUT = 60.0
SCREEN_TIMEOUT = 20.0
EXIT_TIMEOUT = 20.0
COMMAND_TIMEOUT = 20.0


# What the tests give the game so that it plays into nothing.
SILENT_AUDIO_FILE = SOURCE_DIR / "tools" / "silent-audio.env"
# The game's own word that it found no sound device and plays silently. The
# silent environment leaves SFML 3 no device at all (SFML 2 gets OpenAL's
# null one), so there every run that plays a sound says it once: no fault.
NO_SOUND_DEVICE = "Error: no sound device could be opened, so the game plays silently"


# The lines the game writes to standard error: its error lines and its one
# notice. The libraries beneath it (SFML, Mesa, Xlib) pass on what they say
# too, in words of their own release that no test pins.
GAME_LINE = re.compile(r"^(Error\b|No save game in this slot$)")


# The start of a line the game writes to standard error where something went
# wrong. A run that leaves one its test did not say it expects
# (Game.expect_error_line), or that never gives one it said it expects, fails
# the test when the game is stopped; the no-device line is the machine's.
# (Standard output's one error line, the rules' own for a Dungeon roll that
# no row takes, comes now and then in play: no test can say it expects it.)
ERROR_MARK = "Error:"


def game_lines(text):
    """The lines of text (a run's standard error) that are the game's own."""
    return [line for line in text.splitlines() if GAME_LINE.match(line)]


class HarnessError(AssertionError):
    """Something the test waited for did not happen in time."""


def silent_audio_env():
    """SILENT_AUDIO_FILE's variables, by name (a dict of the caller's own)."""
    return dict(_silent_audio_lines())


@functools.lru_cache(maxsize=1)
def _silent_audio_lines():
    """SILENT_AUDIO_FILE read once: VARIABLE=value lines, with blank lines
    and '#' comments between them, as (name, value) pairs."""
    values = {}
    for number, line in enumerate(SILENT_AUDIO_FILE.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, equals, value = line.partition("=")
        if not equals or not name:
            raise HarnessError("%s:%d is no VARIABLE=value line: %r" % (SILENT_AUDIO_FILE, number, line))
        values[name] = value
    return tuple(values.items())


def quiet_env():
    """The environment every program the tests start gets: ours, with
    software GL and the silent audio (a variable already set wins), without
    an X authority file (our servers need none)."""
    env = dict(os.environ)
    env.pop("XAUTHORITY", None)
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    for name, value in silent_audio_env().items():
        env.setdefault(name, value)
    return env


def wait_until(condition, timeout, interval=0.1, what="the condition"):
    """Polls condition() until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise HarnessError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def ini_text(fullscreen=0, style=0, width=1024, height=768):
    """A settings file in the game's format: one free line, then four values."""
    return (
        "Quorvane Z settings\n"
        "Full screen = %d\n"
        "Display style = %d\n"
        "Window width = %d\n"
        "Window height = %d\n" % (fullscreen, style, width, height)
    )


def _half(value):
    """Half of value, truncated toward zero as the game's integers are."""
    return int(value / 2)


def layout(width, height, style=0):
    """Where the console's text areas lie for a window size and display
    style (0 and 1 centre a 640 x 434 block; 2 is the full view)."""
    text_left = _half(width - 640)
    if style == 2:
        upper, lower = 16, height - 176
    else:
        upper = _half(height - 434)
        lower = upper + 258
    return {"text_left": text_left, "upper": upper, "lower": lower}


def _die_with_parent():
    """Run in a child before exec: end it when the test process dies, so a
    test killed by its time limit leaves no X server or game behind."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, 15)  # PR_SET_PDEATHSIG, SIGTERM
    except (OSError, AttributeError):
        pass


def _kill_group(process, grace=3.0):
    """Ends a process we started (and its children), politely first."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, 15)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=grace)
        return
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, 9)
    except ProcessLookupError:
        return
    process.wait(timeout=grace)


class XServer:
    """A private Xvfb on a display number it picks itself."""

    def __init__(self, size=SCREEN_SIZE, resets=False, options=()):
        """resets: the server resets whenever its last client leaves, as
        under xvfb-run; nothing then asks it anything before a client of the
        test's own connects (that question would leave and reset it).
        options: more of Xvfb's options (["-extension", "GLX"], say)."""
        self.size = size
        self.resets = resets
        self.options = list(options)
        self.process = None
        self.display = None
        self.framebuffer_dir = None
        self.framebuffer = None

    def start(self):
        self.framebuffer_dir = tempfile.mkdtemp(prefix="qvz-xvfb-", dir=FRAMEBUFFER_PARENT)
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                [
                    "Xvfb",
                    "-displayfd",
                    str(write_end),
                    "-screen",
                    "0",
                    "%dx%dx24" % self.size,
                    "-fbdir",
                    self.framebuffer_dir,
                    "-nolisten",
                    "tcp",
                    # Held keys never repeat: on a busy machine xdotool's
                    # release can come later than the repeat delay, and a
                    # typed key would arrive twice.
                    "-r",
                ]
                + ([] if self.resets else ["-noreset"])
                + self.options,
                pass_fds=(write_end,),
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                start_new_session=True,
                preexec_fn=_die_with_parent,
            )
        finally:
            os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        finally:
            os.close(read_end)
        self.display = ":%s" % number
        # The number comes once the server listens: a client that connects
        # then waits for its answer.
        if not self.resets:
            wait_until(self._answers, START_TIMEOUT, 0.1, "Xvfb to answer")
        self.framebuffer = _map_framebuffer(pathlib.Path(self.framebuffer_dir) / "Xvfb_screen0", self.size)
        # Both mappings outlive the file's name: gone now, it is never left
        # behind by a test that is killed.
        self._remove_framebuffer_dir()
        return self

    def _read_display_number(self, fd):
        deadline = time.monotonic() + START_TIMEOUT
        text = b""
        os.set_blocking(fd, False)
        while not text.endswith(b"\n"):
            try:
                chunk = os.read(fd, 64)
            except BlockingIOError:
                chunk = None
            if chunk == b"":
                raise HarnessError("Xvfb ended before naming its display")
            if chunk:
                text += chunk
                continue
            if self.process.poll() is not None:
                raise HarnessError("Xvfb ended with status %s" % self.process.returncode)
            if time.monotonic() > deadline:
                raise HarnessError("Xvfb named no display")
            time.sleep(0.05)
        return text.decode().strip()

    def _answers(self):
        result = subprocess.run(
            ["xdpyinfo"] if shutil.which("xdpyinfo") else ["xwininfo", "-root"],
            env=self.env(),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            timeout=COMMAND_TIMEOUT,
        )
        return result.returncode == 0

    def env(self, extra=None):
        env = quiet_env()
        env["DISPLAY"] = self.display
        if extra:
            env.update(extra)
        return env

    def run(self, args, check=True, timeout=COMMAND_TIMEOUT):
        """Runs an X client on this display; returns the CompletedProcess
        (text output). With check, a failing client raises HarnessError."""
        result = subprocess.run(
            args,
            env=self.env(),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            timeout=timeout,
        )
        if check and result.returncode != 0:
            raise HarnessError(
                "%s failed with status %d: %s" % (" ".join(args), result.returncode, result.stderr.strip())
            )
        return result

    def windows_named(self, pattern):
        """Ids of the mapped windows whose name matches the regex."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
        return [int(line) for line in result.stdout.split()]

    def pixels(self, box=None):
        """The screen's pixels in box ((left, top, right, bottom); the whole
        screen by default) as an H x W x 3 RGB array of its own, black where
        the box lies off the screen (as a crop of the whole would be)."""
        if self.framebuffer is None:
            raise HarnessError("the X server is not running")
        width, height = self.size
        left, top, right, bottom = box if box is not None else (0, 0, width, height)
        x0, x1 = max(0, left), min(width, right)
        y0, y1 = max(0, top), min(height, bottom)

        def copy():
            out = np.zeros((max(0, bottom - top), max(0, right - left), 3), dtype=np.uint8)
            if x0 < x1 and y0 < y1:
                # Each pixel is B, G, R and a spare byte in memory.
                out[y0 - top : y1 - top, x0 - left : x1 - left] = self.framebuffer[y0:y1, x0:x1, 2::-1]
            return out

        # The server may be copying a frame in while we read: a copy that a
        # second one a moment later matches is whole (frames come 16 ms apart).
        out = copy()
        for _ in range(SCREEN_READ_TRIES):
            again = copy()
            if np.array_equal(out, again):
                break
            out = again
        return out

    def screenshot(self, box=None):
        """The screen (or box of it) as an RGB PIL image."""
        return Image.fromarray(self.pixels(box), "RGB")

    def stop(self):
        _kill_group(self.process)
        self.process = None
        self.framebuffer = None
        self._remove_framebuffer_dir()

    def _remove_framebuffer_dir(self):
        if self.framebuffer_dir:
            shutil.rmtree(self.framebuffer_dir, ignore_errors=True)
            self.framebuffer_dir = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def _map_framebuffer(path, size):
    """Xvfb's screen file as a height x width x 4 array over the file. The
    file is XWD: a header of big-endian 32-bit fields (its own size first),
    the colour map, then the pixels, 32 bits each, least significant first."""
    with open(path, "rb") as opened:
        fields = struct.unpack(">25I", opened.read(100))
    header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    if (width, height) != tuple(size) or depth != 24 or bits_per_pixel != 32 or byte_order != 0:
        raise HarnessError("Xvfb's screen file is not the %dx%d 32-bit screen asked for: %r" % (size + (fields,)))
    offset = header_size + 12 * colours
    raw = np.memmap(path, dtype=np.uint8, mode="r", offset=offset, shape=(height, bytes_per_line))
    return raw[:, : 4 * width].reshape(height, width, 4)


def title_pattern(title=TITLE):
    return "^" + re.escape(title) + "$"


class Game:
    """One run of the game binary on an XServer.

    ini is the text of qvz.ini, or None for a working directory without one.
    The data folder links the repository's images, maps and sounds but holds
    a saves folder of its own, with an empty ten-line slot list unless files
    (file name to text) gives the folder's files; they are all written before
    the game starts, since it reads the slot names once.
    """

    def __init__(self, xserver, ini=None, binary=None, files=None):
        self.x = xserver
        self.ini = ini
        self.binary = pathlib.Path(binary or BUILD_DIR / "quorvane")
        self.files = dict(files or {})
        self.saves = None
        self.process = None
        self.window = None
        self.workdir = None
        self.size = None
        self.placed = None
        self.style = 0
        # (text, whether it is the whole line) for each line the run provokes.
        self.expected_errors = []

    # --- running -----------------------------------------------------------

    def start(self):
        if not self.binary.is_file():
            raise HarnessError("no game binary at %s (build the quorvane target)" % self.binary)
        self.prepare_workdir()
        self._stdout = open(self.workdir / "stdout.txt", "wb")
        self._stderr = open(self.workdir / "stderr.txt", "wb")
        self.process = subprocess.Popen(
            [str(self.binary)],
            cwd=self.workdir,
            env=self.game_env(),
            stdin=subprocess.DEVNULL,
            stdout=self._stdout,
            stderr=self._stderr,
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )
        return self

    def prepare_workdir(self):
        """Makes the game's working folder: its settings file and data."""
        if not DATA_DIR.is_dir():
            raise HarnessError("no data tree at %s (build the game_data target)" % DATA_DIR)
        self.workdir = pathlib.Path(tempfile.mkdtemp(prefix="qvz-e2e-"))
        self.prepare_data()
        if self.ini is not None:
            (self.workdir / "qvz.ini").write_text(self.ini)
            self.style = _ini_value(self.ini, 3)

    def prepare_data(self):
        """Gives the working folder its data tree: the repository's, linked,
        but for a saves folder of the game's own holding self.files."""
        data = self.workdir / "data"
        data.mkdir()
        for entry in DATA_DIR.iterdir():
            if entry.name != "saves":
                (data / entry.name).symlink_to(entry, target_is_directory=entry.is_dir())
        self.saves = data / "saves"
        self.saves.mkdir()
        files = dict(self.files)
        files.setdefault(SLOT_LIST, EMPTY_SLOT_LIST)
        for name, text in files.items():
            (self.saves / name).write_text(text)

    def save_path(self, slot):
        return self.saves / ("save%d.txt" % slot)

    def slot_names(self):
        return (self.saves / SLOT_LIST).read_text().split("\n")[:10]

    def game_env(self):
        # The game reads no environment of its own; keep the tests' settings
        # away from it so that nothing comes to depend on them.
        return {k: v for k, v in self.x.env().items() if not k.startswith("QVZ_")}

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """Waits for the game to end and returns its exit status."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError("the game did not end within %.0f s" % timeout) from None

    def stdout(self):
        return (self.workdir / "stdout.txt").read_bytes().decode(errors="replace")

    def stderr(self):
        return (self.workdir / "stderr.txt").read_bytes().decode(errors="replace")

    def game_lines(self):
        """Standard error's lines that are the game's own (game_lines)."""
        return game_lines(self.stderr())

    def stderr_lines(self):
        """The game's own lines, less the no-device line (NO_SOUND_DEVICE):
        what a test counts or looks through for a fault."""
        return [line for line in self.game_lines() if line != NO_SOUND_DEVICE]

    def error_lines(self):
        """The lines of stderr_lines that tell of an error."""
        return [line for line in self.stderr_lines() if "Error" in line]

    def expect_error_line(self, line):
        """Says that this run provokes line (the whole line), once or more."""
        self.expected_errors.append((line, True))

    def expect_error_lines_beginning(self, start):
        """The same for lines that begin with start."""
        self.expected_errors.append((start, False))

    def error_line_faults(self):
        """What the run's error lines (ERROR_MARK, on standard error) say
        against the test: a message, or "" for nothing."""
        lines = [line for line in self.stderr().splitlines() if line.startswith(ERROR_MARK) and line != NO_SOUND_DEVICE]
        met, unexpected = set(), []
        for line in lines:
            covering = {
                number
                for number, (text, whole) in enumerate(self.expected_errors)
                if (line == text if whole else line.startswith(text))
            }
            met |= covering
            if not covering:
                unexpected.append(line)
        unmet = [text for number, (text, _) in enumerate(self.expected_errors) if number not in met]
        faults = []
        if unexpected:
            faults.append("error lines that the test does not say it expects (expect_error_line): %r" % unexpected)
        if unmet:
            faults.append("error lines that the test expects and that never came: %r" % unmet)
        return "; ".join(faults)

    def stop(self, check_error_lines=True):
        """Ends the game and removes its folder; then raises HarnessError if
        its error lines say against the test (error_line_faults), unless
        check_error_lines is false (a test already failing, say)."""
        _kill_group(self.process)
        for stream in (getattr(self, "_stdout", None), getattr(self, "_stderr", None)):
            if stream:
                stream.close()
        faults = ""
        if self.workdir:
            if check_error_lines and self.process is not None:
                faults = self.error_line_faults()
            shutil.rmtree(self.workdir, ignore_errors=True)
            self.workdir = None
        if faults:
            raise HarnessError("the game's run left %s" % faults)

    # --- the window --------------------------------------------------------

    def _search_window(self, deadline, timeout):
        """One xdotool search for the game's window; the ids it printed."""
        search = subprocess.Popen(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", title_pattern()],
            env=self.x.env(),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            start_new_session=True,
        )
        try:
            while search.poll() is None:
                if not self.alive():
                    raise HarnessError(
                        "the game ended (status %s) before its window appeared; stderr: %s"
                        % (self.process.returncode, self.stderr().strip())
                    )
                if time.monotonic() > deadline:
                    raise HarnessError("no window titled %r within %.0f s" % (TITLE, timeout))
                time.sleep(0.1)
            return [int(line) for line in search.stdout.read().split()]
        finally:
            _kill_group(search)
            search.stdout.close()

    def find_window(self, timeout=START_TIMEOUT):
        """Waits for the game's window by its title, moves it to (0, 0),
        gives it the keyboard and returns its id."""
        deadline = time.monotonic() + timeout
        ids = []
        # A search can end empty-handed when a window it met went away under
        # it (an earlier game's, closing on the same server): it is asked
        # again until the deadline.
        while not ids:
            ids = self._search_window(deadline, timeout)
            if not ids:
                if time.monotonic() > deadline:
                    raise HarnessError("window search found nothing")
                time.sleep(0.1)
        self.window = ids[0]
        # The game places its window at the screen's middle just after it
        # maps it, and reports its size after that: a move made before the
        # report could be undone by the game's own.
        wait_until(lambda: WINDOW_REPORTED in self.stdout(), timeout, 0.1, "the game to report its window")
        self.x.run(["xdotool", "windowmove", "--sync", str(self.window), "0", "0"], check=False)
        wait_until(lambda: self.geometry()[:2] == (0, 0), SCREEN_TIMEOUT, 0.1, "the window to move to (0, 0)")
        self.focus()
        # The game makes its window once and nothing here moves it again:
        # the screen is read from this place without asking the server.
        self.placed = self.geometry()
        self.size = self.placed[2:]
        return self.window

    def focus(self):
        """Gives the window the keyboard (there is no window manager to do it)."""
        self.x.run(["xdotool", "mousemove", "5", "5"], check=False)

        def focused():
            self.x.run(["xdotool", "windowfocus", str(self.window)], check=False)
            result = self.x.run(["xdotool", "getwindowfocus"], check=False)
            return result.stdout.strip() == str(self.window)

        wait_until(focused, SCREEN_TIMEOUT, 0.1, "the window to take the keyboard")

    def geometry(self):
        """(x, y, width, height) of the window's inside, on the screen."""
        info = self.x.run(["xwininfo", "-id", str(self.window)]).stdout
        fields = {}
        for key, label in (
            ("x", "Absolute upper-left X"),
            ("y", "Absolute upper-left Y"),
            ("w", "Width"),
            ("h", "Height"),
        ):
            match = re.search(r"^\s*%s:\s*(-?\d+)" % re.escape(label), info, re.M)
            if not match:
                raise HarnessError("xwininfo gave no %s: %s" % (label, info))
            fields[key] = int(match.group(1))
        return fields["x"], fields["y"], fields["w"], fields["h"]

    # --- input -------------------------------------------------------------

    def key(self, *names, delay_ms=None):
        """Presses keys (xdotool key names) on the focused game window."""
        args = ["xdotool", "key"]
        if delay_ms is not None:
            args += ["--delay", str(max(int(delay_ms), 12))]
        self.x.run(args + list(names))

    def type(self, text, delay_ms=None):
        args = ["xdotool", "type"]
        if delay_ms is not None:
            args += ["--delay", str(max(int(delay_ms), 12))]
        self.x.run(args + [text])

    def close_window(self):
        """Asks the window to close as a window manager would."""
        helper = BUILD_DIR / "wm_close"
        if not helper.is_file():
            raise HarnessError("no wm_close helper at %s (build the wm_close target)" % helper)
        self.x.run([str(helper), str(self.window)])

    # --- the screen --------------------------------------------------------

    def pixels(self, box=None):
        """The window's pixels in box ((left, top, right, bottom) inside the
        window; all of it by default) as an RGB array, black outside the
        window."""
        x, y, w, h = self.placed or self.geometry()
        left, top, right, bottom = box if box is not None else (0, 0, w, h)
        out = np.zeros((max(0, bottom - top), max(0, right - left), 3), dtype=np.uint8)
        x0, x1 = max(0, left), min(w, right)
        y0, y1 = max(0, top), min(h, bottom)
        if x0 < x1 and y0 < y1:
            out[y0 - top : y1 - top, x0 - left : x1 - left] = self.x.pixels((x + x0, y + y0, x + x1, y + y1))
        return out

    def screenshot(self):
        """The window's picture as an RGB PIL image of its own size."""
        return Image.fromarray(self.pixels(), "RGB")

    def area_top(self, area):
        return layout(self.size[0], self.size[1], self.style)[area]

    def read_grid(self, left, top, rows, sheet=PLAIN_SHEET, image=None, reader=screen_reader.read_rows):
        """The rows of a console grid whose first cell stands at (left, top)
        in the window (or in image), as reader (read_rows by default) gives
        them; only the grid's own pixels are copied off the screen."""
        if image is None:
            # The grid's box cut to the window, so that a cell off the
            # window is off the image too, which makes it empty.
            w, h = (self.placed or self.geometry())[2:]
            x0, y0 = max(0, left), max(0, top)
            x1 = max(x0, min(w, left + screen_reader.CELL * screen_reader.COLUMNS))
            y1 = max(y0, min(h, top + screen_reader.ROW_PITCH * (rows - 1) + screen_reader.CELL))
            image, left, top = self.pixels((x0, y0, x1, y1)), left - x0, top - y0
        return reader(image, str(sheet), left, top, rows)

    def read(self, area="upper", rows=24, sheet=PLAIN_SHEET, image=None):
        """The console rows of a text area, read back from the screen."""
        place = layout(self.size[0], self.size[1], self.style)
        return self.read_grid(place["text_left"], place[area], rows, sheet, image)

    def read_with_colours(self, area="upper", rows=24, sheet=PLAIN_SHEET, image=None):
        place = layout(self.size[0], self.size[1], self.style)
        return self.read_grid(place["text_left"], place[area], rows, sheet, image, screen_reader.read_rows_and_colours)

    def wait_for_screen(self, predicate, what, area="upper", rows=24, sheet=PLAIN_SHEET, timeout=SCREEN_TIMEOUT):
        """Polls the screen until predicate(rows) holds; returns those rows."""
        last = {"rows": None}

        def check():
            if not self.alive():
                status = self.process.returncode
                raise HarnessError("the game ended (status %s) while waiting for %s" % (status, what))
            last["rows"] = self.read(area, rows, sheet)
            return predicate(last["rows"])

        try:
            wait_until(check, timeout, 0.2, what)
        except HarnessError as error:
            shown = "\n".join("%2d|%s|" % (i, r) for i, r in enumerate(last["rows"] or []))
            kept = self.keep_screenshot()
            raise HarnessError("%s; the screen (kept in %s) read:\n%s" % (error, kept, shown)) from None
        return last["rows"]

    def keep_screenshot(self):
        """Saves the screen under the build folder for a failure report."""
        try:
            folder = BUILD_DIR / "e2e-failures"
            folder.mkdir(parents=True, exist_ok=True)
            path = folder / ("screen-%d-%d.png" % (os.getpid(), int(time.time() * 1000)))
            self.x.screenshot().save(path)
            return path
        except (OSError, HarnessError, subprocess.SubprocessError):
            return "nowhere: the screenshot failed"

    def wait_for_text(self, row, column, text, area="upper", sheet=PLAIN_SHEET, timeout=SCREEN_TIMEOUT):
        """Waits until text stands at (row, column) of an area."""
        return self.wait_for_screen(
            lambda rows: screen_reader.text_at(rows, row, column, len(text)) == text,
            "%r at row %d, column %d" % (text, row, column),
            area,
            max(24, row + 1),
            sheet,
            timeout,
        )

    def __enter__(self):
        return self.start()

    def __exit__(self, exc_type, *exc):
        self.stop(check_error_lines=exc_type is None)


def _ini_value(ini, line_number):
    lines = ini.splitlines()
    if len(lines) < line_number:
        return 0
    line = lines[line_number - 1]
    match = re.match(r"\s*([-+]?\d+)", line[line.find("=") + 2 :]) if "=" in line else None
    return int(match.group(1)) if match else 0


def pixels(image, box):
    """The pixels of a (left, top, right, bottom) box as an array."""
    return np.asarray(image.crop(box))


# The title screen's lines: (row, column, text) in the upper text area.
MAIN_MENU = [
    (13, 5, "(1) Create a new City character"),
    (14, 5, "(2) Create a new Dungeon character"),
    (15, 5, "(3) Resume an existing character"),
    (16, 5, "(4) Acknowledgements"),
    (20, 5, "(7) Modify font:"),
    (22, 5, "(0) Leave the game"),
]
MAIN_MENU_BLANK_ROWS = (17, 18, 19, 21, 23)
FONT_LABELS = {PLAIN_SHEET: "Plain 8bit", SMOOTH_SHEET: "Smooth"}


def main_menu_rows(sheet=PLAIN_SHEET):
    """Rows 13 to 23 of the title screen as they should read, by row."""
    expected = {row: " " * 40 for row in range(13, 24)}
    for row, column, text in MAIN_MENU:
        expected[row] = (" " * (column - 1) + text).ljust(40)
    label = FONT_LABELS[sheet]
    expected[20] = (expected[20][:22] + label).ljust(40)
    return expected


def shows_main_menu(rows, sheet=PLAIN_SHEET):
    return all(rows[row] == text for row, text in main_menu_rows(sheet).items())


def wait_for_main_menu(game, sheet=PLAIN_SHEET, timeout=SCREEN_TIMEOUT):
    label = FONT_LABELS[sheet]
    return game.wait_for_screen(
        lambda rows: shows_main_menu(rows, sheet), "the main menu (%s)" % label, sheet=sheet, timeout=timeout
    )


def start_game(add_cleanup, ini, window=True):
    """Starts an XServer and a Game; add_cleanup (a test's addCleanup or a
    class's addClassCleanup) ends both, the game first."""
    x = XServer()
    add_cleanup(x.stop)
    x.start()
    game = Game(x, ini)
    add_cleanup(game.stop)
    game.start()
    if window:
        game.find_window()
    return x, game
