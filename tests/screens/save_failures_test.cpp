#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/main_menu.h"
#include "game/new_character.h"
#include "game/save_slots.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/rules/scratch_saves.h"
#include "support/rules/temporary_files.h"
#include "support/save_screen_fixture.h"
#include "support/scripted_events.h"
#include "world/player_record.h"
#include "world/safe_write.h"
#include "world/saves_folder_lock.h"

namespace fs = std::filesystem;

namespace {

// A save made in a scratch folder of its own holding data/saves, with every
// frame's lower rows kept.
class SaveFailures : public SaveScreenTest {
  protected:
    void SetUp() override {
        SaveScreenTest::SetUp();
        createNewCharacter(Scenario::city);
        player.name = "Wendelin";
        setFramePresentedHook(captureLowerRows);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        SaveScreenTest::TearDown();
        loadSaveSlotNames();
    }

    static std::size_t lineCount(const std::string& path) {
        const std::string text = readText(path);
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    // Saves into the slot with the keys given, and gives the standard error.
    static std::string save(const std::vector<std::string>& keys) {
        testing::internal::CaptureStderr();
        scriptKeys(keys);
        saveCharacter();
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        return testing::internal::GetCapturedStderr();
    }
    // The last frame's lower rows 3, 4 and 9, trimmed.
    static std::vector<std::string> lastMessage() {
        if (capturedFrames().empty()) {
            return {};
        }
        const CapturedFrame& frame = capturedFrames().back();
        return {trimmed(frame.at(3)), trimmed(frame.at(4)), trimmed(frame.at(9))};
    }
};

std::string centred(const std::string& text) {
    return std::string(static_cast<std::size_t>((40 - static_cast<int>(text.size())) / 2), ' ') +
           text;
}

TEST_F(SaveFailures, ASaveFileThatCannotBeWrittenIsToldOnScreen) {
    // A folder stands where the save file goes, or at every name its
    // temporary file could take; or the disk fills up (a file size limit
    // stands in for it).
    const std::vector<std::function<void()>> failures = {
        [] { fs::create_directory(saveFilePath(4)); },
        [] { takeEveryReplacementName(saveFilePath(4)); },
        [] { limitFileSizes(1024); },
    };
    for (const auto& makeFailure : failures) {
        fs::remove_all(saveFilePath(4));
        freeEveryReplacementName(saveFilePath(4));
        makeFailure();
        capturedFrames().clear();
        // The message holds until SPACE.
        const std::string errors = save({"4", "RETURN", "ESC", "SPACE"});
        liftFileSizeLimit();
        EXPECT_EQ(
            errors.rfind("Error: character file could not be saved: data/saves/save4.txt (", 0), 0u)
            << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(lastMessage(),
                  (std::vector<std::string>{centred("The game could not be saved."), "",
                                            centred("( Press SPACE to continue )")}));
        // The slot menu's frame, then one a key until SPACE.
        EXPECT_EQ(capturedFrames().size(), 1u + 3u);
        EXPECT_EQ(saveSlotNames[4], "Emma");
        EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);
        EXPECT_FALSE(fs::is_regular_file(saveFilePath(4)));
    }
}

TEST_F(SaveFailures, AListThatCannotBeUpdatedIsLeftAndTheCharacterIsSaved) {
    // Another copy of the game holding the saves folder's lock, and never
    // letting it go: the save asks once.
    std::optional<HeldLock> otherCopy;
    const struct {
        const char* label;
        std::function<void()> make;
        std::string problem;
    } cases[] = {
        {"folder", [] { fs::create_directory(saveSlotListPath); }, "is not a regular file"},
        {"damaged", [] { writeText(saveSlotListPath, tenSlotNames + std::string(64, '\0')); },
         "is damaged"},
        {"locked",
         [&] {
             writeText(saveSlotListPath, tenSlotNames);
             otherCopy.emplace(savesFolderLockPath);
             ASSERT_TRUE(otherCopy->held);
             setSavesFolderLockWaitForTests(std::chrono::milliseconds(0), nullptr);
         },
         "(data/saves/saveGames.lock is held by another copy of the game)"},
    };
    for (const auto& c : cases) {
        otherCopy.reset();
        fs::remove_all(saveSlotListPath);
        fs::remove(saveFilePath(7));
        c.make();
        const std::string before =
            fs::is_regular_file(saveSlotListPath) ? readText(saveSlotListPath) : "";
        testing::internal::CaptureStderr();
        loadSaveSlotNames();
        testing::internal::GetCapturedStderr();
        capturedFrames().clear();
        const std::string errors = save({"7", "SPACE"});
        EXPECT_EQ(errors, "Error: slot list could not be updated: data/saves/saveGames.txt " +
                              c.problem + "; it is left as it is\n")
            << c.label;
        EXPECT_EQ(lastMessage(),
                  (std::vector<std::string>{centred("The game was saved, but"),
                                            centred("the slot list could not be updated."),
                                            centred("( Press SPACE to continue )")}))
            << c.label;
        EXPECT_EQ(lineCount(saveFilePath(7)), 24578u) << c.label;
        EXPECT_EQ(saveSlotNames[7], "Wendelin") << c.label;
        if (!before.empty()) {
            EXPECT_TRUE(readText(saveSlotListPath) == before) << c.label;
        } else {
            EXPECT_TRUE(fs::is_directory(saveSlotListPath)) << c.label;
        }
    }
}

TEST_F(SaveFailures, AListThatCannotBeReplacedIsToldOnScreen) {
    takeEveryReplacementName(saveSlotListPath);
    const std::string errors = save({"2", "SPACE"});
    EXPECT_EQ(errors,
              "Error: slot list could not be saved: data/saves/saveGames.txt (making the temporary "
              "file: File exists)\n");
    EXPECT_EQ(lastMessage().at(1), centred("the slot list could not be updated."));
    EXPECT_EQ(lineCount(saveFilePath(2)), 24578u);
    EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);
}

