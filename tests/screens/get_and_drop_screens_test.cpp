/*
 * Tests for the pick-up, drop, amount, message box, object list and position report screens, each
 * driven by scripted keys. Every frame the screens present is copied into a static list of Shown
 * records. The tests then read the lower rows, the top rows or the screen mode of chosen frames.
 * The fixture hands that list and captureFrame to setUpEmptyHandedKeeping. lay appends floor rows
 * to objectBuffer behind player.objectCount, so each test builds exactly the buffer it needs
 * before it calls a screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "encounters/encounter_group.h"
#include "encounters/monster_tables.h"
#include "items/get_and_drop.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/position_report_screens.h"
#include "items/weapon_tables.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"

namespace {

// Rows 0 to 9 of the lower text area, rows 0 to 7 of the screen's top text
// (as the window shows them, from column 1) and the screen mode of every
// frame; leftOfTheGrid counts the top texts that start left of column 1.
struct Shown {
    std::vector<std::string> lower;
    std::vector<std::string> top;
    // Taken from player.screenMode when the frame is presented, so a test can compare the mode
    // during a screen with the mode after it returns.
    std::int32_t screenMode;
    int leftOfTheGrid;
};

// A function-local static keeps one list across every frame and every test; the tests clear it
// themselves before each sequence they count.
std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

// Rows are trimmed before they are stored, so comparisons ignore trailing blanks; the ten lower
// and eight top rows are read whether or not anything was written to them.
void captureFrame() {
    Shown frame{{}, {}, player.screenMode, 0};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.lower.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    for (std::int32_t row = 0; row < 8; ++row) {
        frame.top.push_back(trimmed(screenRowText(TextArea::screenTop, row)));
    }
    // Counted from screenRecord rather than the rendered rows, because text starting left of
    // column 1 would not show up in the rows read above.
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == TextArea::screenTop && entry.column < 1) {
            ++frame.leftOfTheGrid;
        }
    }
    shown().push_back(frame);
}

class GetAndDropScreens : public maze_walk::MazeWalkTest {
  protected:
    // The fixture's setup receives the capture list and hook, so frames start being recorded
    // before the test body runs.
    void SetUp() override { setUpEmptyHandedKeeping(shown(), captureFrame); }

    // A row lying at (x, y) of a map, appended after the rows in use.
    static std::int32_t lay(std::int32_t type, std::int32_t kind, std::int32_t extra,
                            std::int32_t x = 2, std::int32_t y = 2, std::int32_t map = 0) {
        // Post-increment: the new row takes the old count as its index and the count grows by one,
        // so objectCount must stay below objectBufferSize. The default square (2, 2) on map 0 is
        // the one the pick-up tests treat as here; rows laid at (3, 2) or on map 1 are never
        // offered.
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::onFloor, x, y, map, extra};
        return row;
    }
};

TEST_F(GetAndDropScreens, PickUpOffersWhatLiesHereInBufferOrder) {
    // Keys Y, Q, Y, N take the food (1 + 5 packets = 6, row gone), repeat the breastplate frame on
    // Q, take it, then leave the potion. That gives four frames.
    const std::int32_t food = lay(ObjectType::foodPacket, 0, 5);
    const std::int32_t elsewhere = lay(ObjectType::gold, 0, 40, 3, 2, 0);
    const std::int32_t otherMap = lay(ObjectType::potion, 2, 0, 2, 2, 1);
    const std::int32_t breastplate = lay(ObjectType::armour, 1, 12);
    const std::int32_t potion = lay(ObjectType::potion, 2, 0);
    // A row past the count is never offered, whatever it holds.
    objectBuffer[player.objectCount] = {ObjectType::gold, 0, ObjectLocation::onFloor, 2, 2, 0, 9};
    player.foodPackets = 1;

    scriptKeys({"Y", "Q", "Y", "N"});
    pickUpObjectsHere();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 4u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[1]), "GET?");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[4]), "5 Food Packet(s)");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[7]), "Yes, No or ESC.");
    EXPECT_EQ(fromFirstWord(shown()[1].lower[4]), "Padded Breastplate");
    EXPECT_EQ(fromFirstWord(shown()[2].lower[4]), "Padded Breastplate"); // "Q" shows it again
    EXPECT_EQ(fromFirstWord(shown()[3].lower[4]), "Potion");

    EXPECT_EQ(player.foodPackets, 6);
    EXPECT_EQ(objectBuffer[food].location, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[breastplate].location, ObjectLocation::carried);
    EXPECT_EQ(objectBuffer[potion].location, ObjectLocation::onFloor);
    EXPECT_EQ(objectBuffer[elsewhere].location, ObjectLocation::onFloor);
    EXPECT_EQ(objectBuffer[otherMap].location, ObjectLocation::onFloor);
    EXPECT_EQ(player.goldCoins, 0);
}

// N passes the weapon and ESC on the copper ends the screen, so the quest item is never shown and
// only two frames are presented.
TEST_F(GetAndDropScreens, EscLeavesTheRestOnTheFloor) {
    const std::int32_t first = lay(ObjectType::weapon, 4, 12);
    const std::int32_t second = lay(ObjectType::copper, 0, 30);
    const std::int32_t third = lay(ObjectType::questItem, 4, 0);
    scriptKeys({"N", "ESC"});
    pickUpObjectsHere();
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[1].lower[4]), "30 Copper");
    for (const std::int32_t row : {first, second, third}) {
        EXPECT_EQ(objectBuffer[row].location, ObjectLocation::onFloor) << row;
    }
    EXPECT_EQ(player.copperCoins, 0);
}

TEST_F(GetAndDropScreens, OneMoreObjectUntilImmobilized) {
    player.strength = 20;
    player.jewels = 276 * 16; // weight 276: "Encumbered"
    // The sword brings the weight to 281. The shield then brings up the refusal, A leaves it
    // standing, and SPACE moves on to the gold, whose Y brings the sixth frame and still leaves it
    // lying.
    const std::int32_t sword = lay(ObjectType::weapon, 4, 12);
    const std::int32_t shield = lay(ObjectType::weapon, 5, 12);
    const std::int32_t gold = lay(ObjectType::gold, 0, 100);
    scriptKeys({"Y", "Y", "A", "SPACE", "Y", "SPACE"});
    pickUpObjectsHere();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried); // 281 now
    EXPECT_EQ(objectBuffer[shield].location, ObjectLocation::onFloor);
    EXPECT_EQ(objectBuffer[gold].location, ObjectLocation::onFloor);
    EXPECT_EQ(player.goldCoins, 0);
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_EQ(fromFirstWord(shown()[2].lower[2]), "You cannot carry any more!");
    EXPECT_EQ(fromFirstWord(shown()[2].lower[6]), "(Press SPACE to continue)");
    EXPECT_EQ(fromFirstWord(shown()[3].lower[2]), "You cannot carry any more!"); // "A" keeps it
    EXPECT_EQ(fromFirstWord(shown()[4].lower[4]), "100 Gold");
}

TEST_F(GetAndDropScreens, AmountDialogKeepsSixDigitsAndEscKeepsThem) {
    const struct {
        std::vector<std::string> keys;
        std::int32_t result;
    } cases[] = {
        {{"1", "2", "ESC"}, 12},
        {{"ESC"}, 0},
        {{"1", "2", "3", "4", "5", "6", "7", "RETURN"}, 123456},
        {{"9", "BACKSPACE", "BACKSPACE", "4", "Y", "SPACE", "2", "RETURN"}, 42},
    };
    for (const auto& c : cases) {
        scriptKeys(c.keys);
        EXPECT_EQ(askItemAmount(InventoryMode::drop), c.result);
        EXPECT_TRUE(scriptFinished());
    }
    shown().clear();
    scriptKeys({"1", "2", "RETURN"});
    askItemAmount(InventoryMode::drop);
    // Three frames for three keys: the empty entry, then one after each digit. RETURN ends the
    // dialog without presenting another frame.
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "Drop how many?");
    EXPECT_EQ(shown()[0].lower[5], std::string(9, ' ') + ">_");
    EXPECT_EQ(shown()[2].lower[5], std::string(9, ' ') + ">12_");
    EXPECT_EQ(shown()[0].lower[9], std::string(9, ' ') + "Enter amount or press ESC.");

    const struct {
        std::int32_t mode;
        std::int32_t screenMode;
        const char* prompt;
    } prompts[] = {{InventoryMode::offer, ScreenMode::encounter, "Offer how many?"},
                   {InventoryMode::deposit, ScreenMode::location, "Deposit how many?"},
                   {InventoryMode::use, ScreenMode::maze, ""}};
    for (const auto& p : prompts) {
        player.screenMode = p.screenMode;
        shown().clear();
        scriptKeys({"RETURN"});
        askItemAmount(p.mode);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), p.prompt);
    }
}

TEST_F(GetAndDropScreens, DroppingGoodsAsksHowManyAndAFullBufferKeepsThem) {
    player.goldCoins = 25;
    scriptKeys({"3", "0", "RETURN"});
    // 30 typed against 25 carried drops the whole 25, so the amount is capped at what the player
    // holds; code 1009 is the gold pile.
    dropCounterPile(InventoryMode::drop, 1009);
    EXPECT_EQ(player.goldCoins, 0);
    ASSERT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[0].extra, 25);
    EXPECT_TRUE(liesHere(0));

    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::armour, 1, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    player.silverCoins = 7;
    shown().clear();
    // With every row in use the 5 silver stay carried. The third frame is the refusal, which Z
    // dismisses.
    scriptKeys({"5", "RETURN", "Z"});
    dropCounterPile(InventoryMode::drop, 1010);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(player.silverCoins, 7);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(fromFirstWord(shown()[2].lower[4]), "Nothing was dropped.");
}

TEST_F(GetAndDropScreens, APileAtItsLimitTakesOrGivesOnlyWhatFits) {
    const struct {
        std::int32_t pile;
        const char* last;
        std::int32_t goldAfter;
    } drops[] = {{INT32_MAX, "Nothing was dropped.", 1000},
                 {INT32_MAX - 400, "You keep the rest.", 600}};
    for (const auto& c : drops) {
        SCOPED_TRACE(c.last);
        player.objectCount = 0;
        player.goldCoins = 1000;
        const std::int32_t row = lay(ObjectType::gold, 0, c.pile);
        shown().clear();
        scriptKeys({"1", "0", "0", "0", "RETURN", "Z"});
        dropCounterPile(InventoryMode::drop, 1009);
        EXPECT_TRUE(scriptFinished());
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(fromFirstWord(shown().back().lower[1]), "The pile here can hold");
        EXPECT_EQ(fromFirstWord(shown().back().lower[4]), c.last);
        EXPECT_EQ(player.goldCoins, c.goldAfter);
        EXPECT_EQ(objectBuffer[row].extra, INT32_MAX);
    }

    // Taking a pile the count cannot hold leaves the rest lying here.
    player.objectCount = 0;
    player.copperCoins = 100;
    const std::int32_t pile = lay(ObjectType::copper, 0, INT32_MAX);
    shown().clear();
    scriptKeys({"Y", "SPACE"});
    pickUpObjectsHere();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[1].lower[2]), "You cannot carry any more!");
    EXPECT_EQ(player.copperCoins, INT32_MAX);
    EXPECT_EQ(objectBuffer[pile].extra, 100);
    EXPECT_EQ(objectBuffer[pile].location, ObjectLocation::onFloor);
}

// In an encounter the item screens stand over its frame, every way they
// reach it: the header naming the monsters is above each of them.
TEST_F(GetAndDropScreens, AnEncountersItemScreensStandUnderItsHeader) {
    // Gives monster 20 a name, plural and hit points so a group of three produces the header "You
    // encounter 3 Rats."
    monsterTable[20].name = "Rat";
    monsterTable[20].pluralName = "Rats";
    monsterTable[20].hitPoints = 5;
    setUpEncounterGroup(20, 3);
    player.screenMode = ScreenMode::encounter;
    static std::vector<bool> headed;
    // headed is static, so the capture-free lambda can reach it; each presented frame records
    // whether the header is on screen.
    setFramePresentedHook([] { headed.push_back(screenShows("You encounter 3 Rats.")); });
    const struct {
        const char* screen;
        std::vector<std::string> keys;
        void (*open)();
    } screens[] = {
        {"amount prompt", {"RETURN"}, [] { askItemAmount(InventoryMode::offer); }},
        {"message box", {"SPACE"}, [] { showMessageBox("Nothing was dropped."); }},
        {"inventory pages", {"ESC"}, [] { runInventoryPages(InventoryMode::offer); }},
    };
    for (const auto& s : screens) {
        headed.clear();
        scriptKeys(s.keys);
        s.open();
        EXPECT_TRUE(scriptFinished()) << s.screen;
        // Each screen is closed by its one scripted key, so exactly one frame is expected, and
        // that frame must carry the header.
        ASSERT_EQ(headed.size(), 1u) << s.screen;
        EXPECT_TRUE(headed[0]) << s.screen;
    }
}

TEST_F(GetAndDropScreens, MessageBoxEndsOnAnyKey) {
    // The empty entry presents a second frame without closing the box; X closes it, so any key
    // ends it despite the SPACE footer. The @ in the text starts a new line.
    scriptKeys({"", "X"});
    showMessageBox("First line@Second line");
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[1]), "First line");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "Second line");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[8]), "( Press SPACE to continue )");
}

TEST_F(GetAndDropScreens, BufferListShowsEveryLiveRowUntilSpaceOrB) {
    // The expected weapon name comes from the loaded table, so the test fails early if the file is
    // absent or row 4 is empty.
    ASSERT_TRUE(loadWeaponTableFrom(weaponFilePath));
    ASSERT_FALSE(weaponTable[4].name.empty());
    lay(ObjectType::gold, 0, 40, 3, 4, 1);
    lay(ObjectType::weapon, 4, 12, 12, 34, 2);
    objectBuffer[lay(ObjectType::potion, 2, 1)].location = ObjectLocation::carried;
    // Q is ignored, and either B or SPACE closes the list, each after two frames. During the list
    // the mode is objectList, and afterwards the mode is maze again.
    for (const char* end : {"B", "SPACE"}) {
        shown().clear();
        scriptKeys({"Q", end});
        showObjectBufferList();
        EXPECT_TRUE(scriptFinished());
        ASSERT_EQ(shown().size(), 2u);
        const std::vector<std::string>& top = shown()[0].top;
        EXPECT_EQ(top[0], "Buffer Index 3 of 100");
        EXPECT_EQ(top[2], "No  Typ Loc X  Y  L Item");
        // Columns are number, type, location, x, y, map and item name. The carried potion shows
        // location 10, and floor rows show 1.
        EXPECT_EQ(top[3], "0   10  1   3  4  1 Volume item");
        EXPECT_EQ(top[4], "1   178 1   12 34 2 " + weaponTable[4].name);
        EXPECT_EQ(top[5], "2   176 10  2  2  0 " + potionTable[2].name);
        EXPECT_EQ(top[7], "(Press SPACE to continue)");
        // Nothing starts left of the grid, where a 640-pixel window ends.
        EXPECT_EQ(shown()[0].leftOfTheGrid, 0);
        EXPECT_EQ(shown()[0].screenMode, ScreenMode::objectList);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

// North is counted from the bottom row, as height - 1 - y. For example, 64 - 1 - 36 = 27, and 32 -
// 1 - 31 = 0. East is x itself. Map 0 is named the City, and other maps are named by level number.
TEST_F(GetAndDropScreens, PositionReportOnA64And32HighMap) {
    const struct {
        std::int32_t map, height, x, y;
        std::int32_t screenMode;
        const char* lines[3];
    } cases[] = {
        {0,
         64,
         35,
         36,
         ScreenMode::maze,
         {"You are 27 squares North", "and 35 squares East from the SouthWest",
          "corner of the City."}},
        {2,
         32,
         0,
         31,
         ScreenMode::encounter,
         {"You are 0 squares North", "and 0 squares East from the SouthWest",
          "corner of level 2."}},
    };
    for (const auto& c : cases) {
        openMap(c.height, c.height);
        player.mapNumber = c.map;
        placePlayer(c.x, c.y, Facing::north, 1.0f);
        player.screenMode = c.screenMode;
        shown().clear();
        // The empty entry redraws once and left ends the report, so two frames are presented
        // whatever the screen mode.
        scriptKeys({"", "left"});
        showPositionReport();
        EXPECT_TRUE(scriptFinished());
        ASSERT_EQ(shown().size(), 2u);
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(fromFirstWord(shown()[0].lower[3 + line]), c.lines[line]) << c.map;
        }
        EXPECT_EQ(fromFirstWord(shown()[0].lower[8]), "<<< Press any key to continue >>>");
    }
}

} // namespace
