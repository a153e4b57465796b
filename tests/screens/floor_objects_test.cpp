// The Dungeon's floor finds driven by scripted keys: each told and laid
// down once per run, the note by the player's name and sex, the get dialog,
// a full object buffer, and a later character or a load in the same run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "guilds/floor_objects.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/player_reset.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();

class FloorObjects : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        player.strength = 18;
        player.name = "Brannoc";
        setFramePresentedHook(captureLowerRows);
    }

    static void standOn(std::int32_t code, const std::vector<std::string>& keys) {
        frames.clear();
        player.locationCode = code;
        scriptKeys(keys);
        revealSpecialObject();
        EXPECT_TRUE(scriptFinished());
    }

    // The rows lying on or carried from the player's square.
    static std::int32_t rowsOf(std::int32_t type, std::int32_t kind, std::int32_t location) {
        std::int32_t count = 0;
        for (std::int32_t row = 0; row < player.objectCount; ++row) {
            const ObjectRecord& o = objectBuffer[row];
            count += o.type == type && o.tableIndex == kind && o.location == location;
        }
        return count;
    }
};

TEST_F(FloorObjects, EachFindIsToldLaidDownAndOfferedOnce) {
    const struct {
        std::int32_t code;
        std::int32_t flag;
        std::int32_t type;
        std::int32_t kind;
        std::string firstLine; // row 1 or 2 of the find
        std::string offered;   // "" for a weapon: its name from the weapon file
    } cases[] = {
        {174, 0, ObjectType::weapon, marbleSwordWeapon, "A sword protrudes from a slab", ""},
        {175, 1, ObjectType::weapon, katanaWeapon, "A katana in a ribbed black lacquered", ""},
        {182, 8, ObjectType::questItem, QuestItem::amethystRod, "A blue-violet quartz rod lies",
         "Amethyst Rod"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        standOn(c.code, {"X", "SPACE", "Y"});
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_TRUE(words(frames[0][1]) == c.firstLine || words(frames[0][2]) == c.firstLine);
        EXPECT_TRUE(frameShows(frames[0], "<<< Press SPACE to continue >>>"));
        EXPECT_EQ(frames[1], frames[0]); // "X" keeps the find on screen
        EXPECT_EQ(words(frames[2][1]), "GET?");
        const std::string offered =
            c.offered.empty() ? getObjectName(player.objectCount - 1) : c.offered;
        EXPECT_EQ(words(frames[2][4]), offered);
        EXPECT_TRUE(player.floorObjectTaken[c.flag]);
        EXPECT_EQ(rowsOf(c.type, c.kind, ObjectLocation::carried), 1);

        // Standing there, or coming back, tells nothing and lays nothing.
        standOn(c.code, {});
        EXPECT_TRUE(frames.empty());
        EXPECT_EQ(rowsOf(c.type, c.kind, ObjectLocation::carried), 1);
        EXPECT_EQ(rowsOf(c.type, c.kind, ObjectLocation::onFloor), 0);
    }
    // Other squares hide nothing.
    standOn(176, {});
    standOn(0, {});
    EXPECT_TRUE(frames.empty());
}

TEST_F(FloorObjects, ADeclinedSwordStaysOnTheFloorAndIsNotToldAgain) {
    standOn(174, {"SPACE", "N"});
    EXPECT_TRUE(player.floorObjectTaken[0]);
    const std::int32_t sword = player.objectCount - 1;
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::onFloor);
    EXPECT_EQ(objectBuffer[sword].x, 2);
    EXPECT_EQ(objectBuffer[sword].y, 2);
    EXPECT_EQ(objectBuffer[sword].mapNumber, 1);
    standOn(174, {});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(player.objectCount, sword + 1);
}

