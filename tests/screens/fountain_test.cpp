// The fountain driven by scripted keys: its menu, a drink on each level, the
// cells it marks seen and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "guilds/guilds.h"
#include "guilds/quest_site_rules.h"
#include "shell/place_kit.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Drives the fountain through visitPlace with scripted keys and checks its menu text, hit points,
// thirst, the player's position and which automap cells are marked seen. The fixture starts in the
// Dungeon on map 1 at 14,53 with thirst 80 and 4 of 30 hit points, so a heal or a quench shows as
// a change. A visit may end anywhere, and leaving puts the player at 14,54.
std::vector<CapturedFrame>& frames = capturedFrames();

class FountainVisit : public PlaceScreenTest {
  protected:
    FountainVisit() : PlaceScreenTest({14, 53, 14, 54, Scenario::dungeon, 1}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.mapWidth = 64;
        player.mapHeight = 64;
        player.thirst = 80;
        player.maxHitPoints = 30;
        // 4 of 30 hit points, so level 1's heal shows as a rise to 30.
        player.hitPoints = 4;
    }
    // Clears the frame hook so it does not outlive this fixture.
    void TearDown() override { setFramePresentedHook(nullptr); }

    static void visit(const std::vector<std::string>& keys) {
        visitPlace(runFountain, keys, VisitEnd::anywhere);
    }
};

TEST_F(FountainVisit, MenuIgnoresOtherKeysAndLeavesByZeroOrDown) {
    // Both leaving keys are tried from the same start square.
    for (const std::string leave : {"0", "down"}) {
        SCOPED_TRACE(leave);
        player.x = 14;
        player.y = 53;
        visit({"A", "2", leave});
        // The menu is drawn first and again after each ignored key, "A" and "2"; leaving draws
        // nothing more.
        ASSERT_EQ(frames.size(), 3u);
        for (const CapturedFrame& frame : frames) {
            EXPECT_EQ(words(frame[1]), "You're facing a crystal clear fountain.");
            EXPECT_EQ(trimmed(frame[3]), "     Do you (1) Take a drink or");
            EXPECT_EQ(trimmed(frame[4]), "            (0) Leave?");
        }
        EXPECT_EQ(player.x, 14);
        EXPECT_EQ(player.y, 54);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        EXPECT_EQ(player.hitPoints, 4);
        EXPECT_EQ(player.thirst, 80);
    }
}

TEST_F(FountainVisit, LevelOneHealsAndQuenchesAndMarksItsNineCells) {
    // Drink, "X" ignored on the message, "SPACE" back to the menu, a second drink, "SPACE", then
    // leave.
    visit({"1", "X", "SPACE", "1", "SPACE", "0"});
    EXPECT_EQ(player.hitPoints, 30);
    EXPECT_EQ(player.thirst, 0);
    // Menu, the message until SPACE (two frames), menu, message, menu.
    ASSERT_EQ(frames.size(), 6u);
    std::vector<std::string> firstLines;
    for (std::int32_t roll = 1; roll <= 5; ++roll) {
        // Rolls 1 to 5 give every message level 1 can show, so whichever one appears must be in
        // this list.
        const std::string message = fountainDrinkMessage(1, roll);
        // A message's first row runs up to '@'; with no '@', find returns npos and the whole
        // message is kept.
        firstLines.push_back(message.substr(0, message.find('@')));
    }
    // Frames 1, 2 and 4 are the message frames; 0, 3 and 5 are the menu.
    for (const std::size_t shown : {1u, 2u, 4u}) {
        EXPECT_NE(std::find(firstLines.begin(), firstLines.end(), words(frames[shown][3])),
                  firstLines.end())
            << words(frames[shown][3]);
    }
    EXPECT_EQ(words(frames[1][3]), words(frames[2][3])); // one message per drink
    for (std::int32_t y = 51; y <= 55; ++y) {
        for (std::int32_t x = 12; x <= 16; ++x) {
            // The 3 by 3 block around 14,53 must be seen; the ring one cell wider, 12 to 16 by 51
            // to 55, must not.
            const bool fountain = x >= 13 && x <= 15 && y >= 52 && y <= 54;
            EXPECT_EQ(isCellSeen(1, x, y), fountain) << x << "," << y;
        }
    }
}

TEST_F(FountainVisit, LevelsTwoAndThreeQuenchOnlyAndOtherMapsShowNothing) {
    const struct {
        std::int32_t map;
        std::int32_t thirst;
    } cases[] = {{2, 0}, {3, 0}, {0, 80}, {4, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        player.mapNumber = c.map;
        player.thirst = 80;
        player.hitPoints = 4;
        visit({"1", "SPACE", "0"});
        EXPECT_EQ(player.thirst, c.thirst);
        EXPECT_EQ(player.hitPoints, 4);
        ASSERT_EQ(frames.size(), 3u);
        if (c.map == 3) {
            EXPECT_EQ(words(frames[1][3]), "The water tastes delicious!");
        }
        // Off the fountain's levels the message frame is blank on every row.
        if (c.map == 0 || c.map == 4) {
            for (const std::string& row : frames[1]) {
                EXPECT_EQ(words(row), "");
            }
        }
    }
    // Level 2's fountain marks its four cells.
    for (const PlaceCell cell : std::vector<PlaceCell>{{24, 16}, {25, 16}, {24, 15}, {25, 15}}) {
        EXPECT_TRUE(isCellSeen(2, cell.x, cell.y)) << cell.x << "," << cell.y;
    }
    // 23,16, just west of the four cells, stays unseen.
    EXPECT_FALSE(isCellSeen(2, 23, 16));
}

} // namespace
