"""Start-up: the report on standard output, the window, the settings file,
and a machine with no display to open the window on."""
import os
import re
import shutil
import subprocess
import time
import unittest

import harness

WARNING = "WARNING: A minimum window size of 640 x 480 pixels is required."
NO_SETTINGS = "Error: qvz.ini could not be loaded"
NO_DISPLAY = "Error: no display to open the game window on"
REFUSED = "Error: the display %s refused the connection"
NO_OPENGL = "Error: OpenGL could not be started on this display"
TOO_LARGE = "WARNING: A maximum window size of %d x %d pixels is possible on this display." % harness.SCREEN_SIZE


def report_patterns(width, height):
    """The start-up report, one regex per line (numbers by pattern)."""
    return [
        re.escape("Welcome to Quorvane Z 0.75  ..."),
        "",
        re.escape("OpenGL Settings:"),
        "",
        r"Depth bits:           \d+",
        r"Stencil bits:         \d+",
        r"Anti-aliasing level:  \d+",
        r"OpenGL Version:       \d+\.\d+",
        "",
        re.escape("Window Size:          %d x %d" % (width, height)),
        "",
        "",
    ]


def unused_display():
    """A display name that no X server on this machine answers to."""
    number = 900
    while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
        number += 1
    return ":%d" % number


def run_without_x_server(add_cleanup, ini, display=None, extra_env=None):
    """Runs the game to its end in a working folder of its own (with ini as
    its qvz.ini unless None, and the data with saves of its own), DISPLAY set to display or
    removed for None, and extra_env added; returns the CompletedProcess (text
    output)."""
    # A game's working folder, with saves of its own, that this run uses.
    unstarted = harness.Game(None, ini)
    unstarted.prepare_workdir()
    folder = unstarted.workdir
    add_cleanup(shutil.rmtree, folder, ignore_errors=True)
    env = {k: v for k, v in harness.quiet_env().items() if not k.startswith("QVZ_") and k != "DISPLAY"}
    if display is not None:
        env["DISPLAY"] = display
    env.update(extra_env or {})
    return subprocess.run(
        [str(harness.BUILD_DIR / "quorvane")],
        cwd=folder,
        env=env,
        stdin=subprocess.DEVNULL,
        capture_output=True,
        text=True,
        timeout=harness.EXIT_TIMEOUT,
    )


