// The tests work in a folder of their own, so the player's saves and
// settings in the checkout are never read or written, whatever they hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/settings.h"
#include "support/rules/scratch_saves.h"
#include "support/rules/source_folder.h"
#include "support/rules/working_folder.h"
#include "world/save_slot_list.h"

namespace fs = std::filesystem;

namespace {

const fs::path checkout = sourceFolder();

} // namespace

TEST(WorkingFolder, HoldsTheFixturesAndNotThePlayersFiles) {
    EXPECT_EQ(fs::current_path(), testWorkingFolder());
    EXPECT_FALSE(fs::equivalent(fs::current_path(), checkout));
    // The data tree is the checkout's but for the saves.
    ASSERT_TRUE(fs::is_directory(fs::symlink_status("data/saves")));
    EXPECT_FALSE(fs::equivalent("data/saves", checkout / "data" / "saves"));
    EXPECT_TRUE(fs::equivalent("data/images", checkout / "data" / "images"));
    EXPECT_TRUE(fs::equivalent("data/map", checkout / "data" / "map"));

    loadSaveSlotNames();
    for (const std::string& name : saveSlotNames) {
        EXPECT_EQ(name, "");
    }
    forgetSaveSlotNames();
    EXPECT_EQ(readText(saveSlotListPath), emptySlotList);

    EXPECT_EQ(readText("qvz.ini"), readText(checkout / "tests/fixtures/settings/qvz.ini"));
    ASSERT_TRUE(loadSettings());
    EXPECT_EQ(windowWidth, 1024);
    EXPECT_EQ(windowHeight, 768);
}

// What one test leaves in the folder, the next never sees.
TEST(WorkingFolder, IsPutBackBeforeEachTest) {
    writeText(saveFilePath(4), "Leftover\n");
    writeText(saveSlotListPath, tenSlotNames);
    fs::create_directory(saveFilePath(5));
    writeText("qvz.ini", "changed\n");
    fs::current_path(fs::temp_directory_path());

    putBackTestWorkingFolder();

    EXPECT_EQ(fs::current_path(), testWorkingFolder());
    EXPECT_FALSE(fs::exists(saveFilePath(4)));
    EXPECT_FALSE(fs::exists(saveFilePath(5)));
    EXPECT_EQ(readText(saveSlotListPath), emptySlotList);
    EXPECT_EQ(readText("qvz.ini"), readText(checkout / "tests/fixtures/settings/qvz.ini"));
}
