"""tools/bench/readme-figures: the README's figures from the tools' output,
and the README's marked blocks rewritten in place."""

import re
import subprocess
import unittest

from script_loader import ROOT, load_script

figures = load_script("bench/readme-figures")

FRAMES = """OpenGL: llvmpipe (LLVM 15.0.6, 256 bits)

| window | style | map | empty frame | floor scene | maze frame | maze / empty | maze / floor | 2D overlay alone |
|---|---|---|---|---|---|---|---|---|
| 640 x 480 | 0 classic art | City | 1.00 (0.50) | 2.00 (1.00) | 4.00 (2.00) | 4.0 (4.0) | 2.0 (2.0) | 3.00 (1.00) |
| 640 x 480 | 2 full view | City | 1.00 (0.50) | 6.00 (2.00) | 9.00 (3.00) | 9.0 (6.0) | 1.5 (1.5) | 5.00 (1.50) |
| 1920 x 1080 | 0 classic art | City | 4.00 (2.00) | 5.00 (2.50) | 8.00 (3.50) | 2.0 (1.8) | 1.6 (1.4) | 6.00 (2.50) |
| 1920 x 1080 | 2 full view | City | 4.00 (2.00) | 30.00 (%s) | 36.00 (%s) | 9.0 (3.4) | 1.2 (1.1) | 8.00 (2.60) |
"""


def start_rows(scale):
    """A run's start-up rows, every figure times scale."""

    def row(step, wall, cpu=None):
        return "| %s | %.0f | %.0f |\n" % (step, wall * scale, (cpu or wall) * scale)

    text = "\n| step | wall | CPU |\n|---|---|---|\n"
    for style, whole in (("0 classic art", 100), ("2 full view", 400)):
        text += row("game start, %s, City" % style, whole)
        text += row("of it backgrounds, %s, City" % style, whole * 0.5)
        text += row("of it door and hammer sounds, map tiles, %s, City" % style, whole * 0.1)
        text += row("of it pictures, %s, City" % style, whole * 0.3)
        text += row("first maze frame after it, %s, City" % style, 20)
    text += "| first main-menu frame after launch | %.0f (%.0f to %.0f) | |\n" % (90 * scale, 80 * scale, 120 * scale)
    text += "| of it the process's start (libraries, static objects) | %.0f (1 to 30) | |\n" % (10 * scale)
    text += "| of it the window | %.0f (50 to 70) | |\n" % (60 * scale)
    text += "| of it the first frame | %.0f (10 to 20) | |\n" % (11 * scale)
    text += "| the least OpenGL program's first frame after launch | %.0f (%.0f to %.0f) | |\n" % (
        60 * scale,
        50 * scale,
        70 * scale,
    )
    return text


def full_run(scale, big_full_view_walls=("6.00", "7.00")):
    return FRAMES % big_full_view_walls + start_rows(scale)


IDLE = """Cores used while the game waits 3 s for a key on 2 core(s):

| window | style | screen | game | X server |
|---|---|---|---|---|
| 640 x 480 | 0 | the title | 0.017 | 0.000 |
| 640 x 480 | 0 | the maze | 0.041 | 0.000 |
| 1920 x 1080 | 2 | the title | 0.016 | 0.000 |
| 1920 x 1080 | 2 | the maze | 0.028 | 0.001 |
"""

def unwrapped(lines):
    """A block's lines with its wrapped prose joined again."""
    text = "\n".join(lines)
    return re.sub(r"\n(?!\||- |\n)(  )?", " ", text).replace("\n\n", "\n")


# Run on six of the machine's eight processors, pinned to two of them.
MACHINE = {"cores": "0,1,2,3,6,7", "pinned": "6,7", "processors": 8, "cpu": "Some CPU", "date": "2026-12-17", "idle_seconds": "3"}


def sample_texts():
    return {
        "bench-all": [full_run(1.0), start_rows(0.9), start_rows(1.5)],
        "bench-pinned": [full_run(2.0, ("20.00", "40.00")), start_rows(2.2)],
        "idle-all": IDLE.replace("0.0", "0.1"),
        "idle-pinned": IDLE,
    }


