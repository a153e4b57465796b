"""tools/build-jobs: the one job count of ./check's builds and test runs."""

import os
import subprocess
import unittest

from script_loader import ROOT

SCRIPT = ROOT / "tools" / "build-jobs"


def jobs(level):
    env = {k: v for k, v in os.environ.items() if k != "CMAKE_BUILD_PARALLEL_LEVEL"}
    if level is not None:
        env["CMAKE_BUILD_PARALLEL_LEVEL"] = level
    result = subprocess.run([str(SCRIPT)], env=env, capture_output=True, text=True, timeout=30)
    return result.returncode, result.stdout.strip()


class BuildJobsTest(unittest.TestCase):
    def test_the_level_asked_for_wins_and_anything_else_takes_every_processor(self):
        every = str(len(os.sched_getaffinity(0)))
        cases = {None: every, "": every, "1": "1", "3": "3", "12": "12", "0": every, "-2": every, "two": every}
        for level, expected in cases.items():
            with self.subTest(level=level):
                self.assertEqual(jobs(level), (0, expected))


if __name__ == "__main__":
    unittest.main()
