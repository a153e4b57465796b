"""The layouts of generated files that the game and their generators both
write down, once in C++ and once in Python: each pair is held equal here, so
a change to either copy alone fails."""
import pathlib
import sys
import unittest

import game_source

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import gen_37_encounters as sheet  # noqa: E402
import gen_39_monsters as monsters  # noqa: E402

MONSTER_TABLE = "src/encounters/monster_tables.cpp"
MONSTER_HEADER = "src/encounters/monster_tables.h"
PICTURES = "src/shell/pictures.cpp"


class SharedLayouts(unittest.TestCase):
    def test_the_monster_file_blocks_sit_where_the_game_reads_them(self):
        self.assertEqual(game_source.numbers(MONSTER_TABLE, "fixedOffsets"), monsters.OFFSETS)
        pairs = (
            ("monsterKindCount", monsters.KIND_COUNT),
            ("monsterFileSize", monsters.IMAGE_SIZE),
        )
        for name, generated in pairs:
            self.assertEqual(game_source.constant(MONSTER_HEADER, name), generated, name)
        pairs = (
            ("robberKind", monsters.ROBBER),
            ("robberNamePosition", monsters.ROBBER_NAME),
            ("robberPluralPosition", monsters.ROBBER_PLURAL),
            ("robberWeaponPosition", monsters.ROBBER_WEAPON),
        )
        for name, generated in pairs:
            self.assertEqual(game_source.constant(MONSTER_TABLE, name), generated, name)

    def test_the_encounter_sheet_frames_are_cut_as_they_are_drawn(self):
        pairs = (
            ("sheetFrameWidth", sheet.FRAME_W),
            ("sheetFrameHeight", sheet.FRAME_H),
            ("sheetFramesPerRow", sheet.PER_ROW),
        )
        for name, generated in pairs:
            self.assertEqual(game_source.constant(PICTURES, name), generated, name)

    def test_a_name_the_source_no_longer_has_fails_rather_than_passes(self):
        with self.assertRaisesRegex(AssertionError, "no constant sheetFrameDepth"):
            game_source.constant(PICTURES, "sheetFrameDepth")
        with self.assertRaisesRegex(AssertionError, "no table fixedOffsetz"):
            game_source.numbers(MONSTER_TABLE, "fixedOffsetz")


if __name__ == "__main__":
    unittest.main()
