"""The dungeon part of the whole-game walk."""


def run(test):
    """Walks the dungeon part; test is the unittest.TestCase (for addCleanup)."""
