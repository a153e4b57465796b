"""What the harness promises every end-to-end test: an X server whose held
keys never repeat, and a game that never sees the player's saves."""
import os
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


if __name__ == "__main__":
    unittest.main()
