"""tools/build-jobs: the one job count of every build and test run, and the
commands that read it (./play, ./check, tools/make-data with the
generators' workers, tools/check-on-debian). The commands run in a copy of
the tree whose installer, compiler cache, cmake, ctest and the like are
stand-ins that note what they are handed, so nothing is installed or
built; the generators' encoders and song pool run with a stand-in sox and
pool."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

from script_loader import ROOT

SCRIPT = ROOT / "tools" / "build-jobs"
DATAGEN = ROOT / "tools" / "datagen"
EVERY = len(os.sched_getaffinity(0))
MOST = 4 * EVERY


def taken(jobs):
    """A count as it is taken here: refused past four a processor (on two
    cores, 9 is too many)."""
    return jobs if jobs <= MOST else None


# CMAKE_BUILD_PARALLEL_LEVEL (None: unset): the job count, or None where the
# value is refused. Decimal, from 1 to four a processor; unset or empty is
# one a processor.
CASES = {
    None: EVERY,
    "": EVERY,
    "1": 1,
    "3": 3,
    "08": taken(8),
    "09": taken(9),
    "010": taken(10),
    "0000000000003": 3,
    str(MOST): MOST,
    str(MOST + 1): None,
    "0": None,
    "00": None,
    "-1": None,
    "+3": None,
    "1e9": None,
    "abc": None,
    " 3": None,
    "3 ": None,
    "1000000000": None,
    "99999999999999999999": None,
}

# What each stand-in notes: its name, its arguments, and the job count it
# was handed.
STAND_IN = """#!/usr/bin/env bash
echo "$(basename "$0") $* | ${CMAKE_BUILD_PARALLEL_LEVEL-unset}" >> "$QVZ_STAND_IN_LOG"
"""
TOOL_STAND_INS = ["tools/install-deps", "tools/check-includes", "tools/try-adding-a-place", "tools/run-fuzzers"]
PATH_STAND_INS = ["cmake", "ctest", "clang-format", "sudo"]
# The generators' entry: notes the figure the workers take.
MAKE_DATA_PY = """import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import workers
with open(os.environ["QVZ_STAND_IN_LOG"], "a") as log:
    log.write("workers %d | %s\\n" % (workers.count(), os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "unset")))
