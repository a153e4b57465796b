// The Arena's three gates driven by scripted keys: their menus, the south
// gate's refusal, the portcullis, the ways in and out, and the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/guilds.h"
#include "shell/location_pictures.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/picture_test_support.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

using picture_test::pictureShows;

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();
std::vector<std::int32_t> screenModes;

void captureRowsAndMode() {
    captureLowerRows();
    screenModes.push_back(player.screenMode);
}

class ArenaGates : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.scenario = Scenario::city;
        player.mapNumber = 0;
        player.facing = Facing::south;
        standAt(20, 10, 20, 9);
        setFramePresentedHook(captureRowsAndMode);
    }
    void TearDown() override { setFramePresentedHook(nullptr); }

    static void standAt(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY) {
        standOn(x, y, fromX, fromY);
        player.cellOffset = 0.5f;
        player.screenMode = ScreenMode::maze;
    }

    static void visit(void (*gate)(), const std::vector<std::string>& keys) {
        screenModes.clear();
        visitPlace(gate, keys);
        // Every gate is a location screen, whatever mode it was entered in.
        EXPECT_EQ(screenModes, std::vector<std::int32_t>(frames.size(), ScreenMode::location));
        EXPECT_EQ(player.facing, Facing::south);
        EXPECT_EQ(player.mapNumber, 0);
    }
};

TEST_F(ArenaGates, SouthGateTurnsEverybodyAway) {
    const struct {
        std::int32_t sex;
        std::string greeting;
    } cases[] = {{Sex::male, "Away with you knave!"},
                 {Sex::female, "Away with you scullion!"},
                 {Sex::none, "Away with you scullion!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        player.sex = c.sex;
        standAt(20, 10, 20, 9);
        visit(runArenaSouthGate, {"2", "1", "X", "1", "A", "0"});
        ASSERT_EQ(frames.size(), 6u);
        const CapturedFrame& menu = frames[0];
        EXPECT_EQ(words(menu[1]), "You are at the southern entrance");
        EXPECT_EQ(words(menu[3]), "to the Arena of Duzav's Demise.");
        EXPECT_EQ(words(menu[5]), "Dost thou wish to?");
        EXPECT_EQ(trimmed(menu[7]), "          (1) Enter the Arena");
        EXPECT_EQ(trimmed(menu[8]), "          (0) Leave");
        for (const std::size_t refusal : {2u, 4u}) {
            EXPECT_EQ(words(frames[refusal][2]), c.greeting);
            EXPECT_EQ(words(frames[refusal][4]), "Only those of the great houses");
            EXPECT_EQ(words(frames[refusal][6]), "may enter here.");
        }
        EXPECT_EQ(words(frames[3][1]), "You are at the southern entrance");
        EXPECT_EQ(player.scenario, Scenario::city);
        EXPECT_EQ(player.x, 20);
        EXPECT_EQ(player.y, 9);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
    }
}

TEST_F(ArenaGates, NorthGateLetsInAndOutOnTheCityMap) {
    const struct {
        std::string key;
        std::int32_t before;
        std::int32_t after;
        std::int32_t y;
    } cases[] = {{"1", Scenario::city, Scenario::arena, 3},
                 {"0", Scenario::city, Scenario::city, 1},
                 {"0", Scenario::arena, Scenario::city, 1},
                 {"1", Scenario::arena, Scenario::arena, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " from " + std::to_string(c.before));
        player.scenario = c.before;
        standAt(16, 2, 16, 1);
        loadLocationPicture(19);
        visit(runArenaNorthGate, {"2", "ESC", c.key});
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(words(frames[0][1]), "You are at the northern entrance");
        EXPECT_EQ(words(frames[0][3]), "to the Arena of Duzav's Demise.");
        EXPECT_EQ(words(frames[0][5]), "Dost thou wish to?");
        EXPECT_EQ(trimmed(frames[0][7]), "          (1) Enter the Arena");
        EXPECT_EQ(trimmed(frames[0][8]), "          (0) Leave the Arena");
        EXPECT_EQ(player.scenario, c.after);
        EXPECT_EQ(player.x, 16);
        EXPECT_EQ(player.y, c.y);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        EXPECT_TRUE(pictureShows(25));
    }
}

TEST_F(ArenaGates, WestGateLeavesOnlyByZero) {
    player.scenario = Scenario::arena;
    loadLocationPicture(19);
    player.screenMode = ScreenMode::encounter;
    visit(runArenaWestGate, {"1", "down", "ESC", "0"});
    ASSERT_EQ(frames.size(), 4u);
    for (const CapturedFrame& frame : frames) {
        EXPECT_EQ(words(frame[1]), "You are at the western entrance");
        EXPECT_EQ(words(frame[3]), "to the Arena. A heavy portcullis");
        EXPECT_EQ(words(frame[5]), "blocks the entrance.");
        EXPECT_EQ(words(frame[8]), "(0) Leave");
    }
    EXPECT_EQ(player.scenario, Scenario::arena);
    EXPECT_EQ(player.x, 20);
    EXPECT_EQ(player.y, 9);
    EXPECT_TRUE(pictureShows(25));
}

} // namespace
