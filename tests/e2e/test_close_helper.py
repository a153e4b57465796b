"""The wm_close helper asks a window to close and refuses what it cannot ask."""
import subprocess
import unittest

import harness


class CloseHelperTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.helper = harness.BUILD_DIR / "wm_close"
        if not cls.helper.is_file():
            raise harness.HarnessError("no wm_close helper at %s" % cls.helper)
        cls.x = harness.XServer().start()

    @classmethod
    def tearDownClass(cls):
        cls.x.stop()

    def close(self, window):
        return self.x.run([str(self.helper), str(window)], check=False)

    def test_a_close_request_reaches_a_window_that_takes_part(self):
        # xmessage ends with status 1 when asked to close through the protocol.
        message = subprocess.Popen(
            ["xmessage", "-title", "close me", "hello"],
            env=self.x.env(),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        try:
            window = harness.wait_until(
                lambda: self.x.windows_named("^close me$"), harness.START_TIMEOUT, what="xmessage"
            )[0]
            result = self.close(window)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(message.wait(timeout=harness.EXIT_TIMEOUT), 1)
            # The window is gone now, and the helper says so instead of succeeding.
            again = self.close(window)
            self.assertEqual(again.returncode, 1)
            self.assertIn("no such window", again.stderr)
        finally:
            if message.poll() is None:
                message.kill()
                message.wait()

    def test_windows_it_cannot_ask_are_refused(self):
        root = self.x.run(["xwininfo", "-root"]).stdout.split("Window id: ")[1].split()[0]
        cases = [
            (root, 1, "does not accept WM_DELETE_WINDOW"),
            ("0x1", 1, "no such window"),
            ("window", 2, "not a window id"),
            ("0", 2, "not a window id"),
        ]
        for argument, status, message in cases:
            with self.subTest(argument=argument):
                result = self.close(argument)
                self.assertEqual(result.returncode, status)
                self.assertIn(message, result.stderr)
        # The root window is still there: nothing was destroyed.
        self.x.run(["xwininfo", "-id", root])

    def test_usage(self):
        result = self.x.run([str(self.helper)], check=False)
        self.assertEqual(result.returncode, 2)
        self.assertIn("usage", result.stderr)


if __name__ == "__main__":
    unittest.main()
