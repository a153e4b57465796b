// Walking, turning, walls and doors, with the locked-door menu driven by
// scripted keys.
#include <gtest/gtest.h>

#include "items/carried_weight.h"
#include "support/maze_walk_fixture.h"
#include "world/clock.h"
#include "world/door_screens.h"

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;
using maze_walk::recordedPauses;
using maze_walk::setWall;
using maze_walk::shownFrames;

namespace {

// Adds nothing of its own; every test here runs on the maze, key script and frame and pause
// records that MazeWalkTest provides.
class MovementTest : public MazeWalkTest {};

// Counted with framesShowing to tell how many frames the locked-door menu was drawn in.
const char* const doorMenuTitle = "The door won't open. You may:";

// Keys pressed until the player leaves the cell; 0 when it never happens.
int keysToLeaveCell(bool forward, int limit) {
    // The starting cell is kept so the loop can spot the first key that changes x or y. The count
    // returned includes that key. The limit bounds a walk a wall or door holds back, which then
    // gives 0.
    const std::int32_t x = player.x;
    const std::int32_t y = player.y;
    for (int n = 1; n <= limit; ++n) {
        forward ? moveForward() : moveBackward();
        if (player.x != x || player.y != y) {
            return n;
        }
    }
    return 0;
}

// The cases' numbers fit a step of 0.1 a key over a cell offset from 0 to 2. Forward from 1.0, ten
// keys reach 2.0 and enter row 1 at 0.0. Backward from 1.0, ten keys reach 0.0 and enter row 3 at
// 1.9. The previous cell stays (2, 2) in every case.
TEST_F(MovementTest, OpenSidesTakeTenSubStepsFromTheCentreAndTwentyAcrossACell) {
    struct Case {
        bool forward;
        float start;
        int keys;
        float landing;
        std::int32_t y; // the row entered from (2, 2) facing north
    };
    const Case cases[] = {
        {true, 1.0f, 10, 0.0f, 1},
        {true, 0.0f, 20, 0.0f, 1},
        {false, 1.0f, 10, 1.9f, 3},
        {false, 1.9f, 19, 1.9f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.forward ? "forward" : "backward") << " from " << c.start);
        placePlayer(2, 2, Facing::north, c.start);
        EXPECT_EQ(keysToLeaveCell(c.forward, 40), c.keys);
        EXPECT_EQ(player.x, 2);
        EXPECT_EQ(player.y, c.y);
        EXPECT_FLOAT_EQ(player.cellOffset, c.landing);
        EXPECT_EQ(player.previousX, 2);
        EXPECT_EQ(player.previousY, 2);
    }
}

