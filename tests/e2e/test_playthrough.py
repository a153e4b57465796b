"""The whole game as a player meets it, in walks that run side by side: a
City character made through the screens goes round every kind of City
place, a Dungeon character from a fixture save round every kind of Dungeon
site, and each is saved, the game quit, started again and the character
loaded as it was. Each walk is cut in parts; a later one starts from a
fixture save of what the one before leaves. A failure names its step (see
playthrough.py) and keeps that step's screen."""
import unittest

import playthrough_city
import playthrough_dungeon


class PlaythroughTest(unittest.TestCase):
    # The parts share nothing (each has its own X server, game and saves),
    # so each is a test of its own.
    def test_the_city_shops(self):
        playthrough_city.run_shops(self)

    def test_the_city_lodgings(self):
        playthrough_city.run_lodgings(self)

    def test_the_city_sites(self):
        playthrough_city.run_sites(self)

    def test_the_dungeon_level_one(self):
        playthrough_dungeon.run_level_one(self)

    def test_the_dungeon_below(self):
        playthrough_dungeon.run_below(self)


if __name__ == "__main__":
    unittest.main()
