/*
 * Tests the save-slot list: parsing its text into a fixed array of names, loading it from
 * data/saves, writing it through a temporary replacement file, and removing replacement
 * temporaries that no writer holds. A list that is not a regular file, is damaged, or could not be
 * read at start is reported on stderr and never written over. The fixture tests share the global
 * saveSlotNames array and the file at saveSlotListPath, so each test sets up the state it checks.
 * Replacement names come from replacementPath(path, process id, try number), and temporaryFiles()
 * lists whatever is left; most tests expect it to be empty afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/rules/scratch_saves.h"
#include "support/rules/temporary_files.h"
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

// parseSaveSlotList fills a C array of saveSlotCount names and returns whether the text is whole.
// The array starts as empty strings, so any slot the parser does not fill reads "". Copying it
// into a vector lets the tests compare slices with EXPECT_EQ.
std::vector<std::string> parsed(const std::string& text, bool& whole) {
    std::string names[saveSlotCount];
    whole = parseSaveSlotList(text, names);
    return std::vector<std::string>(names, names + saveSlotCount);
}

TEST(SlotListText, NamesAreOneALineCutToTheNameLimit) {
    // 1 << 20 is 1048576 characters, far past maxNameLength, so the expected first name is exactly
    // maxNameLength 'x's.
    const std::string longName(1 << 20, 'x');
    // firstThree checks slots 0 to 2 and last checks slot 9. Together they cover the start of the
    // list and its tenth line without listing all ten names for each case.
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
        // Only the first 30 characters label a failure, because one text is a megabyte long.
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
    // The "Old" name shows that loading a missing list clears names already in memory instead of
    // leaving them.
    saveSlotNames[3] = "Old";
    testing::internal::CaptureStderr();
    loadSaveSlotNames();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const std::string& name : saveSlotNames) {
        EXPECT_EQ(name, "");
    }
    saveSlotNames[3] = "Wendelin";
    EXPECT_TRUE(writeSaveSlotNames());
    // The written list always has ten lines, each ending in a newline, with empty lines for empty
    // slots; "Wendelin" is the fourth line because it is at index 3.
    EXPECT_EQ(readText(saveSlotListPath), "\n\n\nWendelin\n\n\n\n\n\n\n");
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(SlotListFolder, AListThatCannotBeReadIsNeverOverwritten) {
    // The text is five bytes over saveSlotListMaxBytes, so its size alone makes it damaged even
    // though its first line is an ordinary name.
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
        // remove_all clears whatever the previous case left at the path, whether it is a folder, a
        // fifo, a link or a file.
        fs::remove_all(saveSlotListPath);
        c.make();
        // The contents are read only for a regular file, because reading a fifo with no writer
        // would block. is_regular_file follows the link, so the /dev/zero case also gets an empty
        // "before".
        const std::string before =
            fs::is_regular_file(saveSlotListPath) ? readText(saveSlotListPath) : std::string();
        testing::internal::CaptureStderr();
        loadSaveSlotNames();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Error: slot list data/saves/saveGames.txt ") + c.problem +
                      "; it is left as it is\n")
            << c.label;
        // Changing a name first gives the write something to change, so the false result and the
        // unchanged file show a refusal rather than a write with nothing to do.
        saveSlotNames[4] = "Wendelin";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeSaveSlotNames()) << c.label;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Error: slot list could not be updated: data/saves/saveGames.txt ") +
                      c.problem + "; it is left as it is\n")
            << c.label;
        // symlink_status does not follow links, so the device case must still be the link itself
        // and not whatever it points at.
        EXPECT_EQ(fs::symlink_status(saveSlotListPath).type(),
                  std::string(c.label) == "folder"   ? fs::file_type::directory
                  : std::string(c.label) == "fifo"   ? fs::file_type::fifo
                  : std::string(c.label) == "device" ? fs::file_type::symlink
                                                     : fs::file_type::regular)
            << c.label;
        if (!before.empty()) {
            EXPECT_TRUE(readText(saveSlotListPath) == before) << c.label;
        }
        EXPECT_TRUE(temporaryFiles().empty()) << c.label;
    }
    // A damaged list still shows the names it holds, cut to the limit.
    EXPECT_EQ(saveSlotNames[0], "Anna");
    // The loop ends on the "too large" case, whose second line is cut from saveSlotListMaxBytes
    // 'y's down to maxNameLength.
    EXPECT_EQ(saveSlotNames[1], std::string(maxNameLength, 'y'));
}

TEST_F(SlotListFolder, AListUnreadableAtStartStaysUnchangedOnceMended) {
    // The names in memory are then not the list's: writing them would lose it.
    writeText(saveSlotListPath, std::string(10, '\0'));
    testing::internal::CaptureStderr();
    loadSaveSlotNames();
    // The load's error message is captured and thrown away; only the later write's message is
    // checked.
    testing::internal::GetCapturedStderr();
    writeText(saveSlotListPath, tenSlotNames);
    saveSlotNames[0] = "Wendelin";
    testing::internal::CaptureStderr();
    // The file on disk is whole again, but the write still refuses. The refusal comes from the
    // earlier failed load, not from checking the file again, and its message says "could not be
    // read at start".
    EXPECT_FALSE(writeSaveSlotNames());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: slot list could not be updated: data/saves/saveGames.txt could not be read "
              "at start; it is left as it is\n");
    EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);

    // Read again, it is written as usual, names cut as they were read.
    writeText(saveSlotListPath, std::string(100, 'z') + "\nBert\n");
    // A successful load clears the refusal. The 100-'z' first name is cut to maxNameLength in
    // memory, and that cut form is what gets written.
    loadSaveSlotNames();
    saveSlotNames[2] = "Wendelin";
    EXPECT_TRUE(writeSaveSlotNames());
    EXPECT_EQ(readText(saveSlotListPath),
              std::string(maxNameLength, 'z') + "\nBert\nWendelin\n\n\n\n\n\n\n\n");
}

TEST_F(SlotListFolder, AFailedListWriteSaysSoAndKeepsTheOldList) {
    writeText(saveSlotListPath, tenSlotNames);
    loadSaveSlotNames();
    takeEveryReplacementName(saveSlotListPath);
    saveSlotNames[0] = "Wendelin";
    testing::internal::CaptureStderr();
    // Each try finds its name taken (File exists), so the write gives up, returns false and leaves
    // the old list as it was.
    EXPECT_FALSE(writeSaveSlotNames());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: slot list could not be saved: data/saves/saveGames.txt (making the "
              "temporary file: File exists)\n");
    EXPECT_EQ(readText(saveSlotListPath), tenSlotNames);
    // What stood at the names is left as it was.
    EXPECT_EQ(temporaryFiles().size(), std::size_t{replacementNameTries});
    EXPECT_TRUE(fs::is_directory(replacementPath(saveSlotListPath, getpid(), 0)));
}

TEST_F(SlotListFolder, OnlyTheTemporariesNoWriterHoldsAreRemoved) {
    // endedProcess gives the id of a process that has exited, so no live writer can own a
    // temporary named after it.
    const long ended = endedProcess();
    const std::string save5 = saveFilePath(5);
    const std::string outside = (scratch / "outside.txt").string();
    writeText(outside, "not a save\n");
    enum Kind { file, lockedFile, folder, link };
    const struct {
        std::string path;
        Kind kind;
        bool hoursOld;
        bool removed;
    } cases[] = {
        {replacementPath(save5, ended, 0), file, false, true},
        {replacementPath(save5, ended, 7), file, true, true},
        {replacementPath(saveSlotListPath, ended, 0), file, false, true},
        // Named after a live process, this one, its parent or the first,
        // with no writer: ids are reused.
        {replacementPath(save5, getpid(), 0), file, true, true},
        {replacementPath(save5, getppid(), 3), file, false, true},
        {replacementPath(saveSlotListPath, 1, 0), file, false, true},
        // A writer at work holds its lock, whatever its name numbers.
        {replacementPath(save5, getpid(), 1), lockedFile, true, false},
        {replacementPath(save5, ended, 2), lockedFile, false, false},
        {replacementPath(saveSlotListPath, 1, 1), lockedFile, false, false},
        // Replacements make regular files only.
        {replacementPath(save5, ended, 3), folder, true, false},
        {replacementPath(save5, ended, 4), link, false, false},
        // Not a name a replacement makes.
        {save5 + ".0.0.tmp", file, true, false},
        {save5 + ".0" + std::to_string(ended) + ".0.tmp", file, true, false},
        {save5 + "." + std::to_string(ended) + ".100.tmp", file, true, false},
        {save5 + "." + std::to_string(ended) + ".0", file, true, false},
        // Earlier versions' fixed name, which a live one may be writing
        // unlocked: removed only once it has not changed for the margin.
        {save5 + ".tmp", file, true, true},
        {saveFilePath(6) + ".tmp", file, false, false},
        {saveFilePath(7) + ".tmp", folder, true, false},
    };
    // Each HeldLock stays alive in this vector until the test ends. Its lock is therefore still
    // held while removeStaleReplacement runs, which is what must keep those temporaries from being
    // removed.
    std::vector<std::unique_ptr<HeldLock>> writers;
    for (const auto& c : cases) {
        if (c.kind == file || c.kind == lockedFile) {
            writeText(c.path, "half a save");
        } else if (c.kind == folder) {
            fs::create_directory(c.path);
        } else {
            fs::create_symlink(outside, c.path);
        }
        if (c.kind == lockedFile) {
            writers.push_back(std::make_unique<HeldLock>(c.path));
            ASSERT_TRUE(writers.back()->held) << c.path;
        }
        // ageFile makes the entry look hours old. This matters only for the fixed ".tmp" names,
        // which are removed once they have not changed for the margin.
        if (c.hoursOld) {
            ageFile(c.path);
        }
    }
    // Removal is asked for per target path, so only temporaries belonging to saves 5, 6 and 7 and
    // to the list are looked at; outside.txt is not one of them.
    for (const std::string& path : {save5, saveFilePath(6), saveFilePath(7)}) {
        removeStaleReplacement(path);
    }
    removeStaleReplacement(saveSlotListPath);
    for (const auto& c : cases) {
        // symlink_status is used so that a link counts as present on its own, even if its target
        // were gone.
        EXPECT_EQ(fs::exists(fs::symlink_status(c.path)), !c.removed) << c.path;
    }
    // The link cases point at outside.txt, and the file must keep its text whatever happens to the
    // link.
    EXPECT_EQ(readText(outside), "not a save\n");
}

TEST_F(SlotListFolder, AReplacementLeavesWhatStandsAtOtherNames) {
    // Another thread's temporary, a planted link and a folder at the first
    // names this process would take.
    const std::string path = saveFilePath(3);
    const std::string outside = (scratch / "outside.txt").string();
    writeText(outside, "not a save\n");
    // A file, a link and a folder sit at tries 0, 1 and 2 for this process. The replacement must
    // skip all three, without reading from or writing through any of them, and use a later try.
    writeText(replacementPath(path, getpid(), 0), "another save, half written");
    fs::create_symlink(outside, replacementPath(path, getpid(), 1));
    fs::create_directory(replacementPath(path, getpid(), 2));
    const std::vector<std::string> before = temporaryFiles();
    std::string failure;
    EXPECT_TRUE(replaceFileContents(path, "Wendelin\n", failure)) << failure;
    EXPECT_EQ(readText(path), "Wendelin\n");
    // The same entries as before remain, so the replacement's own temporary is gone once the write
    // has succeeded.
    EXPECT_EQ(temporaryFiles(), before);
    EXPECT_EQ(readText(replacementPath(path, getpid(), 0)), "another save, half written");
    EXPECT_TRUE(fs::is_symlink(replacementPath(path, getpid(), 1)));
    EXPECT_EQ(readText(outside), "not a save\n");
}

// One copy's save: a line naming it, then enough to keep a write busy.
std::string copySave(int copy, int round) {
    // Each save starts with a "copy round" line followed by 2^18 = 262144 copies of one letter per
    // copy ('a' for copy 0). Each save is large, so concurrent writes overlap.
    return std::to_string(copy) + " " + std::to_string(round) + "\n" +
           std::string(std::size_t{1} << 18, static_cast<char>('a' + copy));
}

// The header line decides which expected save to rebuild. The range check keeps that to saves some
// copy could have written, and the full comparison rejects any torn or mixed text.
bool isACopysWholeSave(const std::string& text, int copies, int rounds) {
    int copy = -1;
    int round = -1;
    std::istringstream(text) >> copy >> round;
    return copy >= 0 && copy < copies && round >= 0 && round < rounds &&
           text == copySave(copy, round);
}

TEST_F(SlotListFolder, CopiesSavingIntoOneSlotAtOnceAreEachToldTheTruth) {
    // Each copy clears stale temporaries and saves, again and again, as the
    // save menu does. Every save works, and the slot then holds a whole save.
    constexpr int copies = 3;
    constexpr int rounds = 25;
    const std::string path = saveFilePath(1);
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        // Each child runs the same save loop at the same time as its siblings and reports through
        // its exit status.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0; round < rounds; ++round) {
                for (int slot = 0; slot < saveSlotCount; ++slot) {
                    // Clearing stale temporaries for every slot, including slot 1 that the other
                    // copies are writing, is the race under test. A live writer's temporary must
                    // survive it.
                    removeStaleReplacement(saveFilePath(slot));
                }
                if (!replaceFileContents(path, copySave(copy, round))) {
                    // _exit skips atexit handlers and stdio flushing, so a child does not run the
                    // parent's test-framework teardown or repeat its buffered output.
                    _exit(1);
                }
                // The check is only for some copy's whole save, because another copy may have
                // replaced this one's save between the write and the read.
                if (!isACopysWholeSave(readText(path), copies, rounds)) {
                    _exit(2);
                }
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = -1;
        // A status of 1 means a save reported failure, and 2 means the slot held a torn or foreign
        // save.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "1: a save failed, 2: the slot held no whole save; status " << status;
    }
    // The last save of all is some copy's last.
    const std::string last = readText(path);
    // Every copy's final write is its save for round rounds - 1, so the last write of all must
    // equal one of those.
    bool someCopysLast = false;
    for (int copy = 0; copy < copies; ++copy) {
        someCopysLast = someCopysLast || last == copySave(copy, rounds - 1);
    }
    EXPECT_TRUE(someCopysLast) << last.substr(0, 10);
    EXPECT_TRUE(temporaryFiles().empty());
}

} // namespace
