"""The benchmark's start-up rows, as it prints them, are what
tools/bench/readme-figures reads: each game start with its parts, and the
launch with its parts. Runs the built benchmark in a private Xvfb, in a
working folder of its own (its own settings and saves)."""

import shutil
import subprocess
import sys
import unittest

from script_loader import ROOT, load_script

sys.path.insert(0, str(ROOT / "tests" / "e2e"))

import harness  # noqa: E402

figures = load_script("bench/readme-figures")


class BenchRowsTest(unittest.TestCase):
    def test_the_start_up_rows_parse_and_their_parts_account_for_the_starts(self):
        bench = harness.BUILD_DIR / "quorvane_bench"
        if not bench.is_file():
            self.fail("no benchmark at %s (build the quorvane_bench target)" % bench)
        with harness.XServer() as x:
            game = harness.Game(x, ini=harness.ini_text(width=640, height=480), binary=bench)
            game.prepare_workdir()
            try:
                result = subprocess.run(
                    [str(bench), figures.START_UP_ONLY],
                    cwd=game.workdir,
                    env=x.env(),
                    capture_output=True,
                    text=True,
                    timeout=300,
                )
            finally:
                shutil.rmtree(game.workdir, ignore_errors=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        run = figures.parse_bench(result.stdout)
        starts = figures.game_starts(run)
        # Three styles, two maps, and each start in several parts.
        self.assertEqual(len(starts), 6, sorted(starts))
        for where, start in starts.items():
            self.assertGreater(len(start["parts"]), 3, where)
        self.assertGreater(len(run["launch"]), 3, run["launch"])
        # Timed within the same call, a start's parts leave next to nothing.
        # A launch's parts are medians of launches apart from the one whose
        # whole they are held to, so on a busy machine they stray further:
        # the bound only says the parts are most of it.
        start_shares, launch_shares = figures.unaccounted_shares([run])
        self.assertLess(max(start_shares), 0.1, start_shares)
        self.assertLess(max(abs(share) for share in launch_shares), 0.5, launch_shares)


if __name__ == "__main__":
    unittest.main()