// Offsets of 1.95 and 0.05 are one key from the forward and backward edges. West and east change
// x, north and south change y, and backward goes the opposite way of facing.
TEST_F(MovementTest, EachFacingWalksItsOwnWay) {
    struct Case {
        std::int32_t facing;
        std::int32_t aheadX, aheadY, behindX, behindY;
    };
    const Case cases[] = {
        {Facing::west, 1, 2, 3, 2},
        {Facing::north, 2, 1, 2, 3},
        {Facing::east, 3, 2, 1, 2},
        {Facing::south, 2, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        placePlayer(2, 2, c.facing, 1.95f);
        moveForward();
        EXPECT_EQ(player.x, c.aheadX);
        EXPECT_EQ(player.y, c.aheadY);
        placePlayer(2, 2, c.facing, 0.05f);
        moveBackward();
        EXPECT_EQ(player.x, c.behindX);
        EXPECT_EQ(player.y, c.behindY);
    }
}

// Each code here must behave like an open side in both directions: ten keys from the centre, as in
// the first test.
TEST_F(MovementTest, WallCodesThatDoNotHinderLetThePlayerThrough) {
    for (std::int32_t code : {0, 1, 2, 7, 11, 12, 15, 20, 25, 50, 67}) {
        SCOPED_TRACE(code);
        openMap(5, 5);
        setWall(2, 2, Facing::north, code);
        setWall(2, 2, Facing::south, code);
        placePlayer(2, 2, Facing::north, 1.0f);
        EXPECT_EQ(keysToLeaveCell(true, 40), 10);
        placePlayer(2, 2, Facing::north, 1.0f);
        EXPECT_EQ(keysToLeaveCell(false, 40), 10);
    }
}

// Forward from 1.0 is held at 1.7 after seven keys, and backward at 0.2 after eight. The extra
// five keys each way must not move the player or change the row.
TEST_F(MovementTest, SolidWallsStopThePlayerShortOfThem) {
    for (std::int32_t code : {13, 14, 37}) {
        SCOPED_TRACE(code);
        openMap(5, 5);
        setWall(2, 2, Facing::north, code);
        setWall(2, 2, Facing::south, code);

        placePlayer(2, 2, Facing::north, 1.0f);
        pressForward(7);
        EXPECT_NEAR(player.cellOffset, 1.7f, 1e-5);
        pressForward(5);
        EXPECT_NEAR(player.cellOffset, 1.7f, 1e-5);
        EXPECT_EQ(player.y, 2);

        placePlayer(2, 2, Facing::north, 1.0f);
        pressBackward(8);
        EXPECT_NEAR(player.cellOffset, 0.2f, 1e-5);
        pressBackward(5);
        EXPECT_NEAR(player.cellOffset, 0.2f, 1e-5);
        EXPECT_EQ(player.y, 2);

        // Just out of a place: one key reaches the wall, the next is stopped.
        placePlayer(2, 2, Facing::north, 1.6f);
        moveForward();
        EXPECT_NEAR(player.cellOffset, 1.7f, 1e-5);
        moveForward();
        EXPECT_NEAR(player.cellOffset, 1.7f, 1e-5);
    }
}

// Doors let the player cross before the open-side edge. Forward, the eighth key crosses and lands
// at 0.3; backward, the seventh lands at 1.7. The cell left is still recorded.
TEST_F(MovementTest, DoorsArePassedShortOfTheEdgeWithTheirSound) {
    for (std::int32_t code : {3, 4, 5, 6, 26, 36, 38, 49}) {
        SCOPED_TRACE(code);
        openMap(5, 5);
        setWall(2, 2, Facing::north, code);
        setWall(2, 2, Facing::south, code);

        placePlayer(2, 2, Facing::north, 1.0f);
        EXPECT_EQ(keysToLeaveCell(true, 40), 8);
        EXPECT_EQ(player.y, 1);
        EXPECT_FLOAT_EQ(player.cellOffset, 0.3f);
        EXPECT_EQ(player.previousY, 2);

        placePlayer(2, 2, Facing::north, 1.0f);
        EXPECT_EQ(keysToLeaveCell(false, 40), 7);
        EXPECT_EQ(player.y, 3);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.7f);
        EXPECT_EQ(player.previousY, 2);
    }
}

TEST_F(MovementTest, TurningFacesTheNextWayAndGoesBackToTheCentre) {
    struct Case {
        std::int32_t from, left, right;
    };
    const Case cases[] = {
        {Facing::west, Facing::south, Facing::north},
        {Facing::north, Facing::west, Facing::east},
        {Facing::east, Facing::north, Facing::south},
        {Facing::south, Facing::east, Facing::west},
    };
    for (const Case& c : cases) {
        placePlayer(2, 2, c.from, 1.3f);
        turnLeft();
        EXPECT_EQ(player.facing, c.left);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        placePlayer(2, 2, c.from, 0.4f);
        turnRight();
        EXPECT_EQ(player.facing, c.right);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        EXPECT_EQ(player.x, 2);
        EXPECT_EQ(player.y, 2);
    }
}

