// A quest object left on the floor in play, with the object buffer nearly
// full: a slain king's half declined at his lair is still there after a drop
// compacts the buffer, and a seller counts it against the room.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "encounters/encounter_tables.h"
#include "encounters/encounters.h"
#include "game/game_loop.h"
#include "items/get_and_drop.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/place_kit.h"
#include "support/maze_walk_fixture.h"
#include "world/game_types.h"
#include "world/player_record.h"

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;

namespace {

void noEncounter(std::int32_t, std::int32_t) {}

class QuestObjectsOnFloor : public MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        setFixedFrameTimeForTests(std::chrono::microseconds(1));
        minuteTimer = GameDuration::zero();
        setEncounterRunnerForTests(noEncounter, nullptr);
        emptyHanded();
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        player.strength = 18;
    }

    // Row 0 the worn robe, the rest potions lying on another square.
    static void fillBuffer(std::int32_t rows) {
        objectBuffer[0] = {
            ObjectType::clothing, cheapRobeKind, ObjectLocation::carried, 0, 0, 0, 12};
        player.clothing[0] = 0;
        for (std::int32_t row = 1; row < rows; ++row) {
            objectBuffer[row] = {ObjectType::potion, 1, ObjectLocation::onFloor, 4, 4, 1, 0};
        }
        player.objectCount = rows;
    }

    static std::vector<std::int32_t> rowsOf(std::int32_t kind, std::int32_t location) {
        std::vector<std::int32_t> rows;
        for (std::int32_t row = 0; row < player.objectCount; ++row) {
            const ObjectRecord& o = objectBuffer[row];
            if (o.type == ObjectType::questItem && o.tableIndex == kind && o.location == location) {
                rows.push_back(row);
            }
        }
        return rows;
    }
};

// The goblin king's half waits at his lair; offered there and declined, then
// one food packet dropped: the drop compacts the buffer, and the half still
// lies on the lair for "G" to take.
TEST_F(QuestObjectsOnFloor, AHalfDeclinedAtTheLairOutlivesTheNextDrop) {
    mapCells[cellIndex(2, 2)].locationCode = goblinLairCode;
    player.goblinKingSlain = true;
    player.goblinLairKeeps = QuestItem::goblinRingHalf + 1;
    player.foodPackets = 3;
    fillBuffer(97);

    scriptKeys({"N", "D", "1", "1", "RETURN", "ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_GE(framesShowing("Goblin Ring Half"), 1);
    EXPECT_EQ(player.goblinLairKeeps, 0);
    EXPECT_EQ(player.foodPackets, 2);
    const std::vector<std::int32_t> onFloor =
        rowsOf(QuestItem::goblinRingHalf, ObjectLocation::onFloor);
    ASSERT_EQ(onFloor.size(), 1u);
    EXPECT_TRUE(liesHere(onFloor[0]));
    EXPECT_LT(player.objectCount, 10); // the drop did compact
    EXPECT_EQ(player.clothing[0], 0);

    // Back on the lair later: "G", and the half is taken.
    scriptKeys({"G", "Y", "N", "ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(rowsOf(QuestItem::goblinRingHalf, ObjectLocation::carried).size(), 1u);
    EXPECT_TRUE(rowsOf(QuestItem::goblinRingHalf, ObjectLocation::onFloor).empty());
}

// A shop asks before it takes the money: the rows kept on the floor leave
// no room once carried rows fill the rest.
TEST_F(QuestObjectsOnFloor, ASellerCountsTheKeptRowsAgainstTheRoom) {
    fillBuffer(1);
    for (std::int32_t row = 1; row < 98; ++row) {
        objectBuffer[row] = {ObjectType::armour, 0, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = 98;
    addQuestItemOnFloor(QuestItem::staffPiece);
    EXPECT_TRUE(hasRoomForObjects(1));
    EXPECT_FALSE(hasRoomForObjects(2));
}

} // namespace
