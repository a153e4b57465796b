"""The city part of the whole-game walk."""


def run(test):
    """Walks the city part; test is the unittest.TestCase (for addCleanup)."""
