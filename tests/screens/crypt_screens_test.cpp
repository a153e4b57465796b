// The crypt driven by scripted keys: the story told once with the player's
// name, the staff piece given once, kept back when nothing more fits, and
// every visit ending outside at (14, 28).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/crypt_rules.h"
#include "guilds/guilds.h"
#include "items/object_buffer.h"
#include "support/maze_walk_fixture.h"
#include "support/place_screen_fixture.h"
#include "world/automap.h"

namespace {

using maze_walk::framesShowing;
using maze_walk::shownFrames;

const std::string opening = "the ghostly figure of King Halvik";
const std::string noMore = "I can tell you no more";
const std::string firstPage = "Long ago, on a distant soil,";
const std::string lastPage = "Seek this knowledge!";

class CryptVisit : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        player.scenario = Scenario::dungeon;
        player.mapNumber = 3;
        player.name = "Ardeth";
        openMap(64, 64);
        placePlayer(13, 27, Facing::west, 0.4f);
        player.previousX = 14;
    }

    static void visit(std::int32_t spaces) {
        shownFrames().clear();
        visitPlace(runCrypt, std::vector<std::string>(static_cast<std::size_t>(spaces), "SPACE"));
        EXPECT_EQ(player.x, 14);
        EXPECT_EQ(player.y, 28);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.facing, Facing::west);
    }

    static std::int32_t staffPiecesCarried() {
        std::int32_t count = 0;
        for (std::int32_t row = 0; row < player.objectCount; ++row) {
            const ObjectRecord& o = objectBuffer[row];
            count += o.type == ObjectType::questItem && o.tableIndex == staffPieceKind &&
                     o.location == ObjectLocation::carried;
        }
        return count;
    }
};

TEST_F(CryptVisit, TheStoryIsToldOnceAndThePieceGivenOnce) {
    // The opening page, then eleven story pages, each until "SPACE"; other
    // keys keep the page.
    shownFrames().clear();
    std::vector<std::string> keys = {"A", "SPACE"};
    keys.insert(keys.end(), 11, "SPACE");
    scriptKeys(keys);
    runCrypt();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(framesShowing(opening), 2);
    EXPECT_EQ(framesShowing(firstPage), 1);
    EXPECT_EQ(framesShowing("Ardeth."), 1);
    EXPECT_EQ(framesShowing(lastPage), 1);
    EXPECT_EQ(framesShowing(noMore), 0);
    EXPECT_EQ(framesShowing("( Press SPACE to continue )"), 13);
    EXPECT_TRUE(player.cryptStoryTold);
    EXPECT_EQ(staffPiecesCarried(), 1);
    EXPECT_EQ(player.x, 14);
    EXPECT_EQ(player.y, 28);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    for (const auto& cell : {std::pair{13, 26}, {14, 26}, {13, 27}, {14, 27}}) {
        EXPECT_TRUE(isCellSeen(3, cell.first, cell.second));
    }

    // A second visit: the opening and "no more", nothing given.
    visit(2);
    EXPECT_EQ(framesShowing(opening), 1);
    EXPECT_EQ(framesShowing(noMore), 1);
    EXPECT_EQ(framesShowing(firstPage), 0);
    EXPECT_EQ(staffPiecesCarried(), 1);
    EXPECT_EQ(player.objectCount, 1);
}

TEST_F(CryptVisit, ACarriedPieceHearsTheStoryButGetsNoSecond) {
    objectBuffer[0] = {ObjectType::questItem, staffPieceKind, ObjectLocation::carried, 0, 0, 0, 0};
    player.objectCount = 1;
    visit(12);
    EXPECT_EQ(framesShowing(lastPage), 1);
    EXPECT_EQ(player.objectCount, 1);
    EXPECT_EQ(staffPiecesCarried(), 1);
}

TEST_F(CryptVisit, TheStoryIsToldAgainOnceTheFlagIsClearedAsANewRunLoadsIt) {
    visit(12);
    player.cryptStoryTold = false;
    // The piece was given away meanwhile.
    setObjectLocation(0, ObjectLocation::gone);
    visit(12);
    EXPECT_EQ(framesShowing(firstPage), 1);
    EXPECT_EQ(staffPiecesCarried(), 1);
}

TEST_F(CryptVisit, WithNoRoomThePieceWaitsForALaterVisit) {
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::weapon, 1, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    // The story, then the message that nothing more can be carried.
    visit(13);
    EXPECT_EQ(framesShowing("but you can carry nothing more."), 1);
    EXPECT_EQ(staffPiecesCarried(), 0);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    EXPECT_FALSE(player.cryptStoryTold);

    // With a hand free the ghost tells it again and gives the piece.
    setObjectLocation(99, ObjectLocation::gone);
    visit(12);
    EXPECT_EQ(framesShowing(firstPage), 1);
    EXPECT_EQ(staffPiecesCarried(), 1);
    EXPECT_TRUE(player.cryptStoryTold);
}

} // namespace
