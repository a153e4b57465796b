#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "encounters/encounter_loop.h"
#include "encounters/monster_tables.h"
#include "game/death_screens.h"
#include "platform/platform_errors.h"
#include "shell/audio_streams.h"
#include "shell/song_lyrics.h"
#include "support/maze_walk_fixture.h"
#include "support/no_waits.h"
#include "world/maze_frame.h"
#include "world/maze_message_screens.h"

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;
using maze_walk::recordFrame;
using maze_walk::shownFrames;

namespace {

std::vector<std::string>& upperRowFives() {
    static std::vector<std::string> rows;
    return rows;
}

void recordUpperRowFive() {
    upperRowFives().push_back(screenRowText(TextArea::upper, 5));
}

} // namespace

class MazeScreensTest : public MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        setLyricTiming(noTimeSpent, noSleep);
        setFramePresentedHook(recordFrame);
        shownFrames().clear();
    }
};

TEST_F(MazeScreensTest, MazeMessageHoldsUntilSpaceWithItsPromptBelow) {
    scriptKeys({"A", "QUIT", "RETURN", "SPACE"});
    showMazeMessage("You find a lamp.");
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(framesShowing("You find a lamp."), 4);
    EXPECT_EQ(screenRowText(TextArea::lower, 3).find("<<< Press SPACE to continue >>>"), 4u);
    EXPECT_FALSE(player.miniMapShown);

    // An empty text shows only the prompt, on row 3.
    scriptKeys({"SPACE"});
    showMazeMessage("");
    EXPECT_NE(screenRowText(TextArea::lower, 3).find("Press SPACE"), std::string::npos);
    EXPECT_EQ(screenRowText(TextArea::lower, 1), std::string(40, ' '));
}

TEST_F(MazeScreensTest, DeathScreenClearsTheMapAndEndsOnSpaceOnly) {
    player.miniMapShown = true;
    player.fixedEncounter = true;
    scriptKeys({"ESC", "F1", "F1", "QUIT", "SPACE"});
    runDeathScreen();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(framesShowing("You're DEAD."), 5);
    EXPECT_EQ(framesShowing("(Press SPACE to continue)"), 5);
    EXPECT_FALSE(player.miniMapShown);
    EXPECT_FALSE(player.fixedEncounter);
    EXPECT_EQ(player.screenMode, ScreenMode::death);
    // The death song's words were loaded for it.
    EXPECT_GT(lyricLineCount, 0);
}

TEST_F(MazeScreensTest, DeathSongWhoseFileIsMissingIsReportedOnceAndStaysSilent) {
    // An empty folder: neither the song nor its words are there.
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("qvz_no_death_song_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    std::ostringstream errors;
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    testing::internal::CaptureStderr();
    scriptKeys({"SPACE"});
    runDeathScreen();
    testing::internal::GetCapturedStderr();
    platformErrors().rdbuf(saved);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(empty);

    EXPECT_TRUE(scriptFinished());
    const std::string reported = errors.str();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find("death.ogg\""), std::string::npos) << reported;
    EXPECT_EQ(deathMusic.getStatus(), SoundStatus::stopped);
}

// The encounter header stands on the header's last row, where the message
// line and the debug panel's offset also go. The fixed squares and the lairs
// keep the maze mode, random encounters take the encounter mode: in both the
// header has the row to itself, and the maze gets it back afterwards (with
// the offset an encounter leaves).
TEST_F(MazeScreensTest, AnEncounterHasTheHeadersLastRowToItself) {
    struct Case {
        const char* meeting;
        std::int32_t screenMode;
        bool panelShown;
        std::string afterwards;
    };
    const std::string header = "        You encounter a Troll.";
    const Case cases[] = {
        {"a lair or a once-only square", ScreenMode::maze, false, " There is something here."},
        {"a lair or a once-only square", ScreenMode::maze, true, " Offset:1.5"},
        {"a random monster", ScreenMode::encounter, false, " There is something here."},
        {"a random monster", ScreenMode::encounter, true, " Offset:1.5"},
    };
    // A troll that falls on its first frame: one frame of the encounter.
    monsterTable[7].name = "Troll";
    monsterTable[7].pluralName = "Trolls";
    monsterTable[7].hitPoints = 0;
    objectBuffer[0] = {ObjectType::foodPacket, 0, ObjectLocation::onFloor, player.x, player.y,
                       player.mapNumber,       1};
    player.objectCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.meeting << (c.panelShown ? ", panel shown" : ""));
        player.screenMode = c.screenMode;
        player.debugPanelShown = c.panelShown;
        upperRowFives().clear();
        setFramePresentedHook(recordUpperRowFive);
        scriptSteps({{}});
        runEncounter(7, 1);
        ASSERT_EQ(upperRowFives().size(), 1u);
        EXPECT_EQ(upperRowFives()[0], header + std::string(40 - header.size(), ' '));

        beginMazeFrame();
        presentFrame();
        EXPECT_EQ(upperRowFives().back(),
                  c.afterwards + std::string(40 - c.afterwards.size(), ' '));
    }
}