"""

COMMANDS = {
    "./play": ["./play"],
    "./check": ["./check", "lean"],
    "tools/make-data": ["tools/make-data"],
    "tools/check-on-debian": ["tools/check-on-debian", "debian13"],
}

# Each command, for a count n: the figure every build is given, each test
# run's -j (the end-to-end tests run two a job), the generators' workers,
# the figure handed through sudo to the root's ./check.
HANDED_ON = {
    "./play": lambda n: {"build": {f"{n}"}},
    "./check": lambda n: {"build": {f"{n}"}, "ctest -j": {f"{n}", f"{2 * n}"}},
    "tools/make-data": lambda n: {"workers": {f"{n}"}},
    "tools/check-on-debian": lambda n: {"sudo": {f"{n}"}},
}


def handed_on(noted):
    """What the stand-ins' notes show each kind of call was handed, as
    written."""
    seen = {}
    for line in noted:
        call, given = line.rsplit(" | ", 1)
        words = call.split()
        if words[:2] == ["cmake", "--build"]:
            seen.setdefault("build", set()).add(given)
        elif words[0] == "ctest":
            seen.setdefault("ctest -j", set()).add(words[words.index("-j") + 1])
        elif words[0] == "workers":
            seen.setdefault("workers", set()).add(words[1])
        elif words[0] == "sudo":
            seen.setdefault("sudo", set()).update(
                word.split("=", 1)[1] for word in words if word.startswith("CMAKE_BUILD_PARALLEL_LEVEL="))
    return seen


def environment(level, **extra):
    env = {k: v for k, v in os.environ.items() if k != "CMAKE_BUILD_PARALLEL_LEVEL"}
    if level is not None:
        env["CMAKE_BUILD_PARALLEL_LEVEL"] = level
    env.update(extra)
    return env


def refusal(level):
    """The one line a refused value gives, as the shell quotes it."""
    quoted = subprocess.run(["bash", "-c", 'printf "%s" "${1@Q}"', "-", level], capture_output=True,
                            text=True, check=True).stdout
    return (f"CMAKE_BUILD_PARALLEL_LEVEL={quoted} is not a job count: give a whole number from 1 to {MOST},"
            " or leave it unset or empty for one job a processor\n")


class BuildJobsTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.tree = pathlib.Path(scratch.name) / "tree"
        for name in ["play", "check", "tools/build-jobs", "tools/make-data", "tools/check-on-debian",
                     "tools/datagen/workers.py", "tools/datagen/common.py"]:
            (self.tree / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(ROOT / name, self.tree / name)
        bin_dir = self.tree / "stand-ins"
        for path in [self.tree / n for n in TOOL_STAND_INS] + [bin_dir / n for n in PATH_STAND_INS]:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(STAND_IN)
            path.chmod(0o755)
        # Whoever runs the tests, check-on-debian takes the sudo way.
        (bin_dir / "id").write_text("#!/bin/sh\necho 1000\n")
        (bin_dir / "id").chmod(0o755)
        (self.tree / "tools" / "compiler-cache").write_text("cache_launcher=()\n")
        for name in ("tools/with-display", "build/quorvane"):
            (self.tree / name).parent.mkdir(parents=True, exist_ok=True)
            (self.tree / name).write_text('#!/bin/sh\nexec "$@"\n')
            (self.tree / name).chmod(0o755)
        (self.tree / "tools" / "datagen" / "make_data.py").write_text(MAKE_DATA_PY)
        for folder in ("src", "tests"):
            (self.tree / folder).mkdir()
        self.log = self.tree / "stand-ins.log"
        self.path = f"{bin_dir}:{os.environ['PATH']}"

    def run_command(self, argv, level):
        self.log.write_text("")
        shutil.rmtree(self.tree / "data", ignore_errors=True)
        env = environment(level, PATH=self.path, QVZ_STAND_IN_LOG=str(self.log),
                          QVZ_DEBIAN_ROOTS=str(self.tree.parent / "roots"))
        result = subprocess.run(argv, cwd=self.tree, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=60)
        return result, self.log.read_text().splitlines()

    def test_each_value_gives_its_count_or_one_line_and_status_2(self):
        for level, expected in CASES.items():
            with self.subTest(level=level):
                result = subprocess.run([str(SCRIPT)], env=environment(level), capture_output=True, text=True,
                                        timeout=30)
                if expected is None:
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (2, "", refusal(level)))
                else:
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, f"{expected}\n", ""))

    def test_every_command_stops_on_a_refused_value_before_anything_runs(self):
        for level in ("0", "-1", "abc", "1e9", str(MOST + 1)):
            for name, argv in COMMANDS.items():
                with self.subTest(command=name, level=level):
                    result, noted = self.run_command(argv, level)
                    self.assertEqual((result.returncode, result.stderr, noted), (2, refusal(level), []),
                                     result.stdout)
                    self.assertFalse((self.tree / "data").exists())

    def test_every_command_hands_on_the_count(self):
        for level in (None, "08", str(MOST)):
            for name, argv in COMMANDS.items():
                with self.subTest(command=name, level=level):
                    result, noted = self.run_command(argv, level)
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                    self.assertEqual(handed_on(noted), HANDED_ON[name](CASES[level]), noted)


class GeneratorsTest(unittest.TestCase):
    """The generators run as many processes at once as the count allows:
    the sox encoders of the sounds, the pool that renders the songs."""

    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, str(DATAGEN))
        import gen_41_songs
        import workers
        from audio import encode

        cls.songs, cls.workers, cls.encode = gen_41_songs, workers, encode

    def counted(self, level):
        patch = mock.patch.dict(os.environ, {"CMAKE_BUILD_PARALLEL_LEVEL": level})
        patch.start()
        self.addCleanup(patch.stop)
        self.workers.count.cache_clear()
        self.addCleanup(self.workers.count.cache_clear)

    def test_the_encoders_and_the_song_pool_take_the_count(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        scratch = pathlib.Path(folder.name)
        sox = scratch / "sox"
        # Takes a while, then writes the file named last.
        sox.write_text('#!/bin/sh\nfor a; do last=$a; done\nsleep 0.2\n: > "$last"\n')
        sox.chmod(0o755)
        tracks = 5
        for level in ("1", "3"):
            with self.subTest(level=level):
                self.counted(level)
                with mock.patch.object(self.encode, "SOX", str(sox)):
                    encoder = self.encode.Encoder()
                    running = []
                    for i in range(tracks):
                        encoder.add(scratch / ("track%d.wav" % i), [0.0] * 8)
                        running.append(len(encoder.running))
                    encoder.finish()
                self.assertEqual(max(running), min(tracks, int(level)))

                sizes = []

                class Pool:
                    def __init__(self, size, mp_context=None):
                        sizes.append(size)

                    def __enter__(self):
                        return self

                    def __exit__(self, *_):
                        return False

                    def map(self, render, names):
                        return [b"" for _ in names]

                with mock.patch.object(self.songs.concurrent.futures, "ProcessPoolExecutor", Pool):
                    self.songs.generate(scratch / "data")
                self.assertEqual(sizes, [min(len(self.songs.SONGS), int(level))])


if __name__ == "__main__":
    unittest.main()
