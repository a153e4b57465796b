/*
 * Tests the settings reader. The first test feeds in-memory text to readSettings and checks the
 * four global settings and any minimum-size warning on standard output. The other tests run
 * loadSettings with the working folder switched to an empty scratch folder, then check its result
 * and what it printed on standard error. Before a case, the globals are set to 12345 so that a
 * value the reader never writes stays visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/settings.h"
#include "support/rules/source_folder.h"

namespace {

// Each case holds the text to read and the values expected afterwards; warns means the 640 x 480
// warning is expected on standard output.
struct SettingsCase {
    const char* name;
    const char* text;
    std::int32_t fullscreen;
    std::int32_t style;
    std::int32_t width;
    std::int32_t height;
    bool warns;
};

// The cases expect the first line to be skipped and values taken by position. Example, "too low
// raises both": width 800 and height 400 come back as 640 and 480 with a warning, so a passing
// width is reset as well.
const SettingsCase settingsCases[] = {
    {"plain", "any = thing\nf = 0\nd = 2\nw = 1024\nh = 768\n", 0, 2, 1024, 768, false},
    {"minimum exactly", "x\nf = 1\nd = 1\nw = 640\nh = 480\n", 1, 1, 640, 480, false},
    {"too low raises both", "x\nf = 0\nd = 0\nw = 800\nh = 400\n", 0, 0, 640, 480, true},
    {"first line never parsed", "a = 5 = 9\nf = 7\nd = 0\nw = 700\nh = 500\n", 7, 0, 700, 500,
     false},
    {"negative full screen", "x\nf = -1\nd = 0\nw = 640\nh = 480\n", -1, 0, 640, 480, false},
    {"letters read as zero", "x\nf = yes\nd = 0\nw = 640\nh = 480\n", 0, 0, 640, 480, false},
    {"digits stop at text", "x\nf = 0\nd = 1x\nw = 900px\nh = 600 tall\n", 0, 1, 900, 600, false},
    {"one character after = is skipped", "x\nf =1\nd =-2\nw =6400\nh = 480\n", 0, 2, 640, 480,
     true},
    {"carriage returns", "x\r\nf = 0\r\nd = 1\r\nw = 800\r\nh = 600\r\n", 0, 1, 800, 600, false},
    {"style out of range falls back", "x\nf = 0\nd = 7\nw = 640\nh = 480\n", 0, 0, 640, 480, false},
    {"negative style falls back", "x\nf = 0\nd = -1\nw = 640\nh = 480\n", 0, 0, 640, 480, false},
    {"no equals keeps defaults", "x\nfull\nstyle\nwidth\nheight\n", 0, 0, 640, 480, false},
    {"short value keeps default", "x\nf =\nd = 1\nw =8\nh = 700\n", 0, 1, 640, 700, false},
    {"short file", "x\nf = 1\nd = 1\n", 1, 1, 640, 480, false},
    {"empty file", "", 0, 0, 640, 480, false},
    {"huge numbers clamp", "x\nf = 0\nd = 0\nw = 99999999999\nh = -99999999999\n", 0, 0, 640, 480,
     true},
    {"lines after the fifth ignored", "x\nf = 0\nd = 0\nw = 640\nh = 480\nz = 1\n", 0, 0, 640, 480,
     false},
};

} // namespace

TEST(Settings, ReadsFourValuesByLinePosition) {
    for (const SettingsCase& c : settingsCases) {
        SCOPED_TRACE(c.name);
        // None of the expected values is 12345. Even "empty file" expects 0, 0, 640 and 480, so
        // readSettings must write every field on every input.
        fullscreenSetting = displayMode = windowWidth = windowHeight = 12345;
        std::istringstream in(c.text);
        // Capturing around readSettings alone keeps other output out of the compared text.
        testing::internal::CaptureStdout();
        readSettings(in);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(fullscreenSetting, c.fullscreen);
        EXPECT_EQ(displayMode, c.style);
        EXPECT_EQ(windowWidth, c.width);
        EXPECT_EQ(windowHeight, c.height);
        EXPECT_EQ(out, c.warns ? "WARNING: A minimum window size of 640 x 480 pixels is "
                                 "required.\n\n"
                               : "");
    }
}

TEST(Settings, MissingFileIsReportedOnStandardError) {
    // The tests' working folder holds a qvz.ini; look for it from an empty
    // folder instead.
    const std::string here = std::filesystem::current_path().string();
    // mkdtemp overwrites the XXXXXX in place, so the template must be a writable array and not a
    // string literal.
    char folder[] = "/tmp/qvz-settings-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    testing::internal::CaptureStderr();
    const bool loaded = loadSettings();
    const std::string err = testing::internal::GetCapturedStderr();
    // Returns to the original folder before any expectation runs, so later tests keep their
    // working folder whatever this one finds.
    ASSERT_EQ(chdir(here.c_str()), 0);
    rmdir(folder);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(err, "Error: qvz.ini could not be loaded\n");
}

namespace {

// Runs loadSettings in an empty folder whose qvz.ini the caller makes;
// returns what it said on standard error.
std::string loadSettingsIn(const std::function<void()>& makeFile, bool& loaded) {
    const std::string here = std::filesystem::current_path().string();
    char folder[] = "/tmp/qvz-settings-XXXXXX";
    // On failure this returns an empty string and leaves loaded alone. Callers start loaded at the
    // opposite of what they expect, so the failure also fails their check.
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        ADD_FAILURE() << "no scratch folder";
        return "";
    }
    makeFile();
    testing::internal::CaptureStderr();
    loaded = loadSettings();
    const std::string err = testing::internal::GetCapturedStderr();
    // unlink removes a file, FIFO or symlink but not the link's target; rmdir covers the folder
    // case. The call that does not fit fails harmlessly, and the scratch folder ends up empty for
    // the rmdir below.
    unlink("qvz.ini");
    rmdir("qvz.ini");
    EXPECT_EQ(chdir(here.c_str()), 0);
    rmdir(folder);
    return err;
}

} // namespace

// The file as the repository ships it, kept as a fixture of its own: the
// player's qvz.ini is the player's to change.
TEST(Settings, TheShippedFileGivesWorkingDefaults) {
    const std::string fixture = sourceFolder() + "/tests/fixtures/settings/qvz.ini";
    bool loaded = false;
    const std::string said = loadSettingsIn(
        [&] {
            std::ifstream in(fixture);
            // Copies the fixture's bytes unchanged into the scratch folder's qvz.ini.
            std::ofstream("qvz.ini") << in.rdbuf();
        },
        loaded);
    ASSERT_TRUE(loaded) << said;
    EXPECT_EQ(fullscreenSetting, 0);
    EXPECT_EQ(displayMode, 0);
    EXPECT_EQ(windowWidth, 1024);
    EXPECT_EQ(windowHeight, 768);
}

TEST(Settings, FileThatIsNoRegularFileCannotBeLoaded) {
    // Each of these once hung the game with its memory growing.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"FIFO", [] { ASSERT_EQ(mkfifo("qvz.ini", 0600), 0); }},
        {"endless device", [] { ASSERT_EQ(symlink("/dev/zero", "qvz.ini"), 0); }},
        {"folder", [] { ASSERT_EQ(mkdir("qvz.ini", 0700), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fullscreenSetting = displayMode = windowWidth = windowHeight = 12345;
        bool loaded = true;
        const std::string err = loadSettingsIn(c.make, loaded);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(err, "Error: qvz.ini could not be loaded\n");
        // A width still at 12345 shows that loadSettings rejected the file before any reading
        // began.
        EXPECT_EQ(windowWidth, 12345) << "nothing is read";
    }
}

TEST(Settings, HugeFileIsReadOnlyAsFarAsItsFiveLines) {
    bool loaded = false;
    const std::string err = loadSettingsIn(
        [] {
            std::ofstream file("qvz.ini");
            // 4 << 20 is 4 MiB of 'z' after the five lines; the load must succeed and print
            // nothing.
            file << "x\nf = 0\nd = 1\nw = 800\nh = 600\n" << std::string(4 << 20, 'z');
        },
        loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(err, "");
    EXPECT_EQ(displayMode, 1);
    EXPECT_EQ(windowWidth, 800);
    EXPECT_EQ(windowHeight, 600);
}
