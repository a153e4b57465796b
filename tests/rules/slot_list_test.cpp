#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/rules/scratch_saves.h"
#include "world/character_creation.h"
#include "world/safe_write.h"
#include "world/save_slot_list.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder holding data/saves, so the repository's list is never
// touched.
class SlotListFolder : public ScratchSavesTest {
  protected:
    void SetUp() override { ScratchSavesTest::SetUp(); }
    void TearDown() override {
        ScratchSavesTest::TearDown();
        // The next test's list starts readable.
        loadSaveSlotNames();
    }
};

std::vector<std::string> parsed(const std::string& text, bool& whole) {
    std::string names[saveSlotCount];
    whole = parseSaveSlotList(text, names);
    return std::vector<std::string>(names, names + saveSlotCount);
}

TEST(SlotListText, NamesAreOneALineCutToTheNameLimit) {
    const std::string longName(1 << 20, 'x');
    const struct {
        std::string text;
        bool whole;
        std::vector<std::string> firstThree;
        std::string last;
    } cases[] = {
        {tenSlotNames, true, {"Anna", "Bert", "Cora"}, "Jorn"},
        {"", true, {"", "", ""}, ""},
        {"Anna\r\nBert\r\nCora", true, {"Anna", "Bert", "Cora"}, ""},
        // A megabyte name is cut, the names after it are kept.
        {longName + "\nBert\nCora\n", true, {std::string(maxNameLength, 'x'), "Bert", "Cora"}, ""},
        // Control characters never reach a name (they would break a line).
        {"An\tna\x1b\nB\rert\n\x7f\n", true, {"Anna", "Bert", ""}, ""},
        // Empty lines past the tenth lose nothing.
        {tenSlotNames + "\n\r\n\n", true, {"Anna", "Bert", "Cora"}, "Jorn"},
        // The game never writes these: a NUL byte, an eleventh name.
        {std::string(250, '\0'), false, {"", "", ""}, ""},
        {std::string("Anna\nBe\0rt\n", 11), false, {"", "", ""}, ""},
        {tenSlotNames + "Karl\n", false, {"Anna", "Bert", "Cora"}, "Jorn"},
    };
    for (const auto& c : cases) {
        const std::string label = c.text.substr(0, 30);
        bool whole = false;
        const std::vector<std::string> names = parsed(c.text, whole);
        EXPECT_EQ(whole, c.whole) << label;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), c.firstThree)
            << label;
        EXPECT_EQ(names[9], c.last) << label;
    }
}

TEST_F(SlotListFolder, AMissingListGivesEmptyNamesAndIsWrittenFresh) {
    saveSlotNames[3] = "Old";
    testing::internal::CaptureStderr();
    loadSaveSlotNames();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const std::string& name : saveSlotNames) {
        EXPECT_EQ(name, "");
    }
    saveSlotNames[3] = "Wendelin";
    EXPECT_TRUE(writeSaveSlotNames());
    EXPECT_EQ(readText(saveSlotListPath), "\n\n\nWendelin\n\n\n\n\n\n\n");
    EXPECT_FALSE(fs::exists(replacementPath(saveSlotListPath)));
}

TEST_F(SlotListFolder, AListThatCannotBeReadIsNeverOverwritten) {
    const std::string tooLarge = "Anna\n" + std::string(saveSlotListMaxBytes, 'y');
    const struct {
        const char* label;
        std::function<void()> make;
        const char* problem;
    } cases[] = {
        {"folder", [] { fs::create_directory(saveSlotListPath); }, "is not a regular file"},
        {"fifo", [] { ASSERT_EQ(mkfifo(saveSlotListPath, 0600), 0); }, "is not a regular file"},
        {"device", [] { fs::create_symlink("/dev/zero", saveSlotListPath); },
         "is not a regular file"},
        {"zeros", [] { writeText(saveSlotListPath, std::string(250, '\0')); }, "is damaged"},
        {"eleven names", [] { writeText(saveSlotListPath, tenSlotNames + "Karl\n"); },
         "is damaged"},
        {"too large", [&] { writeText(saveSlotListPath, tooLarge); }, "is damaged"},
    };
    for (const auto& c : cases) {
        fs::remove_all(saveSlotListPath);
        c.make();
        const std::string before =
            fs::is_regular_file(saveSlotListPath) ? readText(saveSlotListPath) : std::string();
        testing::internal::CaptureStderr();
        loadSaveSlotNames();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Error: slot list data/saves/saveGames.txt ") + c.problem +
                      "; it is left as it is\n")
            << c.label;
        saveSlotNames[4] = "Wendelin";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeSaveSlotNames()) << c.label;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Error: slot list could not be updated: data/saves/saveGames.txt ") +
                      c.problem + "; it is left as it is\n")
            << c.label;
        EXPECT_EQ(fs::symlink_status(saveSlotListPath).type(),
                  std::string(c.label) == "folder"   ? fs::file_type::directory
                  : std::string(c.label) == "fifo"   ? fs::file_type::fifo
                  : std::string(c.label) == "device" ? fs::file_type::symlink
                                                     : fs::file_type::regular)
            << c.label;
        if (!before.empty()) {
            EXPECT_TRUE(readText(saveSlotListPath) == before) << c.label;
        }
        EXPECT_FALSE(fs::exists(replacementPath(saveSlotListPath))) << c.label;
    }
    // A damaged list still shows the names it holds, cut to the limit.
    EXPECT_EQ(saveSlotNames[0], "Anna");
    EXPECT_EQ(saveSlotNames[1], std::string(maxNameLength, 'y'));
}

TEST_F(SlotListFolder, AListUnreadableAtStartStaysUnchangedOnceMended) {
    // The names in memory are then not the list's: writing them would lose it.
    writeText(saveSlotListPath, std::string(10, '\0'));
    testing::internal::CaptureStderr();
    loadSaveSlotNames();
    testing::internal::GetCapturedStderr();
    writeText(saveSlotListPath, tenSlotNames);
    saveSlotNames[0] = "Wendelin";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeSaveSlotNames());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: slot list could not be updated: data/saves/saveGames.txt could not be read "
              "at start; it is left as it is\n");
    EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);

    // Read again, it is written as usual, names cut as they were read.
    writeText(saveSlotListPath, std::string(100, 'z') + "\nBert\n");
    loadSaveSlotNames();
    saveSlotNames[2] = "Wendelin";
    EXPECT_TRUE(writeSaveSlotNames());
    EXPECT_EQ(readText(saveSlotListPath),
              std::string(maxNameLength, 'z') + "\nBert\nWendelin\n\n\n\n\n\n\n\n");
}

TEST_F(SlotListFolder, AFailedListWriteSaysSoAndKeepsTheOldList) {
    writeText(saveSlotListPath, tenSlotNames);
    loadSaveSlotNames();
    fs::create_directory(replacementPath(saveSlotListPath));
    saveSlotNames[0] = "Wendelin";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeSaveSlotNames());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: slot list could not be saved: data/saves/saveGames.txt (making the "
              "temporary file: Is a directory)\n");
    EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);
}

TEST_F(SlotListFolder, StaleTemporaryFilesAreRemovedButNeverAFolder) {
    writeText(replacementPath(saveFilePath(5)), "half a save");
    fs::create_directory(replacementPath(saveFilePath(6)));
    removeStaleReplacement(saveFilePath(5));
    removeStaleReplacement(saveFilePath(6));
    EXPECT_FALSE(fs::exists(replacementPath(saveFilePath(5))));
    EXPECT_TRUE(fs::is_directory(replacementPath(saveFilePath(6))));
}

} // namespace
