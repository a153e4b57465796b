"""What the harness promises every end-to-end test: an X server whose held
keys never repeat, a game that never sees the player's saves, and a run that
fails its test on an error line the test did not say it expects."""
import os
import re
import shlex
import tempfile
import unittest

import harness
import held_key


class HarnessTest(unittest.TestCase):
    def test_a_held_key_arrives_once(self):
        x = harness.XServer()
        self.addCleanup(x.stop)
        x.start()
        self.assertEqual(held_key.presses_of_held_key(x.display), 1)

    def test_a_game_has_saves_of_its_own(self):
        listed = "Anna\n" + "\n" * 9
        for files, slot_list in (({}, harness.EMPTY_SLOT_LIST), ({harness.SLOT_LIST: listed}, listed)):
            with self.subTest(files=sorted(files)):
                # The folder is made as start() makes it, without a game run.
                game = harness.Game(None, harness.ini_text(), files=files)
                self.addCleanup(game.stop)
                game.prepare_workdir()
                data = game.workdir / "data"
                self.assertFalse(os.path.islink(data))
                self.assertFalse(os.path.islink(data / "saves"))
                self.assertFalse((data / "saves").samefile(harness.DATA_DIR / "saves"))
                self.assertEqual(sorted(p.name for p in game.saves.iterdir()), [harness.SLOT_LIST])
                self.assertEqual(game.slot_names(), slot_list.split("\n")[:10])
                for entry in harness.DATA_DIR.iterdir():
                    if entry.name != "saves":
                        self.assertTrue((data / entry.name).samefile(entry), entry.name)
                self.assertEqual((game.workdir / "qvz.ini").read_text(), harness.ini_text())

    def test_a_run_fails_on_an_error_line_it_does_not_expect(self):
        # (what the stand-in for the game writes as a shell script, the lines
        # its test expects whole and by their start, what stop says or None)
        cases = [
            ("echo 'Error: one it expects' >&2; echo 'Error: one it does not' >&2",
             ["Error: one it expects"], [], "does not say it expects (expect_error_line): ['Error: one it does not']"),
            ("echo 'Error: on standard error' >&2", [], [], "['Error: on standard error']"),
            ("true", ["Error: a line that never comes"], [], "never came: ['Error: a line that never comes']"),
            (
                "echo 'Error: a whole line' >&2; echo 'Error: a line that names 7 files' >&2; "
                "echo %s >&2; echo 'Errors are no error line' >&2; echo 'Error: on standard output'"
                % shlex.quote(harness.NO_SOUND_DEVICE),
                ["Error: a whole line"],
                ["Error: a line that names "],
                None,
            ),
        ]
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for number, (script, whole, starts, said) in enumerate(cases):
            with self.subTest(script=script):
                binary = os.path.join(folder.name, "game%d" % number)
                with open(binary, "w") as out:
                    out.write("#!/bin/sh\n" + script + "\n")
                os.chmod(binary, 0o755)
                game = harness.Game(None, harness.ini_text(), binary=binary)
                game.game_env = lambda: {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
                self.addCleanup(game.stop, check_error_lines=False)
                game.start()
                for line in whole:
                    game.expect_error_line(line)
                for start in starts:
                    game.expect_error_lines_beginning(start)
                self.assertEqual(game.wait_exit(), 0)
                if said is None:
                    game.stop()
                else:
                    with self.assertRaisesRegex(harness.HarnessError, re.escape(said)):
                        game.stop()


if __name__ == "__main__":
    unittest.main()
