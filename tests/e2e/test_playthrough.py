"""The whole game as a player meets it, in one test: a City character made
through the screens goes round every kind of City place, a Dungeon
character from a fixture save round every kind of Dungeon site, and each is
saved, the game quit, started again and the character loaded as it was.
A failure names its step (see playthrough.py) and keeps that step's screen."""
import threading
import unittest

import playthrough_city
import playthrough_dungeon


class PlaythroughTest(unittest.TestCase):
    def test_the_whole_game(self):
        # The two walks share nothing but the machine (each has its own X
        # server, game and saves), so they go side by side.
        failures = []

        def walk(part):
            try:
                part.run(self)
            except BaseException as error:  # reported below, with the other walk's
                failures.append((part.__name__, error))

        walks = [threading.Thread(target=walk, args=(part,)) for part in (playthrough_city, playthrough_dungeon)]
        for thread in walks:
            thread.start()
        for thread in walks:
            thread.join()
        if failures:
            report = "\n".join("%s: %s" % (name, error) for name, error in failures)
            raise AssertionError(report) from failures[0][1]


if __name__ == "__main__":
    unittest.main()
