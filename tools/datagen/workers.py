"""How many processes a generator may run at once: the build's job count,
as tools/build-jobs reads it (make-data has stopped already where that
count is ill)."""
import functools
import pathlib
import subprocess

import common

BUILD_JOBS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "build-jobs"


@functools.cache
def count():
    result = subprocess.run([str(BUILD_JOBS)], capture_output=True, text=True)
    if result.returncode != 0:
        raise common.DataError(result.stderr.strip())
    return int(result.stdout)
