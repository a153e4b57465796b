// Each frame saves the OpenGL state once and its present restores it once,
// also where a fight's menu presents its frame, opens screens that present
// their own, and the fight's loop then presents again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/monster_tables.h"
#include "items/weapon_tables.h"
#include "shell/game_frames.h"
#include "shell/window.h"
#include "support/maze_walk_fixture.h"
#include "support/real_window/gl_readback.h"
#include "support/scripted_events.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

// What went wrong in OpenGL over one stretch of frames.
class GlFailures {
  public:
    GlFailures() { gl_readback::takeGlFailures(); }
    std::string seen() { return gl_readback::takeGlFailures(); }
};

// Nothing saved is left on the stacks between frames.
void expectStacksAtRest() {
    EXPECT_FALSE(frame2dDrawingOpen());
    const gl_readback::StateStackDepths depths = gl_readback::readStateStackDepths();
    EXPECT_EQ(depths.attributes, 0);
    EXPECT_EQ(depths.clientAttributes, 0);
    EXPECT_EQ(depths.modelview, 1);
    EXPECT_EQ(depths.projection, 1);
}

// One poll per key; "" is a frame without one.
void scriptFight(const std::vector<std::string>& keys) {
    std::vector<std::vector<WindowEvent>> steps;
    for (const std::string& key : keys) {
        steps.push_back(key.empty() ? std::vector<WindowEvent>{}
                                    : std::vector<WindowEvent>{keyPressEvent(key)});
    }
    scriptSteps(steps);
    setScriptExhaustionLimit(40);
}

class FrameStates : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        player.hitPoints = 100;
        player.silverCoins = 50;
    }
    void TearDown() override { player.screenMode = ScreenMode::maze; }

    // A kind that never lands a blow.
    static void kind(std::int32_t row, const std::string& name, std::int32_t alignment) {
        MonsterRecord& record = monsterTable[row];
        record = MonsterRecord{};
        record.name = name;
        record.pluralName = name + "s";
        record.slainText = "falls";
        record.alignment = alignment;
        record.hitPoints = 100;
        record.baseHitPoints = 100;
        record.intelligence = 10;
        record.wisdom = 10;
        record.skill = 0;
    }
};

} // namespace

TEST_F(FrameStates, AFightsScreensOverItsFrameRestoreOnlyWhatWasSaved) {
    struct Case {
        const char* what;
        std::int32_t scenario;
        std::int32_t kindRow;
        const char* name;
        std::int32_t alignment;
        std::vector<std::string> keys;
        const char* shownOnTheWay;
    };
    const Case cases[] = {
        {"use", Scenario::city, 20, "Rat", 50, {"U", "ESC", "", "0"}, "USE"},
        {"drop", Scenario::city, 20, "Rat", 50, {"D", "ESC", "", "0"}, "DROP"},
        {"offer",
         Scenario::city,
         20,
         "Rat",
         200,
         {"4", "", "1", "ESC", "", "SPACE", "SPACE"},
         "ESC to exit"},
        {"heal amount",
         Scenario::dungeon,
         11,
         "Healer",
         200,
         {"4", "", "4", "", "1", "5", "RETURN", "", "SPACE", "SPACE"},
         "Cure how many hits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.scenario = c.scenario;
        player.screenMode = ScreenMode::encounter;
        kind(c.kindRow, c.name, c.alignment);
        maze_walk::shownFrames().clear();
        GlFailures failures;
        scriptFight(c.keys);
        runEncounter(c.kindRow, 1);
        EXPECT_GT(maze_walk::framesShowing(c.shownOnTheWay), 0);
        EXPECT_FALSE(encounterActive);
        EXPECT_EQ(failures.seen(), "");
        expectStacksAtRest();
    }
}

TEST_F(FrameStates, AFrameBegunOverAnOpenOneStartsFromTheViewsState) {
    GlFailures failures;
    beginLocationFrame();
    // The maze frame begun over it closes the location frame's 2D drawing
    // before the view: one save, one restore.
    beginMazeFrame();
    EXPECT_EQ(gl_readback::readStateStackDepths().attributes, 1);
    presentFrame();
    expectStacksAtRest();
    // A second present has nothing to restore.
    presentFrame();
    beginFrame();
    beginFrame();
    presentFrame();
    EXPECT_EQ(failures.seen(), "");
    expectStacksAtRest();
}
