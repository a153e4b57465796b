"""Encodes float tracks into the game's files with sox.

sox runs with -R (repeatable: fixed seeds, no time stamps), so the same
samples always give the same bytes. Encoding runs in the background while
the next track is rendered; finish() waits for all of them and writes each
file only when its bytes changed. As many run at once as the build has
jobs.
"""
import os
import pathlib
import subprocess
import tempfile

import common
import workers
from audio import synth

SOX = "/usr/bin/sox" if os.path.exists("/usr/bin/sox") else "sox"


class Encoder:
    def __init__(self):
        self.running = []  # (process, temporary output, final path, input file)
        self.scratch = tempfile.TemporaryDirectory(prefix="qvz-audio-")
        self.count = 0

    def add(self, path, track, effects=()):
        """Encodes track (floats at synth.RATE, mono) to path, whose suffix
        (.ogg or .wav) chooses the format, with sox effects after it."""
        path = pathlib.Path(path)
        while len(self.running) >= workers.count():
            self._finish_one()
        index = self.count
        self.count += 1
        raw = pathlib.Path(self.scratch.name) / ("in%d.raw" % index)
        raw.write_bytes(synth.pcm16(track))
        out = pathlib.Path(self.scratch.name) / ("out%d%s" % (index, path.suffix))
        command = [SOX, "-R", "-t", "s16", "-r", str(synth.RATE), "-c", "1", str(raw)]
        if path.suffix == ".ogg":
            command += ["-C", "4", str(out)]
        elif path.suffix == ".wav":
            command += ["-b", "16", "-e", "signed-integer", str(out)]
        else:
            raise common.DataError("%s: no encoding for %s" % (path, path.suffix))
        command += list(effects)
        process = subprocess.Popen(command, stderr=subprocess.PIPE)
        self.running.append((process, out, path, raw))

    def _finish_one(self):
        process, out, path, raw = self.running.pop(0)
        _, errors = process.communicate()
        if process.returncode != 0:
            raise common.DataError("sox failed on %s: %s" % (path, errors.decode(errors="replace")))
        common.write_bytes(path, out.read_bytes())
        out.unlink()
        raw.unlink()

    def finish(self):
        try:
            while self.running:
                self._finish_one()
        finally:
            for process, _, _, _ in self.running:
                process.kill()
            self.scratch.cleanup()