TEST_F(FloorObjects, TheNoteGreetsThePlayerByNameAndSex) {
    const struct {
        std::int32_t sex;
        std::string greeting;
    } cases[] = {{Sex::none, "   Congratulations my good man on"},
                 {Sex::male, "   Congratulations my good man on"},
                 {Sex::female, "   Congratulations my good woman on"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        player.sex = c.sex;
        player.floorObjectTaken[9] = false;
        standOn(183, {"A", "SPACE", "Y"});
        ASSERT_EQ(frames.size(), 3u);
        const CapturedFrame& note = frames[0];
        EXPECT_EQ(words(note[1]), "A note reads:");
        EXPECT_EQ(trimmed(note[2]), "Brannoc,");
        EXPECT_EQ(trimmed(note[4]), c.greeting);
        EXPECT_EQ(trimmed(note[5]), "getting this far.");
        // The signature stands 32 columns in.
        const std::string signature = trimmed(note[7]);
        EXPECT_EQ(signature.find_first_not_of(' '), 32u);
        EXPECT_EQ(words(note[7]), "A friend");
        EXPECT_EQ(words(note[9]), "<<< Press SPACE to continue >>>");
        EXPECT_EQ(words(frames[2][4]), "Map Stone");
        EXPECT_TRUE(player.floorObjectTaken[9]);
    }
    EXPECT_EQ(rowsOf(ObjectType::questItem, QuestItem::mapStone, ObjectLocation::carried), 3);
}

TEST_F(FloorObjects, AFullBufferKeepsTheFindForALaterStep) {
    player.objectCount = objectBufferSize;
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::torch, 0, ObjectLocation::carried, 0, 0, 0, 0};
    }
    standOn(175, {"SPACE", "SPACE"});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(words(frames[0][1]), "A katana in a ribbed black lacquered");
    EXPECT_EQ(words(frames[1][2]), "Thy pack is too full to take it.");
    EXPECT_FALSE(player.floorObjectTaken[1]);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    EXPECT_EQ(rowsOf(ObjectType::weapon, katanaWeapon, ObjectLocation::onFloor), 0);

    // Standing on, it is not told again; off the square and back with room,
    // the katana is found.
    standOn(175, {});
    EXPECT_TRUE(frames.empty());
    standOn(0, {});
    objectBuffer[5].location = ObjectLocation::gone;
    standOn(175, {"SPACE", "Y"});
    EXPECT_TRUE(player.floorObjectTaken[1]);
    EXPECT_EQ(rowsOf(ObjectType::weapon, katanaWeapon, ObjectLocation::carried), 1);
}

// The finds stay taken for the run: neither a new character nor a load
// (which starts from a new character's record) lays them down again.
TEST_F(FloorObjects, ALaterCharacterInTheSameRunFindsNothing) {
    standOn(174, {"SPACE", "Y"});
    resetPlayer();
    emptyHanded();
    player.scenario = Scenario::dungeon;
    player.mapNumber = 1;
    player.x = 2;
    player.y = 2;
    EXPECT_TRUE(player.floorObjectTaken[0]);
    standOn(174, {});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(player.objectCount, 0);
}

} // namespace

namespace {

// The game loop looks for a find on every pass in the Dungeon, and only
// there.
TEST_F(FloorObjects, TheGameLoopRevealsAFindOnceInTheDungeonOnly) {
    mapCells[cellIndex(2, 2)].locationCode = 174;
    setFixedFrameTimeForTests(std::chrono::microseconds(1));
    player.scenario = Scenario::city;
    scriptKeys({"", "", "ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_FALSE(player.floorObjectTaken[0]);

    player.scenario = Scenario::dungeon;
    frames.clear();
    scriptKeys({"SPACE", "Y", "", "", "ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(player.floorObjectTaken[0]);
    EXPECT_EQ(rowsOf(ObjectType::weapon, marbleSwordWeapon, ObjectLocation::carried), 1);
    int finds = 0;
    for (const CapturedFrame& frame : frames) {
        finds += frameShows(frame, "A sword protrudes from a slab");
    }
    EXPECT_EQ(finds, 1);
}

} // namespace