class StartupTest(unittest.TestCase):
    def assert_report(self, lines, width, height):
        patterns = report_patterns(width, height)
        self.assertEqual(len(lines), len(patterns), "report lines: %r" % lines)
        for number, (line, pattern) in enumerate(zip(lines, patterns), 1):
            self.assertRegex(line, "^%s$" % pattern, "report line %d" % number)

    def test_report_line_for_line_and_the_window(self):
        _, game = harness.start_game(self.addCleanup, harness.ini_text(width=1024, height=768))
        name = game.x.run(["xdotool", "getwindowname", str(game.window)]).stdout
        self.assertEqual(name, harness.TITLE + "\n")
        self.assertEqual(game.size, (1024, 768))
        harness.wait_for_main_menu(game)
        game.key("0")
        self.assertEqual(game.wait_exit(), 0)
        lines = game.stdout().split("\n")
        self.assertEqual(lines[-1], "", "the report ends with a line end")
        self.assert_report(lines[:-1], 1024, 768)
        depth = int(re.search(r"Depth bits: +(\d+)", game.stdout()).group(1))
        self.assertGreaterEqual(depth, 24, "the maze needs a real depth buffer")
        # The title screen's files (font sheet, logo) all loaded.
        complaint = re.compile(r"(?i)fail|error|unable|cannot|could not")
        complaints = [line for line in game.stderr_lines() if complaint.search(line)]
        self.assertEqual(complaints, [])

    def test_window_size_below_the_minimum(self):
        # (asked width, asked height, warning expected)
        cases = [(800, 400, True), (640, 480, False)]
        for width, height, warns in cases:
            with self.subTest(width=width, height=height):
                _, game = harness.start_game(self.addCleanup, harness.ini_text(width=width, height=height))
                self.assertEqual(game.size, (640, 480))
                # The 640 x 480 layout puts the text at x 0 and the upper area at y 23.
                self.assertEqual(harness.layout(640, 480), {"text_left": 0, "upper": 23, "lower": 281})
                harness.wait_for_main_menu(game)
                game.key("0")
                self.assertEqual(game.wait_exit(), 0)
                lines = game.stdout().split("\n")[:-1]
                if warns:
                    self.assertEqual(lines[:2], [WARNING, ""])
                    lines = lines[2:]
                else:
                    self.assertNotIn("WARNING", game.stdout())
                self.assert_report(lines, 640, 480)

    def test_window_size_above_the_display(self):
        # (asked width, asked height, warning expected); the X server is 1280 x 1024.
        cases = [(4000, 3000, True), (1280, 1024, False)]
        for width, height, warns in cases:
            with self.subTest(width=width, height=height):
                _, game = harness.start_game(self.addCleanup, harness.ini_text(width=width, height=height))
                self.assertEqual(game.size, harness.SCREEN_SIZE)
                harness.wait_for_main_menu(game)
                game.key("0")
                self.assertEqual(game.wait_exit(), 0)
                lines = game.stdout().split("\n")[:-1]
                if warns:
                    self.assertEqual(lines[:2], [TOO_LARGE, ""])
                    lines = lines[2:]
                else:
                    self.assertNotIn("WARNING", game.stdout())
                self.assert_report(lines, *harness.SCREEN_SIZE)

    def test_full_screen_layout_follows_the_mode_it_gets(self):
        # The display has no 1000 x 700 mode: the window takes the display's,
        # and the menu is drawn where that size puts it.
        _, game = harness.start_game(self.addCleanup, harness.ini_text(fullscreen=1, width=1000, height=700))
        self.assertEqual(game.size, harness.SCREEN_SIZE)
        harness.wait_for_main_menu(game)
        game.key("0")
        self.assertEqual(game.wait_exit(), 0)
        self.assertIn("Window Size:          %d x %d" % harness.SCREEN_SIZE, game.stdout())

    def test_missing_settings_file(self):
        x, game = harness.start_game(self.addCleanup, None, window=False)
        game.expect_error_line(NO_SETTINGS)
        deadline = time.monotonic() + harness.EXIT_TIMEOUT
        windows = []
        while game.alive() and time.monotonic() < deadline:
            windows += x.windows_named(harness.title_pattern())
            time.sleep(0.05)
        self.assertEqual(game.wait_exit(), 1)
        self.assertEqual(windows, [], "no window may appear")
        self.assertIn(NO_SETTINGS, game.stderr().splitlines())
        self.assertNotIn("Welcome", game.stdout())

    def test_no_display_fails_with_one_line(self):
        # (settings file, DISPLAY, the one line): the settings are read first.
        refusing = unused_display()
        cases = [
            (harness.ini_text(), None, NO_DISPLAY),
            (harness.ini_text(), "", NO_DISPLAY),
            (harness.ini_text(), refusing, REFUSED % refusing),
            (None, None, NO_SETTINGS),
        ]
        for ini, display, line in cases:
            with self.subTest(settings=ini is not None, display=display):
                result = run_without_x_server(self.addCleanup, ini, display)
                # 1, not the negative status of a signal (an abort is -6).
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr.splitlines(), [line])
                self.assertNotIn("Welcome", result.stdout)

    def test_no_opengl_fails_with_its_line_after_the_libraries(self):
        # A display without GLX (SFML alone would crash on it): the game's
        # one line, and no window.
        x = harness.XServer(options=["-extension", "GLX"])
        self.addCleanup(x.stop)
        x.start()
        result = run_without_x_server(self.addCleanup, harness.ini_text(), x.display)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(harness.game_lines(result.stderr), [NO_OPENGL], result.stderr)
        self.assertNotIn("Welcome", result.stdout)

    def test_a_driver_that_cannot_load_never_ends_in_the_libraries_words(self):
        # No driver for Mesa to load: where that stops OpenGL (Mesa's releases
        # differ), the libraries say what they say, then the game its line,
        # last; where Mesa finds another way, the game starts as usual.
        x = harness.XServer()
        self.addCleanup(x.stop)
        x.start()
        game = harness.Game(x, harness.ini_text())
        game.game_env = lambda: dict(harness.Game.game_env(game), LIBGL_DRIVERS_PATH="/nonexistent")
        self.addCleanup(game.stop)
        game.start()
        harness.wait_until(
            lambda: not game.alive() or harness.WINDOW_REPORTED in game.stdout(),
            harness.START_TIMEOUT,
            what="the game to start or end",
        )
        if game.alive():
            game.find_window()
            harness.wait_for_main_menu(game)
            game.key("0")
            self.assertEqual(game.wait_exit(), 0)
            self.assertEqual(game.error_lines(), [])
        else:
            game.expect_error_line(NO_OPENGL)
            self.assertEqual(game.wait_exit(), 1, game.stderr())
            self.assertEqual(game.stderr().splitlines()[-1:], [NO_OPENGL], game.stderr())

    def test_the_window_opens_at_the_middle_of_the_screen(self):
        # No window manager places it: the game does, wholly on the screen.
        x = harness.XServer(size=(1920, 1080))
        self.addCleanup(x.stop)
        x.start()
        game = harness.Game(x, harness.ini_text(width=1024, height=768))
        self.addCleanup(game.stop)
        game.start()
        middle = (448, 156, 1024, 768)
        seen = []

        def placed():
            # The window is shown before it is moved: on a busy machine the
            # first look can come between the two.
            found = x.run(
                ["xdotool", "search", "--sync", "--onlyvisible", "--name", harness.title_pattern(), "getwindowgeometry", "--shell"],
                timeout=harness.START_TIMEOUT,
            ).stdout
            geometry = dict(line.split("=", 1) for line in found.split())
            seen.append(tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")))
            return seen[-1] == middle

        try:
            harness.wait_until(placed, 10, what="the window at the middle of the screen")
        except harness.HarnessError:
            self.assertEqual(seen[-1], middle)


if __name__ == "__main__":
    unittest.main()
