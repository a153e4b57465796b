// A save slot holding something other than a save: the load says so at once
// and changes nothing, never waiting on a FIFO or reading a device forever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "game/new_character.h"
#include "game/save_file.h"
#include "game/save_slots.h"
#include "support/rules/scratch_saves.h"
#include "world/player_record.h"

namespace fs = std::filesystem;

namespace {

// The overrides only forward to ScratchSavesTest, so each test gets that base class's setup and
// teardown unchanged.
class OddSaveFiles : public ScratchSavesTest {
  protected:
    void SetUp() override { ScratchSavesTest::SetUp(); }
    void TearDown() override { ScratchSavesTest::TearDown(); }
};

TEST_F(OddSaveFiles, ASlotThatHoldsNoFileLoadsNothing) {
    resetPlayer();
    player.name = "Current";
    fillSaveBuffer();
    // The valid save is written while the name is "Current" and then the name becomes "Before". A
    // load that succeeds therefore shows "Current", and a refused load leaves "Before".
    const std::string save = saveFileText();
    player.name = "Before";
    const std::string path = saveFilePath(2);

    struct Case {
        const char* what;
        std::function<void()> make;
        bool loads;
        const char* message;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false,
         "No save game in this slot\n"},
        {"/dev/zero", [&] { fs::create_symlink("/dev/zero", path); }, false,
         "No save game in this slot\n"},
        {"a folder", [&] { fs::create_directory(path); }, false, "No save game in this slot\n"},
        {"a gigabyte of zero bytes",
         [&] {
             // 1 << 30 is 1073741824 bytes of zeros. It is a regular file that fails as a save, so
             // it reports "damaged" rather than "No save game".
             std::ofstream(path).close();
             fs::resize_file(path, std::uintmax_t{1} << 30);
         },
         false, "Error: save file is damaged\n"},
        {"a save", [&] { std::ofstream(path, std::ios::binary) << save; }, true, ""},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left. Without this, mkfifo would return nonzero and
        // create_symlink or create_directory would fail on the existing path.
        fs::remove_all(path);
        c.make();
        // Capture starts just before the load, so the expected message must match the whole of
        // stderr; a good save prints nothing.
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadCharacter(2), c.loads) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.what;
        EXPECT_EQ(player.name, c.loads ? "Current" : "Before") << c.what;
    }
}

} // namespace
