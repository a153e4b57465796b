"""Lays out the data folders and the save-slot list.

data/saves/ holds the player's save games: nothing here ever rewrites a file
in it. saveGames.txt (one slot name per line, ten slots) is created empty
only when it is missing.
"""
import pathlib

import common

SLOT_COUNT = 10
SLOT_LIST = "saveGames.txt"
DATA_FOLDERS = ("images", "map", "audio", "saves")


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    for name in DATA_FOLDERS:
        common.ensure_dir(out_dir / name)
    common.create_if_missing(out_dir / "saves" / SLOT_LIST, b"\n" * SLOT_COUNT)
