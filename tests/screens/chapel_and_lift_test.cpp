// The chapel and the lift driven by scripted keys: their menus, the keys
// that do nothing, the chapel song and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guilds/guilds.h"
#include "shell/audio.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Drives the dungeon chapel and the lift through scripted keys and checks each presented frame's
// lower rows along with whether the location song was playing. A frame hook appends to the shared
// frame capture and to songPlaying in step, so entry i of each describes the same frame. The
// fixture installs that hook after the base setup and removes it, and stops the song, in teardown.
// Each visit starts the player at 30,20 and expects the way out to leave them at 29,20.
std::vector<CapturedFrame>& frames = capturedFrames();
// One entry per presented frame: the value of locationMusicPlaying at the moment that frame was
// shown.
std::vector<bool> songPlaying;

// Runs after every presented frame, so the row capture and the song flag always grow together.
void captureRowsAndSong() {
    captureLowerRows();
    songPlaying.push_back(locationMusicPlaying);
}

class ChapelAndLift : public PlaceScreenTest {
  protected:
    ChapelAndLift() : PlaceScreenTest({30, 20, 29, 20, Scenario::dungeon, 1}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        songPlaying.clear();
        // Installed only after the base setup, so frames drawn while the base fixture prepares the
        // test are not recorded.
        setFramePresentedHook(captureRowsAndSong);
    }
    void TearDown() override {
        // Cleared here so frames presented by later tests are not appended to this file's vectors.
        setFramePresentedHook(nullptr);
        stopLocationMusic();
    }

    // Empties the song log before each visit, but not the frame capture.
    static void visit(void (*place)(), const std::vector<std::string>& keys) {
        songPlaying.clear();
        player.x = 30;
        player.y = 20;
        visitPlace(place, keys);
        EXPECT_EQ(player.x, 29);
        EXPECT_EQ(player.y, 20);
    }
};

TEST_F(ChapelAndLift, ChapelMenuStaysWithItsSongUntilLeft) {
    // "0" and "down" are both ways out; each is run as its own visit.
    for (const std::string leave : {"0", "down"}) {
        SCOPED_TRACE(leave);
        // Six keys give six frames: "1" to "4" and "ESC" each redraw the unchanged menu, and the
        // last key leaves.
        visit(runChapel, {"1", "2", "3", "4", "ESC", leave});
        ASSERT_EQ(frames.size(), 6u);
        for (const CapturedFrame& frame : frames) {
            EXPECT_EQ(words(frame[1]), "Welcome to the Dungeon Chapel.");
            EXPECT_EQ(words(frame[3]), "What would you like to do?");
            EXPECT_EQ(trimmed(frame[5]), "       (1) Pray");
            EXPECT_EQ(trimmed(frame[6]), "       (2) Listen to a sermon");
            EXPECT_EQ(trimmed(frame[7]), "       (3) Consult with a priest");
            EXPECT_EQ(trimmed(frame[8]), "       (4) Make a donation");
            EXPECT_EQ(trimmed(frame[9]), "       (0) Leave");
        }
        // The song starts with the first frame and plays on through "1".
        EXPECT_EQ(songPlaying, std::vector<bool>(6, true));
        // Leaving the chapel turns the song off.
        EXPECT_FALSE(locationMusicPlaying);
    }
}

TEST_F(ChapelAndLift, LiftButtonsDoNothingAndNoMusicChanges) {
    for (const std::string leave : {"0", "down"}) {
        SCOPED_TRACE(leave);
        // Each button redraws the same screen; only the fourth key leaves.
        visit(runLift, {"1", "2", "3", leave});
        ASSERT_EQ(frames.size(), 4u);
        for (const CapturedFrame& frame : frames) {
            EXPECT_EQ(words(frame[1]), "In the elevator you find three buttons.");
            EXPECT_EQ(words(frame[3]), "Which do you press?");
            EXPECT_EQ(trimmed(frame[5]), "          (1) The red button");
            EXPECT_EQ(trimmed(frame[6]), "          (2) The green button");
            EXPECT_EQ(trimmed(frame[7]), "          (3) The blue button");
            // Rows 8 and 9 stay blank: the lift has no "(0) Leave" line, although "0" still
            // leaves.
            EXPECT_EQ(words(frame[8]), "");
            EXPECT_EQ(words(frame[9]), "");
        }
        EXPECT_EQ(songPlaying, std::vector<bool>(4, false));
    }
    // A song already playing plays on.
    locationMusicPlaying = true;
    // A single "0" is enough to leave the lift.
    visit(runLift, {"0"});
    EXPECT_TRUE(locationMusicPlaying);
}

} // namespace
