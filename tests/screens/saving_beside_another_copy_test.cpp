// Two copies of the game saving at once: a second copy's save lands between
// this copy's reading of the saves folder and its renaming of the list.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "game/new_character.h"
#include "game/save_file.h"
#include "game/save_slots.h"
#include "support/rules/scratch_saves.h"
#include "support/save_screen_fixture.h"
#include "support/scripted_events.h"
#include "world/player_record.h"
#include "world/saves_folder_lock.h"

namespace {

using SavingBesideAnotherCopy = SaveScreenTest;

// The second copy's pipes: "go" from this copy, and a byte back each time
// the second finds the folder's lock held (none when it never waits).
int goToSecond = -1;
int fromSecond = -1;

void tellFirstTheLockIsHeld() {
    const char held = 'h';
    [[maybe_unused]] const ssize_t n = write(fromSecond, &held, 1);
}

// Between this copy's reading of the folder and its renaming of the list:
// the second copy saves, and this one goes on once the second is waiting
// for the lock, or has ended.
void letTheSecondCopySave() {
    const char go = 'g';
    char answer = 0;
    [[maybe_unused]] const ssize_t sent = write(goToSecond, &go, 1);
    [[maybe_unused]] const ssize_t got = read(fromSecond, &answer, 1);
}

// A copy of this process, started with the same list, that saves "Bob" into
// slot 5 through the save menu once told to go.
pid_t startSecondCopy() {
    int go[2];
    int back[2];
    if (pipe(go) != 0 || pipe(back) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        close(back[0]);
        fromSecond = back[1];
        char start = 0;
        if (read(go[0], &start, 1) != 1) {
            _exit(1);
        }
        try {
            // Long enough for the first copy to rename its list on any
            // machine; the wait ends as soon as the lock is free.
            setSavesFolderLockWaitForTests(std::chrono::minutes(1), tellFirstTheLockIsHeld);
            player.name = "Bob";
            scriptKeys({"5", "SPACE"});
            saveCharacter();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    close(go[0]);
    close(back[1]);
    goToSecond = go[1];
    fromSecond = back[0];
    return child;
}

TEST_F(SavingBesideAnotherCopy, EachListNamesTheSlotTheOtherSavedMeanwhile) {
    createNewCharacter(Scenario::city);
    player.name = "Wendelin";
    fillSaveBuffer();
    const std::string wendelinsSave = saveFileText();
    const struct {
        const char* way;
        std::function<void()> writeTheList; // this copy's way to its list
    } ways[] = {
        {"a save",
         [] {
             scriptKeys({"2"});
             saveCharacter();
         }},
        // The start mends a list that misses a killed save's slot.
        {"the start",
         [&] {
             writeText(saveFilePath(2), wendelinsSave);
             loadAndRepairSaveSlotNames();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        writeText(saveSlotListPath, tenSlotNames);
        loadSaveSlotNames();
        const pid_t second = startSecondCopy();
        ASSERT_GT(second, 0);
        setBeforeListRenameHookForTests(letTheSecondCopySave);
        testing::internal::CaptureStderr();
        way.writeTheList();
        setBeforeListRenameHookForTests(nullptr);
        int status = -1;
        ASSERT_EQ(waitpid(second, &status, 0), second);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        close(goToSecond);
        close(fromSecond);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(readText(saveSlotListPath),
                  "Anna\nBert\nWendelin\nDirk\nEmma\nBob\nGret\nHugo\nIlse\nJorn\n");
        SaveFileContents bobs;
        EXPECT_EQ(readSaveFileAt(saveFilePath(5), bobs), SaveFileRead::read);
        EXPECT_EQ(bobs.name, "Bob");
        std::filesystem::remove(saveFilePath(2));
        std::filesystem::remove(saveFilePath(5));
    }
}

} // namespace
