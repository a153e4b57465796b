#!/usr/bin/python3
"""Builds the game's data tree from the sources beside this file.

Every module named gen_*.py here provides generate(out_dir); they run in name
order. Output is deterministic, and existing save games are never touched.
"""
import importlib
import pathlib
import sys


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: make_data.py OUT_DIR", file=sys.stderr)
        return 2
    out_dir = pathlib.Path(sys.argv[1]).resolve()
    here = pathlib.Path(__file__).resolve().parent
    sys.path.insert(0, str(here))
    import common

    for path in sorted(here.glob("gen_*.py")):
        module = importlib.import_module(path.stem)
        try:
            module.generate(out_dir)
        except common.DataError as error:
            # A fault in a source names its file and line: that is all a
            # maintainer needs, not the generator's stack.
            print("Error: %s" % error, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