class FormatterTest(unittest.TestCase):
    def test_the_sample_gives_the_readme_tables_and_findings(self):
        blocks = figures.blocks(MACHINE, sample_texts())
        # The prose is wrapped as the README's is; read it unwrapped.
        for name, lines in blocks.items():
            prose = [line for line in lines if not line.startswith("|")]
            self.assertLessEqual(max(len(line) for line in prose), figures.README_WIDTH, name)
        frames = unwrapped(blocks["frames"])
        self.assertIn(
            "Measured 2026-12-17 on cores 0-3, 6 and 7 of a machine of 8 (Some CPU), with llvmpipe (LLVM 15.0.6, 256 bits), "
            "whose empty 1920 x 1080 frame takes 2.0 ms of wall time",
            frames,
        )
        # The frame table is the first full run's, as printed.
        self.assertIn(
            "| 1920 x 1080 | 2 full view | City | 4.00 (2.00) | 30.00 (6.00) | 36.00 (7.00) | 9.0 (3.4) | 1.2 (1.1) | 8.00 (2.60) |",
            frames,
        )
        # Start-up rows: the median of the three runs (not their mean) and their
        # range.
        self.assertIn("| game start, 2 full view, City | 400 (360 to 600) | 400 |", frames)
        self.assertIn("| of it door and hammer sounds, map tiles, 0 classic art, City | 10 (9 to 15) | 10 |", frames)
        self.assertIn("| first main-menu frame after launch | 90 (72 to 180) | |", frames)
        self.assertIn("| of it the window | 60 (50 to 70) | |", frames)
        self.assertIn("| the least OpenGL program's first frame after launch | 60 (45 to 105) | |", frames)
        self.assertIn(
            "The parts leave at most 10 % of a game start unaccounted; the launch's parts, each the median of a run's "
            "launches, add up to within 10 % of the launch's median.",
            frames,
        )
        findings = unwrapped(blocks["findings"])
        self.assertIn(
            "every style holds 60 frames a second at both sizes: the slowest maze frame, the full view (style 2) at 1920 x 1080 in the City, takes 7.0 ms",
            findings,
        )
        self.assertIn(
            "Pinned to cores 6 and 7, the full view at 1920 x 1080 took 40.0 ms a frame in the City: 25 frames a second.",
            findings,
        )
        self.assertIn(
            "these hold 60 frames a second in both maps: the classic art (style 0) at 640 x 480, the full view (style 2) at 640 x 480, the classic art (style 0) at 1920 x 1080",
            findings,
        )
        self.assertIn(
            "loads in 100 ms in style 0; 400 ms in style 2; most of it goes on backgrounds 50 %, pictures 30 %. "
            "Pinned to cores 6 and 7, it loads in 210 ms in style 0; 840 ms in style 2.",
            findings,
        )
        self.assertIn(
            "comes 90 ms after launch, 60 ms of it the window: 1.5 times the least OpenGL program's first frame "
            "(60 ms: the display, a visual with a 24-bit depth buffer, a window and a context, a clear and a swap). "
            "Pinned to cores 6 and 7, 180 to 198 ms, 1.5 times the least program's 126 ms.",
            findings,
        )
        waiting = unwrapped(blocks["waiting"])
        self.assertIn("| screen | 640 x 480, style 0 | 1920 x 1080, style 2 |", waiting)
        self.assertIn("| the maze | 0.041 | 0.028 |", waiting)
        self.assertIn("Measured on the machine above, pinned to cores 6 and 7, each screen's wait 3 s", waiting)
        self.assertIn("the X server used under 0.002 throughout", waiting)
        self.assertIn(
            "On cores 0-3, 6 and 7 the same screens cost 0.116 to 0.141 of a core (1920 x 1080, style 2; 640 x 480, style 0).",
            waiting,
        )

    def test_a_slow_frame_is_said(self):
        texts = sample_texts()
        texts["bench-all"][0] = full_run(1.0, ("16.00", "18.00"))
        findings = unwrapped(figures.blocks(MACHINE, texts)["findings"])
        self.assertIn(
            "not every style holds 60 frames a second: the slowest maze frame, the full view (style 2) at 1920 x 1080 in the City, takes 18.0 ms",
            findings,
        )

    def test_a_renamed_or_broken_row_is_named(self):
        cases = {
            "game start, 0": ("a game's start, 0", "a row the formatter does not know"),
            "of it backgrounds, 0": ("loading backgrounds, 0", "loading backgrounds"),
            "first maze frame after it, 2": ("the first maze frame, 2", "the first maze frame"),
            "first main-menu frame after launch |": ("first title frame |", "first title frame"),
            "| first main-menu frame after launch | 90 (80 to 120) |": ("| first main-menu frame after launch | failed |", "without its median"),
            "first main-menu frame after launch": ("first main-menu frame after launch (not the menu!)", "did not all show the main menu"),
            "| 640 x 480 | 0 classic art | City | 1.00 (0.50) ": ("| 640 x 480 | 0 classic art | City ", "a frame row of 8 cells"),
            "the least OpenGL program's first frame after launch |": ("the least GL program |", "the least GL program"),
            "| the least OpenGL program's first frame after launch | 60 (50 to 70) |": (
                "| the least OpenGL program's first frame after launch | failed |",
                "without its median",
            ),
        }
        for old, (new, said) in cases.items():
            with self.subTest(row=old):
                texts = sample_texts()
                self.assertIn(old, texts["bench-all"][0])
                texts["bench-all"][0] = texts["bench-all"][0].replace(old, new, 1)
                with self.assertRaises(figures.FiguresError) as caught:
                    figures.blocks(MACHINE, texts)
                self.assertIn(said, str(caught.exception))

    def test_runs_that_disagree_or_a_start_up_only_first_run_are_refused(self):
        texts = sample_texts()
        texts["bench-all"][1] = texts["bench-all"][1].replace("| of it pictures, 2 full view, City | 108 | 108 |\n", "")
        with self.assertRaisesRegex(figures.FiguresError, "of it pictures, 2 full view, City.*missing from some runs"):
            figures.blocks(MACHINE, texts)
        texts = sample_texts()
        texts["bench-pinned"].reverse()
        with self.assertRaisesRegex(figures.FiguresError, "must be a full run"):
            figures.blocks(MACHINE, texts)


