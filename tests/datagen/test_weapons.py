"""Checks the weapon file generator: its output and the rules it enforces."""
import pathlib
import sys
import tempfile
import unittest

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import common  # noqa: E402
import gen_38_weapons  # noqa: E402


class WeaponFile(unittest.TestCase):
    def test_records_have_28_lines_and_repeat_exactly(self):
        with tempfile.TemporaryDirectory() as tmp:
            gen_38_weapons.generate(tmp)
            first = (pathlib.Path(tmp) / "map" / "weapons.txt").read_bytes()
            gen_38_weapons.generate(tmp)
            self.assertEqual((pathlib.Path(tmp) / "map" / "weapons.txt").read_bytes(), first)
        lines = first.decode("ascii").split("\n")
        self.assertEqual(lines.pop(), "")
        self.assertEqual(len(lines), 111 * 28)
        self.assertEqual(lines[2], "Name= Bare Hands")
        self.assertEqual(lines[71 * 28 + 2], "Name= a Lit Torch")
        # "2d6" is the dice byte 26 in hexadecimal.
        katana = lines[81 * 28:82 * 28]
        self.assertEqual(katana[12], "Edge= 26")

    def test_bad_sources_are_refused(self):
        good = gen_38_weapons.SOURCE.read_text(encoding="utf-8").splitlines()
        row_12 = next(i for i, line in enumerate(good) if line.startswith("12 "))
        row_60 = next(i for i, line in enumerate(good) if line.startswith("60 "))
        cases = {
            "dice without sides": (row_12, "12 | a Spear | impales | 1 | point 2d0"),
            "too many dice": (row_12, "12 | a Spear | impales | 1 | point 16d4"),
            "unknown damage type": (row_12, "12 | a Spear | impales | 1 | steam 1d4"),
            "unknown verb": (row_12, "12 | a Spear | pokes | 1 | point 1d4"),
            "a ware renamed": (row_60, "60 | a Tiny Shield | wallops | 2 | blunt 1d2"),
            "a row missing": (row_12, ""),
        }
        for what, (index, replacement) in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                lines = list(good)
                lines[index] = replacement
                source = pathlib.Path(tmp) / "weapons.txt"
                source.write_text("\n".join(lines) + "\n", encoding="utf-8")
                with self.assertRaises(common.DataError):
                    gen_38_weapons.read_source(source)


if __name__ == "__main__":
    unittest.main()