// With strength 0, the cases take 16 gold coins as one unit of weight, so the load reaches 230,
// 245 and 300. Only Encumbered (50) and Immobilized (200) add one pause per move, so two moves
// give two pauses.
TEST_F(MovementTest, ACarriedLoadSlowsEveryMove) {
    struct Case {
        std::int32_t goldCoins;
        const char* word;
        std::vector<std::int32_t> pauses;
    };
    player.strength = 0;
    // Weight carried before any gold is added, so each case can add just enough coins to reach its
    // threshold.
    const std::int32_t robeOnly = computeCarriedWeight();
    const Case cases[] = {
        {0, "", {}},
        {16 * (230 - robeOnly), "Burdened", {}},
        {16 * (245 - robeOnly), "Encumbered", {50, 50}},
        {16 * (300 - robeOnly), "Immobilized!", {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        player.goldCoins = c.goldCoins;
        ASSERT_EQ(describeEncumbrance(), c.word);
        recordedPauses().clear();
        placePlayer(2, 2, Facing::north, 1.0f);
        moveForward();
        moveBackward();
        EXPECT_EQ(recordedPauses(), c.pauses);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f); // the moves still happen
    }
}

// At (1, 0) facing north, one key would leave a 3-wide map. The four scripted keys each redraw the
// prompt, and "N" declines it, leaving the player in place pulled back to 1.6 and still in maze
// mode.
TEST_F(MovementTest, WalkingOffTheMapOffersTheWildernessAndTurnsThePlayerBack) {
    // A 3 x 3 map: its own size is the edge, not a fixed 64.
    openMap(3, 3);
    placePlayer(1, 0, Facing::north, 1.95f);
    scriptKeys({"up", "", "up", "N"});
    moveForward();
    EXPECT_EQ(framesShowing("the Wilderness"), 4);
    EXPECT_EQ(framesShowing("You are at an entrance to"), 4);
    EXPECT_EQ(player.x, 1);
    EXPECT_EQ(player.y, 0);
    EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_TRUE(scriptFinished());

    shownFrames().clear();
    // Backward while facing west heads east, to x = 3, past this map's edge, so the prompt appears
    // once. "Y" answers it; the test expects the player still at (2, 2) afterwards.
    placePlayer(2, 2, Facing::west, 0.05f);
    scriptKeys({"Y"});
    moveBackward();
    EXPECT_EQ(framesShowing("the Wilderness"), 1);
    EXPECT_EQ(player.x, 2);
    EXPECT_EQ(player.y, 2);

    // Inside the map nothing is offered.
    shownFrames().clear();
    // Moving from x = 1 to x = 2 stays inside the map, so no frame at all may be shown.
    placePlayer(1, 1, Facing::east, 1.95f);
    moveForward();
    EXPECT_EQ(player.x, 2);
    EXPECT_TRUE(shownFrames().empty());
}

// A door in the north side of (2, 2); the player faces it from the centre.
class LockedDoorTest : public MazeWalkTest {
  protected:
    // The opened-door memory is emptied first. Otherwise a door an earlier case opened at this
    // cell and side would let the player straight through without the menu.
    void faceDoor(std::int32_t code) {
        std::fill(std::begin(player.openedDoors), std::end(player.openedDoors),
                  OpenedDoorRecord{0, 0, 0, 0});
        player.openedDoorCount = 0;
        openMap(5, 5);
        setWall(2, 2, Facing::north, code);
        placePlayer(2, 2, Facing::north, 1.0f);
    }

    // Seven keys reach the door; the menu then reads the given keys.
    void reachDoor(const std::vector<std::string>& keys) {
        // Six keys bring the offset from 1.0 to 1.6. The keys are scripted only after them, so the
        // seventh key, which meets the door, is the first to read them. All of them must be used
        // up.
        pressForward(6);
        scriptKeys(keys);
        moveForward();
        EXPECT_TRUE(scriptFinished());
    }
};

// Codes 8, 9 and 10 all hold the player at 1.6 in the same row.
TEST_F(LockedDoorTest, EveryLockedKindStopsThePlayerAndOpensTheMenu) {
    for (std::int32_t code : {8, 9, 10}) {
        SCOPED_TRACE(code);
        faceDoor(code);
        shownFrames().clear();
        reachDoor({"0"});
        EXPECT_EQ(framesShowing(doorMenuTitle), 1);
        EXPECT_EQ(player.y, 2);
        EXPECT_NEAR(player.cellOffset, 1.6f, 1e-5);
        // Every further forward key opens the menu again.
        scriptKeys({"X", "0"});
        moveForward();
        // The menu was drawn once before; this key adds two more frames, one for each scripted key
        // read.
        EXPECT_EQ(framesShowing(doorMenuTitle), 3);
        EXPECT_NEAR(player.cellOffset, 1.6f, 1e-5);

        // Backward: the seventh key, at 0.4.
        openMap(5, 5);
        setWall(2, 2, Facing::south, code);
        placePlayer(2, 2, Facing::north, 1.0f);
        // Backward from 1.0, six keys reach 0.4, so the seventh meets the door on the south side.
        pressBackward(6);
        scriptKeys({"0"});
        shownFrames().clear();
        moveBackward();
        EXPECT_EQ(framesShowing(doorMenuTitle), 1);
        EXPECT_NEAR(player.cellOffset, 0.4f, 1e-5);
        EXPECT_EQ(player.y, 2);
    }
}

// Only the last frame is searched, and "0" closes the menu at once, so that frame is the menu
// itself.
TEST_F(LockedDoorTest, TheMenuShowsItsChoices) {
    faceDoor(8);
    reachDoor({"0"});
    const std::string& text = shownFrames().back().text;
    for (const char* line : {"(1) Examine the door", "(2) Force the door", "(3) Use a key",
                             "(4) Break an enchantment", "(0) Leave it"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// "1" examines. The finding is drawn twice, before and after "X". The menu is drawn twice, first
// and after the finding, and "0" then leaves it.
TEST_F(LockedDoorTest, ExaminingTellsTheKindOnlyToTheWise) {
    struct Case {
        std::int32_t code;
        std::int32_t wisdom;
        const char* finding;
    };
    // 4d6 lies from 4 to 24: wisdom 30 always sees, 0 never.
    const Case cases[] = {
        {8, 30, "The door appears to need a key."},
        {9, 30, "The door appears to be bolted."},
        {10, 30, "The door appears to be enchanted."},
        {8, 0, "You can't discern what bars the door."},
        {10, 0, "You can't discern what bars the door."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        faceDoor(c.code);
        player.wisdom = c.wisdom;
        shownFrames().clear();
        recordedPauses().clear();
        // The finding stays up until SPACE, whatever else is pressed.
        reachDoor({"1", "X", "SPACE", "0"});
        EXPECT_EQ(framesShowing("Examining..."), 1);
        EXPECT_EQ(recordedPauses(), std::vector<std::int32_t>{4000});
        EXPECT_EQ(framesShowing(c.finding), 2);
        EXPECT_EQ(framesShowing(doorMenuTitle), 2);
        EXPECT_EQ(player.y, 2);
    }
}

// Strength 50 is above 7d6's top of 42 and 0 is below its bottom of 7, so only the bolted door (9)
// with strength 50 opens. Every case loses 1 to 4 of its 20 hit points; a shut door needs "0"
// afterwards to leave the menu.
TEST_F(LockedDoorTest, ForcingOpensOnlyABoltedDoorAndAlwaysHurts) {
    struct Case {
        std::int32_t code;
        std::int32_t strength;
        bool opens;
    };
    // 7d6 lies from 7 to 42.
    const Case cases[] = {{9, 50, true}, {9, 0, false}, {8, 50, false}, {10, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " strength " << c.strength);
        faceDoor(c.code);
        player.strength = c.strength;
        player.hitPoints = 20;
        shownFrames().clear();
        if (c.opens) {
            reachDoor({"2", "SPACE", "SPACE"});
            EXPECT_EQ(framesShowing("The door opens!"), 1);
            EXPECT_EQ(player.y, 1);
            EXPECT_FLOAT_EQ(player.cellOffset, 0.0f);
        } else {
            reachDoor({"2", "SPACE", "SPACE", "0"});
            EXPECT_EQ(framesShowing("The door remains shut."), 1);
            EXPECT_EQ(player.y, 2);
        }
        EXPECT_EQ(framesShowing("Wham!"), 1);
        EXPECT_GE(player.hitPoints, 16);
        EXPECT_LE(player.hitPoints, 19);
    }
}

// From 0 hit points, the blow takes the player below zero, and the menu ends after the first
// SPACE. Equal counts of "The door" and the menu title mean no opens or remains-shut message was
// drawn.
TEST_F(LockedDoorTest, ForcingBelowZeroHitPointsEndsTheMenuAtTheDoor) {
    for (std::int32_t code : {8, 9}) {
        faceDoor(code);
        player.strength = 50;
        player.hitPoints = 0;
        shownFrames().clear();
        reachDoor({"2", "SPACE"});
        EXPECT_LT(player.hitPoints, 0);
        EXPECT_EQ(player.y, 2);
        EXPECT_NEAR(player.cellOffset, 1.6f, 1e-5);
        EXPECT_EQ(framesShowing("The door"), framesShowing(doorMenuTitle)) << "no other message";
    }
}

// One of two keys is used on every kind of door, but only code 8 lets the player through.
TEST_F(LockedDoorTest, AKeyOpensOnlyADoorThatNeedsOneAndIsSpentAnyway) {
    struct Case {
        std::int32_t code;
        bool opens;
    };
    for (const Case& c : {Case{8, true}, Case{9, false}, Case{10, false}}) {
        SCOPED_TRACE(c.code);
        faceDoor(c.code);
        player.keys = 2;
        if (c.opens) {
            reachDoor({"3", "SPACE"});
            EXPECT_EQ(player.y, 1);
        } else {
            reachDoor({"3", "SPACE", "0"});
            EXPECT_EQ(player.y, 2);
        }
        EXPECT_EQ(player.keys, 1);
    }

    // With no keys, the attempt only shows a message. It costs neither a key nor hit points, and
    // the player stays put.
    faceDoor(8);
    player.keys = 0;
    player.hitPoints = 20;
    shownFrames().clear();
    reachDoor({"3", "SPACE", "0"});
    EXPECT_EQ(framesShowing("You have none."), 1);
    EXPECT_EQ(player.keys, 0);
    EXPECT_EQ(player.hitPoints, 20);
    EXPECT_EQ(player.y, 2);
}

// Intelligence 50 breaks an enchantment (10) and 0 does not. A key-door (8) stays shut either way,
// and every attempt waits 4000 once.
TEST_F(LockedDoorTest, ConcentratingBreaksOnlyAnEnchantment) {
    struct Case {
        std::int32_t code;
        std::int32_t intelligence;
        bool opens;
    };
    for (const Case& c : {Case{10, 50, true}, Case{10, 0, false}, Case{8, 50, false}}) {
        SCOPED_TRACE(testing::Message() << c.code << " intelligence " << c.intelligence);
        faceDoor(c.code);
        player.intelligence = c.intelligence;
        recordedPauses().clear();
        if (c.opens) {
            reachDoor({"4", "SPACE"});
            EXPECT_EQ(player.y, 1);
        } else {
            reachDoor({"4", "SPACE", "0"});
            EXPECT_EQ(player.y, 2);
        }
        EXPECT_EQ(recordedPauses(), std::vector<std::int32_t>{4000});
    }
}

// "ESC" leaves the inventory and "0" the menu it returns to, so the menu is drawn twice and the
// USE page once.
TEST_F(LockedDoorTest, UsingAnItemShowsTheMenuAgain) {
    faceDoor(8);
    shownFrames().clear();
    // "U" opens the inventory pages; leaving them shows the menu again.
    reachDoor({"U", "ESC", "0"});
    EXPECT_EQ(framesShowing(doorMenuTitle), 2);
    EXPECT_EQ(framesShowing("USE"), 1);
}

// A key opens the door, and the opening is recorded as one entry.
TEST_F(LockedDoorTest, AnOpenedDoorIsRememberedFromItsCellAndSideOnly) {
    faceDoor(8);
    player.keys = 1;
    reachDoor({"3", "SPACE"});
    ASSERT_EQ(player.y, 1);
    EXPECT_EQ(player.openedDoorCount, 1);

    // Through it again the same way: it opens at once, with its message.
    placePlayer(2, 2, Facing::north, 1.0f);
    shownFrames().clear();
    reachDoor({"SPACE"});
    EXPECT_EQ(player.y, 1);
    EXPECT_EQ(framesShowing(doorMenuTitle), 0);
    EXPECT_EQ(framesShowing("The door opens!"), 1);

    // Backing through it while facing south travels north as well.
    placePlayer(2, 2, Facing::south, 1.0f);
    pressBackward(6);
    scriptKeys({"SPACE"});
    moveBackward();
    EXPECT_EQ(player.y, 1);
    EXPECT_FLOAT_EQ(player.cellOffset, 1.9f);

    // From the other side it is shut.
    placePlayer(2, 1, Facing::south, 1.0f);
    shownFrames().clear();
    reachDoor({"0"});
    EXPECT_EQ(framesShowing(doorMenuTitle), 1);
    EXPECT_EQ(player.y, 1);

    // Twenty doors opened since push it out of the memory.
    for (int i = 0; i < 20; ++i) {
        player.x = i % 5;
        player.y = 4;
        player.lastMoveForward = true;
        rememberOpenedDoor();
    }
    placePlayer(2, 2, Facing::north, 1.0f);
    shownFrames().clear();
    reachDoor({"0"});
    EXPECT_EQ(framesShowing(doorMenuTitle), 1);
    EXPECT_EQ(player.y, 2);
}

} // namespace
