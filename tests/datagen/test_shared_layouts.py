"""The layouts of generated files that the game and their generators both
write down, once in C++ and once in Python: each pair is held equal here, so
a change to either copy alone fails."""
import pathlib
import sys
import unittest

import game_source

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import gen_00_saves as saves  # noqa: E402
import gen_20_maps as maps  # noqa: E402
import gen_30_textures as textures  # noqa: E402
import gen_31_backgrounds as backgrounds  # noqa: E402
import gen_37_encounters as sheet  # noqa: E402
import gen_38_weapons as weapons  # noqa: E402
import gen_39_monsters as monsters  # noqa: E402
import gen_42_lyrics as lyrics  # noqa: E402
import gen_43_song_font as song_font  # noqa: E402

MONSTER_TABLE = "src/encounters/monster_tables.cpp"
MONSTER_HEADER = "src/encounters/monster_tables.h"
PICTURES = "src/shell/pictures.cpp"
MAZE_VIEW = "src/world/maze_view_rules.h"
MAP_DATA = "src/world/map_data.h"


class SharedLayouts(unittest.TestCase):
    def test_the_monster_file_blocks_sit_where_the_game_reads_them(self):
        self.assertEqual(game_source.numbers(MONSTER_TABLE, "fixedOffsets"), monsters.OFFSETS)
        pairs = (
            ("monsterKindCount", monsters.KIND_COUNT),
            ("monsterFileSize", monsters.IMAGE_SIZE),
            ("monsterWeaponTableSize", monsters.WEAPON_ROWS),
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

    def test_the_counts_the_game_and_the_generators_share(self):
        pairs = (
            (MAZE_VIEW, "wallTextureCount", textures.TEXTURE_COUNT),
            (MAZE_VIEW, "wallTextureCount", maps.TEXTURE_NUMBERS),
            (MAZE_VIEW, "backgroundCount", backgrounds.BACKGROUND_COUNT),
            ("src/items/weapon_tables.h", "weaponTableSize", weapons.WEAPON_COUNT),
            ("src/items/weapon_tables.h", "weaponDamageTypes", len(weapons.DAMAGE_TYPES)),
            (MAP_DATA, "textureSetCount", maps.TEXTURE_SETS),
            (MAP_DATA, "mapCellCapacity", maps.CELL_CAPACITY),
            ("src/world/save_slot_list.h", "saveSlotCount", saves.SLOT_COUNT),
            # The lyric model's frames: the frame limit, and the sleep of
            # each frame while a delay runs.
            ("src/shell/window.h", "framesPerSecond", lyrics.FRAMES_PER_SECOND),
            ("src/shell/song_lyrics.cpp", "sleepStep", lyrics.SLEEP_STEP),
            # The song font's cells, as drawn and as cut.
            ("src/shell/song_font.cpp", "cellWidth", song_font.CELL_WIDTH),
            ("src/shell/song_font.cpp", "cellHeight", song_font.CELL_HEIGHT),
        )
        for path, name, generated in pairs:
            self.assertEqual(game_source.constant(path, name), generated, name)

    def test_the_map_generator_judges_a_way_off_a_square_as_the_game_steps_back(self):
        # What a cell opens, what walls block, which codes are once-only
        # squares and which map is no Dungeon level: the generator refuses a
        # square the step back cannot leave, and the game's map load names it.
        self.assertEqual(game_source.constant(MAP_DATA, "plainCellCode"), maps.PLAIN_CODE)
        self.assertEqual(game_source.constant(MAP_DATA, "cityMapNumber"), maps.CITY_MAP)
        self.assertEqual(game_source.numbers("src/world/wall_codes.h", "solidWallCodes"),
                         list(maps.BLOCKING_WALLS))
        squares = "src/world/once_only_squares.h"
        self.assertEqual(range(game_source.constant(squares, "firstFixedEncounterCode"),
                               game_source.constant(squares, "lastFixedEncounterCode") + 1),
                         maps.ONCE_ONLY_CODES)

    def test_a_name_the_source_no_longer_has_fails_rather_than_passes(self):
        with self.assertRaisesRegex(AssertionError, "no constant sheetFrameDepth"):
            game_source.constant(PICTURES, "sheetFrameDepth")
        with self.assertRaisesRegex(AssertionError, "no table fixedOffsetz"):
            game_source.numbers(MONSTER_TABLE, "fixedOffsetz")


if __name__ == "__main__":
    unittest.main()
