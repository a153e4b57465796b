"""Steps of the whole-game walk. Each step has a name; one that fails says
which it was and keeps a screenshot of the screen at that moment under
build/e2e-failures/playthrough/ (CI keeps that folder), named after the
step, so a red run shows where the walk stopped and what the player saw."""
import contextlib
import re
import subprocess

import harness

ARTEFACTS = harness.BUILD_DIR / "e2e-failures" / "playthrough"


class StepFailed(AssertionError):
    """A playthrough step did not do what it should."""


class Steps:
    """Numbers the steps of one part of the walk (e.g. "city")."""

    def __init__(self, part):
        self.part = part
        self.number = 0
        self.game = None  # the game whose screen a failure keeps

    def label(self, name):
        return "%s %02d %s" % (self.part, self.number, name)

    @contextlib.contextmanager
    def step(self, name):
        self.number += 1
        label = self.label(name)
        try:
            yield
        except StepFailed:
            raise
        except Exception as error:
            kept = self.keep(label)
            raise StepFailed("step %r failed (screen kept in %s): %s" % (label, kept, error)) from error

    def keep(self, label):
        if self.game is None or self.game.x is None:
            return "nowhere: no game was running"
        try:
            ARTEFACTS.mkdir(parents=True, exist_ok=True)
            path = ARTEFACTS / (re.sub(r"[^A-Za-z0-9]+", "-", label).strip("-") + ".png")
            self.game.x.screenshot().save(path)
            return path
        except (OSError, harness.HarnessError, subprocess.SubprocessError):
            return "nowhere: the screenshot failed"
