"""The whole game as a player meets it, in one test: a City character made
through the screens goes round every kind of City place, a Dungeon
character from a fixture save round every kind of Dungeon site, and each is
saved, the game quit, started again and the character loaded as it was.
A failure names its step (see playthrough.py) and keeps that step's screen."""
import unittest

import playthrough_city
import playthrough_dungeon


class PlaythroughTest(unittest.TestCase):
    def test_the_whole_game(self):
        playthrough_city.run(self)
        playthrough_dungeon.run(self)


if __name__ == "__main__":
    unittest.main()