README = """# Game

Prose before.

<!-- figures: frames -->
old frames
<!-- figures: end -->

Prose between.

<!-- figures: waiting -->
old waiting
more old waiting
<!-- figures: end -->
Prose after.
"""


class RewriteTest(unittest.TestCase):
    def test_each_marked_block_is_replaced_and_the_prose_kept(self):
        new = figures.rewrite(README, {"frames": ["new frames"], "waiting": ["new waiting", "", "table"]})
        self.assertEqual(
            new,
            README.replace("old frames", "new frames").replace("old waiting\nmore old waiting", "new waiting\n\ntable"),
        )
        self.assertEqual(figures.rewrite(new, {"frames": ["new frames"], "waiting": ["new waiting", "", "table"]}), new)

    def test_marks_that_do_not_match_the_blocks_are_refused(self):
        cases = {
            "a block without its end": (README.replace("old frames\n<!-- figures: end -->\n", "old frames\n"), "'frames' has no end mark"),
            "the last block without its end": (README.replace("more old waiting\n<!-- figures: end -->", "more old waiting"), "'waiting' has no end mark"),
            "a block without marks": (
                README.replace("<!-- figures: waiting -->\nold waiting\nmore old waiting\n<!-- figures: end -->", ""),
                "no marks for the figures blocks waiting",
            ),
            "an end without its start": (README.replace("<!-- figures: waiting -->", ""), "end mark without its start"),
            "a block of no known name": (README.replace("figures: waiting", "figures: other"), "'other'"),
        }
        for name, (text, said) in cases.items():
            with self.subTest(name):
                with self.assertRaises(figures.FiguresError) as caught:
                    figures.rewrite(text, {"frames": ["x"], "waiting": ["y"]})
                self.assertIn(said, str(caught.exception))

    def test_the_readme_marks_every_block_the_command_writes(self):
        readme = (ROOT / "README.md").read_text()
        blocks = figures.blocks(MACHINE, sample_texts())
        self.assertIn("## Performance", figures.rewrite(readme, blocks))


class CoresTest(unittest.TestCase):
    def test_cores_are_named_by_their_numbers_runs_of_three_or_more_as_ranges(self):
        cases = {"0,1,2,3,4,5,6,7": "cores 0-7", "4,5": "cores 4 and 5", "0,1,2,3,6": "cores 0-3 and 6", "3": "core 3"}
        for cores, words in cases.items():
            with self.subTest(cores):
                self.assertEqual(figures.core_words(cores), words)

    def test_the_pinned_runs_take_two_cores_this_process_may_use(self):
        usable = sorted(figures.os.sched_getaffinity(0))
        if len(usable) >= 2:
            two = "%d,%d" % (usable[1], usable[0])
            self.assertEqual(figures.pinned_cores(two), "%d,%d" % (usable[0], usable[1]))
        for cores, said in {"9999,10000": "may use only", "0": "not 1", "0-2": "not 3", "a,b": "not a list"}.items():
            with self.subTest(cores):
                with self.assertRaisesRegex(figures.FiguresError, said):
                    figures.pinned_cores(cores)


class CommandTest(unittest.TestCase):
    def test_help_says_the_whole_of_what_it_does(self):
        result = subprocess.run(
            [str(ROOT / "tools" / "bench" / "readme-figures"), "--help"], capture_output=True, text=True, timeout=30
        )
        self.assertEqual(result.returncode, 0)
        self.assertIn("prints them in the\nREADME's form", result.stdout)
        self.assertIn("without measuring.", result.stdout)
        self.assertIn("--cores CORES", result.stdout)

    def test_cores_it_may_not_use_are_refused_before_anything_is_measured(self):
        result = subprocess.run(
            [str(ROOT / "tools" / "bench" / "readme-figures"), "--cores", "9998,9999"],
            capture_output=True,
            text=True,
            timeout=30,
        )
        self.assertEqual(result.returncode, 1)
        self.assertIn("--cores 9998,9999: this process may use only core", result.stderr)
        self.assertEqual(result.stdout, "")

    def test_without_a_built_benchmark_it_says_how_to_build_one_and_measures_nothing(self):
        result = subprocess.run(
            [str(ROOT / "tools" / "bench" / "readme-figures"), "--build", "/nonexistent/build"],
            capture_output=True,
            text=True,
            timeout=30,
        )
        self.assertEqual(result.returncode, 1)
        self.assertIn("cmake --build /nonexistent/build --target quorvane quorvane_bench", result.stderr)
        self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
