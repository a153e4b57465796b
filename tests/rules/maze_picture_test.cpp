// The record the game loop compares to keep an unchanged maze picture: any
// change to what the picture is drawn from must show in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "items/object_buffer.h"
#include "shell/settings.h"
#include "world/maze_picture.h"
#include "world/player_record.h"

namespace {

// The fixture sets the globals the picture is read from to fixed values, so each case starts from
// the same record and no changed setting leaks into another test.
class MazePictureTest : public testing::Test {
  protected:
    void SetUp() override {
        // The three settings are saved in the order display mode, width, height before being
        // overwritten, and TearDown restores them in that same order.
        savedSettings = {displayMode, windowWidth, windowHeight};
        displayMode = 0;
        windowWidth = 1024;
        windowHeight = 768;
        // Every object slot is reset to a default record, so a change to the last slot is the only
        // difference that case makes.
        std::fill(std::begin(objectBuffer), std::end(objectBuffer), ObjectRecord{});
        player.messageLine = " ";
        player.name = "Walker";
    }
    void TearDown() override {
        displayMode = savedSettings[0];
        windowWidth = savedSettings[1];
        windowHeight = savedSettings[2];
    }
    std::array<std::int32_t, 3> savedSettings{};
};

// Each case changes one input and expects the record to differ. The first and last player fields
// and the last object slot are included to show that the record reaches both ends of each source.
TEST_F(MazePictureTest, EveryChangeToWhatThePictureShowsChangesTheRecord) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"the first field", [] { player.teleportMark = 3; }},
        {"the position", [] { player.x += 1; }},
        {"the facing", [] { player.facing = 2; }},
        {"the offset in the cell", [] { player.cellOffset = 1.1f; }},
        {"a wall of the view", [] { player.frontWall = 7; }},
        {"the minute", [] { player.minute += 1; }},
        {"the daylight phase", [] { player.daylightPhase = 2; }},
        {"the info page", [] { player.infoPage = 4; }},
        {"the mini-map", [] { player.miniMapShown = true; }},
        {"the debug panel", [] { player.debugPanelShown = true; }},
        {"the screen mode", [] { player.screenMode = 3; }},
        {"the torches", [] { player.torches = 9; }},
        {"the hit points", [] { player.hitPoints -= 1; }},
        {"an active spell", [] { player.invulnerabilities[8] = 1; }},
        {"the last field", [] { player.cryptStoryTold = true; }},
        {"the message line", [] { player.messageLine = "There is something here."; }},
        {"the name", [] { player.name = "Walkes"; }},
        {"the last object", [] { objectBuffer[objectBufferSize - 1].extra = 2; }},
        {"the display style", [] { displayMode = 2; }},
        {"the window's width", [] { windowWidth = 1280; }},
        {"the window's height", [] { windowHeight = 1024; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerRecord savedPlayer = player;
        const MazePicture before = currentMazePicture();
        // Two reads with nothing changed must compare equal, or the inequality check below would
        // prove nothing.
        EXPECT_EQ(before, currentMazePicture());
        c.change();
        EXPECT_NE(before, currentMazePicture());
        // Copying the player back and rerunning SetUp undoes both player and settings changes, so
        // every case is measured from the same starting record.
        player = savedPlayer;
        SetUp();
    }
}

TEST_F(MazePictureTest, TheSameTextsInNewStringsLeaveTheRecordAlone) {
    // Long enough to live outside the string: the new copy's buffer moves.
    player.messageLine = "There are several things here, and more besides.";
    const MazePicture before = currentMazePicture();
    // Copying through c_str makes a new string with the same text, so a record that depended on
    // where the text is stored would differ here.
    player.messageLine = std::string(player.messageLine.c_str());
    player.name = std::string(player.name.c_str());
    EXPECT_EQ(before, currentMazePicture());
}

} // namespace