TEST_F(SaveFailures, ASaveRemovesStaleTemporaryFilesAndSaysNothing) {
    // Left by saves that were killed half-way, this version's and an earlier
    // one's, one named after a process that runs but writes nothing; and the
    // live temporary of another copy saving into the same slot, its lock held.
    const long ended = endedProcess();
    const std::string live = replacementPath(saveFilePath(1), getppid(), 0);
    for (const std::string& path :
         {replacementPath(saveFilePath(5), ended, 0), replacementPath(saveFilePath(1), ended, 4),
          replacementPath(saveSlotListPath, ended, 0), replacementPath(saveFilePath(6), 1, 0),
          saveFilePath(5) + ".tmp", live}) {
        writeText(path, "Half\n1\n");
    }
    ageFile(saveFilePath(5) + ".tmp");
    const HeldLock writer(live);
    ASSERT_TRUE(writer.held);
    const std::string errors = save({"1"});
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(lastMessage().empty() || lastMessage()[0].empty());
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{fs::path(live).filename().string()});
    EXPECT_EQ(readText(live), "Half\n1\n");
    EXPECT_EQ(lineCount(saveFilePath(1)), 24578u);
    EXPECT_EQ(readText(saveSlotListPath),
              "Anna\nWendelin\nCora\nDirk\nEmma\nFinn\nGret\nHugo\nIlse\nJorn\n");
}

TEST_F(SaveFailures, AKilledSaveIsNamedOnTheLoadMenuAtTheNextStart) {
    // The save file is renamed into place, the list is not written: on disk
    // as when the game is killed between the two.
    writeText(saveSlotListPath, "Anna\nR90\n");
    loadSaveSlotNames();
    player.name = "R95";
    takeEveryReplacementName(saveSlotListPath);
    save({"1", "SPACE"});
    freeEveryReplacementName(saveSlotListPath);
    ASSERT_EQ(readText(saveSlotListPath), "Anna\nR90\n");

    forgetSaveSlotNames();
    loadAndRepairSaveSlotNames();
    EXPECT_EQ(readText(saveSlotListPath), "Anna\nR95\n\n\n\n\n\n\n\n\n");
    capturedFrames().clear();
    setFramePresentedHook(captureUpperRows);
    mainMenuRunning = true;
    scriptKeys({"3", "ESC", "0"});
    runMainMenu();
    ASSERT_EQ(capturedFrames().size(), 3u);
    EXPECT_EQ(trimmed(capturedFrames()[1][0]), "           Load a character");
    EXPECT_EQ(trimmed(capturedFrames()[1][5]), "(1) R95");
    player.name = "Playing";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(loadCharacter(1));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(player.name, "R95");
}

} // namespace
