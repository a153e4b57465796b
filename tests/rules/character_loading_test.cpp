// Loading a slot: a missing or damaged file is refused with its one error
// line and changes nothing; a whole save loads over a new character's record.
#include <gtest/gtest.h>

#include <string>

#include "game/character_loading.h"
#include "game/save_file.h"
#include "support/rules/scratch_saves.h"
#include "world/player_record.h"
#include "world/player_reset.h"
#include "world/save_slot_list.h"

namespace {

using CharacterLoading = ScratchSavesTest;

TEST_F(CharacterLoading, RefusesMissingAndDamagedFilesAndLoadsAWholeOne) {
    resetPlayer();
    player.name = "Saved";
    fillSaveBuffer();
    const std::string save = saveFileText();
    const std::string lastLineCut = save.substr(0, save.rfind('\n', save.size() - 2) + 1);
    writeText(saveFilePath(1), save);
    writeText(saveFilePath(2), lastLineCut);
    writeText(saveFilePath(3), "");

    struct Case {
        std::int32_t slot;
        bool loads;
        const char* message;
    };
    const Case cases[] = {
        {-1, false, "No save game in this slot\n"},
        {saveSlotCount, false, "No save game in this slot\n"},
        {0, false, "No save game in this slot\n"},
        {2, false, "Error: save file is damaged\n"},
        {3, false, "Error: save file is damaged\n"},
        {1, true, ""},
    };
    for (const Case& c : cases) {
        player.name = "Playing";
        // Not in the file: a load gives it a new character's value.
        player.tavernStanding[0] = 9;
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadCharacter(c.slot), c.loads) << c.slot;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.slot;
        EXPECT_EQ(player.name, c.loads ? "Saved" : "Playing") << c.slot;
        EXPECT_EQ(player.tavernStanding[0], c.loads ? 2 : 9) << c.slot;
    }
}

} // namespace
