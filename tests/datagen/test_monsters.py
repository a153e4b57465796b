"""Checks the monster file generator: its layout and the limits it enforces."""
import pathlib
import sys
import unittest
from unittest import mock

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import common  # noqa: E402
import gen_39_monsters as gen  # noqa: E402

SOURCE = gen.SOURCE.read_text(encoding="utf-8")


def entry(kind, **fields):
    """A source entry for one kind; fields replace the defaults."""
    values = {
        "name": "Newt / Newts",
        "alignment": "10",
        "animation": "3",
        "hit points": "4",
        "stats": "1 2 3 4 5 6 7",
        "loot": "0 0 0 0 0 0 0 0 0 0 0 0",
        "armour": "00 00 00 00 00 00 00 00 00 00 00",
        "slain": "dies.",
    }
    weapons = fields.pop("weapons", ["255 0 Bite = 12 00 00 00 00 00 00 00 00 00 00"])
    values.update(fields)
    lines = ["kind %d" % kind] + ["%s: %s" % item for item in values.items()]
    lines += ["weapon: %s" % w for w in weapons]
    return "\n".join(lines)


def source_with(kind, **fields):
    """The real source with one kind's entry replaced."""
    parts = SOURCE.split("\nkind ")
    out = [parts[0]]
    for part in parts[1:]:
        number = int(part.split("\n", 1)[0])
        out.append(entry(number, **fields)[len("kind "):] if number == kind else part)
    return "\nkind ".join(out)


class MonsterFile(unittest.TestCase):
    def test_the_source_builds_the_whole_image_the_same_each_time(self):
        image = gen.build(gen.parse(SOURCE))
        self.assertEqual(len(image), 45056)
        self.assertEqual(image, gen.build(gen.parse(SOURCE)))
        # Kind 1's texts and first weapon sit where the game reads them.
        self.assertEqual(image[682:689], b"Robber\0")
        self.assertEqual(image[719:727], b"Robbers\0")
        self.assertEqual(image[582 + 5], 815 - 582)
        # The thirteen late kinds each start a block of their own.
        for kind in range(71, 84):
            b = gen.OFFSETS[kind]
            name = image[b + image[b + 1]:].split(b"\0", 1)[0]
            self.assertTrue(name, kind)

    def test_each_limit_stops_the_build(self):
        bite = "255 0 Bite = 12" + " 00" * 10
        cases = {
            "outside 0 to 43": source_with(5, animation="44"),
            "count and zero sides": source_with(5, armour="20" + " 00" * 10),
            "count and zero sides ": source_with(5, weapons=["255 0 Bite = f0" + " 00" * 10]),
            "one to three weapons": source_with(5, weapons=[bite] * 4),
            "one to three weapons ": source_with(5, weapons=[]),
            "the next block": source_with(57, slain="x" * 60),
            "name lies more than 255": source_with(11, slain="x" * 200),
            "weapon 'Bite' lies more than 255": source_with(11, slain="x" * 150,
                                                            weapons=[bite] * 2),
            "fixed name position": source_with(1, slain="x" * 40),
            "empty name": source_with(5, name=""),
            "bad kind": SOURCE.replace("\nkind 40\n", "\nkind 400\n"),
            "reserves": source_with(5, slain="dies\u00ae"),
        }
        for words, text in cases.items():
            with self.subTest(words):
                with self.assertRaisesRegex(common.DataError, words.strip()):
                    gen.build(gen.parse(text))

    def test_the_weapon_rows_are_counted_across_kinds(self):
        kinds = gen.parse(SOURCE)
        rows = sum(len(k["weapons"]) for k in kinds.values())
        self.assertLessEqual(rows, 250)
        with mock.patch.object(gen, "WEAPON_ROWS", rows - 1):
            with self.assertRaises(common.DataError):
                gen.build(kinds)


if __name__ == "__main__":
    unittest.main()
