// The slot list at start follows the save files: a save killed after its
// file was renamed but before the list was written leaves the list naming the
// character before, and the start mends it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/save_file.h"
#include "game/slot_list_repair.h"
#include "support/rules/scratch_saves.h"
#include "support/rules/temporary_files.h"
#include "world/character_creation.h"
#include "world/player_record.h"
#include "world/player_reset.h"
#include "world/safe_write.h"
#include "world/save_slot_list.h"
#include "world/saves_folder_lock.h"

namespace fs = std::filesystem;

namespace {

class SlotListRepair : public ScratchSavesTest {
  protected:
    // No list read yet, and none read from outside the scratch folder.
    void TearDown() override {
        ScratchSavesTest::TearDown();
        forgetSaveSlotNames();
    }
};

std::string wholeSave(const std::string& name) {
    resetPlayer();
    player.name = name;
    fillSaveBuffer();
    return saveFileText();
}

// Written with CR LF, which a rewritten list never has.
const std::string listNamingR90 = "Anna\r\nR90\r\nCora\r\n";

std::string listOf(const std::string& slot1, const std::string& slot3 = "") {
    return "Anna\n" + slot1 + "\nCora\n" + slot3 + "\n\n\n\n\n\n\n";
}

TEST_F(SlotListRepair, EachWholeSaveNamesItsSlot) {
    const std::string r95 = wholeSave("R95");
    const std::string cut = r95.substr(0, r95.rfind('\n', r95.size() - 2) + 1);
    const std::string path = saveFilePath(1);
    std::optional<HeldLock> otherCopy;
    const struct {
        const char* label;
        std::function<void()> make;
        std::string slotOne;
        std::string list;
        std::string errors;
    } cases[] = {
        {"a killed save", [&] { writeText(path, r95); }, "R95", listOf("R95"), ""},
        {"a save that agrees", [&] { writeText(path, wholeSave("R90")); }, "R90", listNamingR90,
         ""},
        {"no save", [] {}, "R90", listNamingR90, ""},
        {"a damaged save", [&] { writeText(path, cut); }, "R90", listNamingR90, ""},
        {"an empty file", [&] { writeText(path, ""); }, "R90", listNamingR90, ""},
        {"a folder", [&] { fs::create_directory(path); }, "R90", listNamingR90, ""},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "R90", listNamingR90, ""},
        // Read no further than a save reaches.
        {"a gigabyte of zeros",
         [&] {
             writeText(path, "");
             fs::resize_file(path, std::uintmax_t{1} << 30);
         },
         "R90", listNamingR90, ""},
        // Kept as the list keeps a name.
        {"a name with control characters",
         [&] { writeText(path, wholeSave("R\t9\0335" + std::string(40, 'x') + "\r")); },
         "R95" + std::string(maxNameLength - 3, 'x'),
         listOf("R95" + std::string(maxNameLength - 3, 'x')), ""},
        {"no list",
         [&] {
             fs::remove(saveSlotListPath);
             writeText(path, r95);
             writeText(saveFilePath(3), wholeSave("Dora"));
         },
         "R95", "\nR95\n\nDora\n\n\n\n\n\n\n", ""},
        // An unusable list is never written; the menu names the slot's save.
        {"an unusable list",
         [&] {
             writeText(saveSlotListPath, "Anna\nR90\n" + std::string(9, '\n') + "Karl\n");
             writeText(path, r95);
         },
         "R95", "Anna\nR90\n" + std::string(9, '\n') + "Karl\n",
         "Error: slot list data/saves/saveGames.txt is damaged; it is left as it is\n"},
        {"a list that cannot be replaced",
         [&] {
             writeText(path, r95);
             takeEveryReplacementName(saveSlotListPath);
         },
         "R95", listNamingR90,
         "Error: slot list could not be saved: data/saves/saveGames.txt (making the temporary "
         "file: File exists)\n"},
        // The saves folder's lock: another copy holding it, asked once; one
        // an ended copy left; something else at its name.
        {"a list another copy holds locked",
         [&] {
             writeText(path, r95);
             otherCopy.emplace(savesFolderLockPath);
             ASSERT_TRUE(otherCopy->held);
             setSavesFolderLockWaitForTests(std::chrono::milliseconds(0), nullptr);
         },
         "R95", listNamingR90,
         "Error: slot list could not be updated: data/saves/saveGames.txt "
         "(data/saves/saveGames.lock is held by another copy of the game); it is left as it is\n"},
        {"a lock file left behind",
         [&] {
             writeText(path, r95);
             writeText(savesFolderLockPath, "");
         },
         "R95", listOf("R95"), ""},
        {"a FIFO at the lock's name",
         [&] {
             writeText(path, r95);
             ASSERT_EQ(mkfifo(savesFolderLockPath, 0600), 0);
         },
         "R95", listNamingR90,
         "Error: slot list could not be updated: data/saves/saveGames.txt "
         "(data/saves/saveGames.lock is not a regular file); it is left as it is\n"},
    };
    for (const auto& c : cases) {
        otherCopy.reset();
        setSavesFolderLockWaitForTests(savesFolderLockWait, nullptr);
        fs::remove_all("data/saves");
        fs::create_directory("data/saves");
        writeText(saveSlotListPath, listNamingR90);
        c.make();
        testing::internal::CaptureStderr();
        loadAndRepairSaveSlotNames();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.errors) << c.label;
        EXPECT_EQ(saveSlotNames[1], c.slotOne) << c.label;
        // The other slots keep the list's names.
        EXPECT_EQ(saveSlotNames[0], c.list.substr(0, c.list.find_first_of("\r\n"))) << c.label;
        EXPECT_EQ(readText(saveSlotListPath), c.list) << c.label;
    }
}

// A save killed before its rename leaves its temporary; the start sweeps
// those no writer holds locked, as a save would, and nothing else.
TEST_F(SlotListRepair, TheStartSweepsTheTemporariesNoWriterHolds) {
    const long ended = endedProcess();
    const struct {
        std::string path;
        bool locked;
        bool swept;
    } files[] = {
        {replacementPath(saveFilePath(3), ended, 0), false, true},
        {replacementPath(saveSlotListPath, ended, 1), false, true},
        // Named after a live process that writes nothing: this one, the first.
        {replacementPath(saveFilePath(3), getpid(), 0), false, true},
        {replacementPath(saveFilePath(4), 1, 0), false, true},
        // A copy of the game saving now, this test holding its lock.
        {replacementPath(saveFilePath(3), getpid(), 1), true, false},
        {replacementPath(saveSlotListPath, 1, 0), true, false},
        // Names no replacement makes.
        {saveFilePath(3) + ".backup.tmp", false, false},
        {"data/saves/notes." + std::to_string(ended) + ".0.tmp", false, false},
    };
    std::vector<std::unique_ptr<HeldLock>> writers;
    for (const auto& f : files) {
        writeText(f.path, "half a save");
        if (f.locked) {
            writers.push_back(std::make_unique<HeldLock>(f.path));
            ASSERT_TRUE(writers.back()->held) << f.path;
        }
    }
    writeText(saveSlotListPath, listNamingR90);
    loadAndRepairSaveSlotNames();
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(f.path), !f.swept) << f.path;
    }
    EXPECT_EQ(saveSlotNames[1], "R90");
}

} // namespace
