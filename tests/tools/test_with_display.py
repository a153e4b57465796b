"""tools/with-display's own X server repeats no held key."""

import os
import subprocess
import sys
import unittest

from script_loader import ROOT

SCRIPT = ROOT / "tools" / "with-display"
HELD_KEY = ROOT / "tests" / "e2e" / "held_key.py"


class WithDisplayTest(unittest.TestCase):
    def test_its_server_sends_a_held_key_once(self):
        # Without DISPLAY it starts a server of its own, as ./check's run does.
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        result = subprocess.run(
            [str(SCRIPT), sys.executable, str(HELD_KEY)], env=env, capture_output=True, text=True, timeout=120
        )
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), "1", result.stderr)


if __name__ == "__main__":
    unittest.main()
