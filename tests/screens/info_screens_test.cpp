// The eight information pages under the maze view, read back from the
// screen record: every text with the column and row it was drawn at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/info_screens.h"
#include "game/new_character.h"
#include "items/object_buffer.h"
#include "shell/screen_record.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/test_window.h"
#include "world/map_data.h"
#include "world/player_record.h"

namespace {

// "column,row text" of every text of the lower area, sorted by row and
// column, so a page compares as one list.
std::vector<std::string> lowerTexts() {
    // Takes only the lower area's entries; the stable sort keeps texts drawn at the same place in
    // draw order, and each comes out as, say, "7,2 5".
    std::vector<const ScreenTextEntry*> entries;
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == TextArea::lower) {
            entries.push_back(&entry);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](auto* a, auto* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    std::vector<std::string> texts;
    for (const ScreenTextEntry* entry : entries) {
        texts.push_back(std::to_string(entry->column) + "," + std::to_string(entry->row) + " " +
                        entry->text);
    }
    return texts;
}

// The column that centres a text on the 40 columns.
std::string centred(std::int32_t row, const std::string& text) {
    // Integer division rounds down: "Apparel" has 7 letters, (40 - 7) / 2 + 1 = 17, giving "17,1
    // Apparel".
    const std::int32_t column = (40 - static_cast<std::int32_t>(text.size())) / 2 + 1;
    return std::to_string(column) + "," + std::to_string(row) + " " + text;
}

class InfoScreens : public testing::Test {
  protected:
    // City map 0, no location code, and a strength of 12 and stamina of 10, which the condition
    // words on page one are measured against.
    void SetUp() override {
        useTestWindow(0);
        resetPlayer();
        player.screenMode = ScreenMode::maze;
        player.scenario = Scenario::city;
        player.mapNumber = 0;
        player.mapWidth = 64;
        player.mapHeight = 64;
        player.locationCode = 0;
        player.strength = 12;
        player.stamina = 10;
        setNormalTextColour();
    }

    // locationMessages is global and some tests write into it, so it is blanked after each test.
    void TearDown() override {
        player.screenMode = ScreenMode::maze;
        std::fill(std::begin(locationMessages), std::end(locationMessages), std::string());
    }

    static std::vector<std::string> pageTexts(std::int32_t page) {
        // Draws one frame of the chosen page and reads back only the lower area of that frame's
        // record.
        player.infoPage = page;
        beginFrame();
        drawInfoScreen();
        presentFrame();
        return lowerTexts();
    }

    // Adds a carried object row and returns it.
    static std::int32_t carry(std::int32_t type, std::int32_t tableIndex) {
        // Appends at objectCount and returns the row, so a slot can point at it; the other fields
        // stay zero.
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, tableIndex, ObjectLocation::carried, 0, 0, 0, 0};
        return row;
    }
};

TEST_F(InfoScreens, PageOneShowsProvisionsAndWhereaboutsByScenario) {
    player.foodPackets = 5;
    player.torches = 12;
    player.waterFlasks = 3;
    // Labels on row 1 and the three counts on row 2 at columns 7, 20 and 33.
    const std::vector<std::string> provisions = {"2,1 Food Packets    Torches   Water Flasks",
                                                 "7,2 5", "20,2 12", "33,2 3"};
    struct Case {
        std::int32_t scenario;
        std::int32_t mapNumber;
        std::vector<std::string> whereabouts;
    };
    // Dungeon levels 1 to 4 name the level; maps 0 and 5 drop that line but keep "of the Dungeon";
    // no scenario gives no whereabouts at all.
    const Case cases[] = {
        {Scenario::city, 0, {"11,5 You are in the city", "12,6 of Duzav's Demise"}},
        {Scenario::dungeon, 1, {"12,5 You are on level 1", "14,6 of the Dungeon"}},
        {Scenario::dungeon, 2, {"12,5 You are on level 2", "14,6 of the Dungeon"}},
        {Scenario::dungeon, 3, {"12,5 You are on level 3", "14,6 of the Dungeon"}},
        {Scenario::dungeon, 4, {"12,5 You are on level 4", "14,6 of the Dungeon"}},
        {Scenario::dungeon, 0, {"14,6 of the Dungeon"}},
        {Scenario::dungeon, 5, {"14,6 of the Dungeon"}},
        {Scenario::arena, 0, {"11,5 You are in the Arena", "12,6 of Duzav's Demise"}},
        {Scenario::none, 0, {}},
    };
    for (const Case& c : cases) {
        player.scenario = c.scenario;
        player.mapNumber = c.mapNumber;
        std::vector<std::string> expected = provisions;
        expected.insert(expected.end(), c.whereabouts.begin(), c.whereabouts.end());
        EXPECT_EQ(pageTexts(1), expected) << "scenario " << c.scenario << ", map " << c.mapNumber;
    }
}

TEST_F(InfoScreens, PageOneShowsTheConditionWordsInTheirPlaces) {
    player.thirst = 60;
    player.hunger = 100;
    player.intoxication = 25; // twice the stamina and more
    player.poisons[0] = 2;
    player.diseases[0] = 1;
    player.goldCoins = 16 * 300; // far more than the strength can carry
    const std::vector<std::string> texts = pageTexts(1);
    for (const char* word : {"1,7 Parched", "1,8 Starving", "1,9 Very Drunk", "30,7 Immobilized!",
                             "31,8 Poisoned!", "31,9 Diseased!"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), word), texts.end()) << word;
    }
    // 4 provision texts, 2 whereabouts lines and the 6 words, so nothing else is drawn.
    EXPECT_EQ(texts.size(), 4u + 2u + 6u);
}

TEST_F(InfoScreens, OnADungeonMessageSquarePageOneIsOnlyTheMessage) {
    // '@' splits a message onto two centred rows; codes 192 to 255 pick messages 0 to 63, so 200
    // picks message 8.
    locationMessages[8] = "A cold wind@blows from below.";
    locationMessages[0] = "First message";
    locationMessages[63] = "Last message";
    struct Case {
        std::int32_t scenario;
        std::int32_t code;
        std::vector<std::string> expected; // empty: the usual page
    };
    // "A cold wind" has 11 letters and centres at (40 - 11) / 2 + 1 = 15; codes 191 and 256 and
    // the other scenarios keep the usual page.
    const Case cases[] = {
        {Scenario::dungeon, 200, {centred(1, "A cold wind"), centred(2, "blows from below.")}},
        {Scenario::dungeon, 192, {centred(1, "First message")}},
        {Scenario::dungeon, 255, {centred(1, "Last message")}},
        {Scenario::dungeon, 191, {}},
        {Scenario::dungeon, 256, {}},
        {Scenario::city, 200, {}},
        {Scenario::arena, 200, {}},
    };
    for (const Case& c : cases) {
        player.scenario = c.scenario;
        // Map 1 in the dungeon gives the usual page a level line, so only a message square changes
        // the first text.
        player.mapNumber = c.scenario == Scenario::dungeon ? 1 : 0;
        player.locationCode = c.code;
        const std::vector<std::string> texts = pageTexts(1);
        if (c.expected.empty()) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0], "2,1 Food Packets    Torches   Water Flasks") << c.code;
        } else {
            EXPECT_EQ(texts, c.expected) << c.code;
        }
    }
    // Stepping off the square brings the provisions back.
    player.scenario = Scenario::dungeon;
    player.locationCode = 0;
    EXPECT_EQ(pageTexts(1)[0], "2,1 Food Packets    Torches   Water Flasks");
}

TEST_F(InfoScreens, PageTwoShowsCoinsAndPossessions) {
    player.goldCoins = 1;
    player.silverCoins = 22;
    player.copperCoins = 333;
    player.gems = 4;
    player.jewels = 5;
    player.crystals = 6;
    player.keys = 7;
    player.compasses = 8;
    player.timepieces = 9;
    // Counts sit under their labels; the possessions are right-aligned labels with their counts at
    // columns 13 and 34.
    const std::vector<std::string> expected = {
        "1,1 Gold Coins   Silver Coins   Copper Coins",
        "3,2 1",
        "17,2 22",
        "32,2 333",
        "1,4             Other Possessions",
        "8,6 Gems:",
        "13,6 4",
        "29,6 Keys:",
        "34,6 7",
        "6,7 Jewels:",
        "13,7 5",
        "24,7 Compasses:",
        "34,7 8",
        "4,8 Crystals:",
        "13,8 6",
        "23,8 Timepieces:",
        "34,8 9",
    };
    EXPECT_EQ(pageTexts(2), expected);
}

TEST_F(InfoScreens, PageThreeShowsWeaponsAndArmourBySlot) {
    player.objectCount = 0;
    player.headArmour = carry(ObjectType::armour, 4);  // Leather Helm
    player.bodyArmour = carry(ObjectType::armour, 13); // Ringmail Coat
    // 255 marks an empty slot: "None" for armour, "Bare hand" for a weapon.
    player.armArmour = 255;
    player.legArmour = carry(ObjectType::armour, 38); // Plated Greaves
    player.primaryWeapon = 255;
    player.secondaryWeapon = 255;
    const std::vector<std::string> expected = {
        "18,1 Weapons",
        "1,2 Primary: Bare hand",
        "1,3 Secondary: Bare hand",
        "19,5 Armour",
        "1,6 Head:",
        "7,6 Leather Helm",
        "1,7 Body:",
        "7,7 Ringmail Coat",
        "1,8 Arms:",
        "7,8 None",
        "1,9 Legs:",
        "7,9 Plated Greaves",
    };
    EXPECT_EQ(pageTexts(3), expected);
}

TEST_F(InfoScreens, SlotsThatNameNoFittingObjectShowAsEmpty) {
    // A save or a bug could leave a slot pointing anywhere; the page then
    // shows the slot as empty rather than reading past a table.
    player.objectCount = 0;
    // Slots that name the wrong kind of object, an armour index past Plated Greaves at 38, a
    // clothing index of -1, a row above objectCount, and negative and large rows.
    const std::int32_t garment = carry(ObjectType::clothing, 2);
    const std::int32_t badArmour = carry(ObjectType::armour, 39);
    const std::int32_t badGarment = carry(ObjectType::clothing, -1);
    const std::int32_t unused = 50; // above the rows in use
    const std::int32_t slots[] = {garment, badArmour, unused, -7, 100, 1000};
    for (const std::int32_t slot : slots) {
        player.headArmour = player.bodyArmour = player.armArmour = player.legArmour = slot;
        player.primaryWeapon = player.secondaryWeapon = slot;
        // A garment would fit the clothing slots, so there they point at the bad armour row
        // instead.
        player.clothing[0] = player.clothing[1] = slot == garment ? badArmour : slot;
        player.clothing[2] = badGarment;
        player.clothing[3] = 255;
        const std::vector<std::string> arms = pageTexts(3);
        for (const char* line : {"1,2 Primary: Bare hand", "1,3 Secondary: Bare hand", "7,6 None",
                                 "7,7 None", "7,8 None", "7,9 None"}) {
            EXPECT_NE(std::find(arms.begin(), arms.end(), line), arms.end())
                << line << " for slot " << slot;
        }
        EXPECT_EQ(pageTexts(4),
                  (std::vector<std::string>{centred(1, "Apparel"), centred(3, "Birthday suit")}))
            << "slot " << slot;
    }
}

TEST_F(InfoScreens, PageFourListsTheGarmentsWornWithoutGaps) {
    player.objectCount = 0;
    const std::int32_t cap = carry(ObjectType::clothing, 1);   // Green Cap with Feather
    const std::int32_t boots = carry(ObjectType::clothing, 4); // High Leather Boots
    struct Case {
        std::int32_t slots[4];
        std::vector<std::string> expected;
    };
    // Empty slots are skipped and the rest close up from row 3 in slot order; a garment worn twice
    // is listed twice.
    const Case cases[] = {
        {{255, 255, 255, 255}, {centred(1, "Apparel"), centred(3, "Birthday suit")}},
        {{255, cap, 255, boots},
         {centred(1, "Apparel"), centred(3, "Green Cap with Feather"),
          centred(4, "High Leather Boots")}},
        {{boots, 255, 255, 255}, {centred(1, "Apparel"), centred(3, "High Leather Boots")}},
        {{cap, boots, cap, boots},
         {centred(1, "Apparel"), centred(3, "Green Cap with Feather"),
          centred(4, "High Leather Boots"), centred(5, "Green Cap with Feather"),
          centred(6, "High Leather Boots")}},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.slots), std::end(c.slots), player.clothing);
        EXPECT_EQ(pageTexts(4), c.expected);
    }
    // A new character wears the cheap robe.
    resetPlayer();
    player.screenMode = ScreenMode::maze;
    EXPECT_EQ(pageTexts(4),
              (std::vector<std::string>{centred(1, "Apparel"), centred(3, "Cheap Robe")}));
}

TEST_F(InfoScreens, PageFiveListsEveryActiveEffectInOrder) {
    const std::vector<std::string> names = {
        "Protection +1",          "Protection +2",         "Invulnerability Blunt",
        "Invulnerability Sharp",  "Invulnerability Earth", "Invulnerability Air",
        "Invulnerability Fire",   "Invulnerability Water", "Invulnerability Power",
        "Invulnerability Mental", "Invulnerability Cleric"};
    // Pointers in the order of names: the two protections first, then each invulnerability.
    auto timers = []() {
        std::vector<std::int32_t*> all = {&player.protectionPlus1, &player.protectionPlus2};
        for (std::int32_t& t : player.invulnerabilities) {
            all.push_back(&t);
        }
        return all;
    };
    for (std::int32_t* t : timers()) {
        *t = 0;
    }
    EXPECT_EQ(pageTexts(5), std::vector<std::string>{centred(1, "Active Magic")});

    // All eleven run past the bottom of the area, rows 3 to 13; a negative
    // timer counts as active.
    std::vector<std::string> all = {centred(1, "Active Magic")};
    for (std::size_t i = 0; i < names.size(); ++i) {
        *timers()[i] = i % 2 == 0 ? 5 : -1;
        all.push_back(centred(3 + static_cast<std::int32_t>(i), names[i]));
    }
    EXPECT_EQ(pageTexts(5), all);

    // Some of them: the rows close up.
    for (std::int32_t* t : timers()) {
        *t = 0;
    }
    // invulnerabilities[4] is the seventh timer and names "Invulnerability Fire";
    // invulnerabilities[8] is the eleventh and names "Invulnerability Cleric".
    player.protectionPlus2 = 3;
    player.invulnerabilities[4] = 9;
    player.invulnerabilities[8] = 1;
    EXPECT_EQ(pageTexts(5),
              (std::vector<std::string>{centred(1, "Active Magic"), centred(3, "Protection +2"),
                                        centred(4, "Invulnerability Fire"),
                                        centred(5, "Invulnerability Cleric")}));
}

TEST_F(InfoScreens, PagesSixToEightAndPagesThatDoNotExist) {
    struct Case {
        std::int32_t page;
        std::int32_t rabies;
        std::vector<std::string> expected;
    };
    // Rabies is listed from 15 on and not at 14; pages 7 and 8 show only their headings, and pages
    // outside 1 to 8 draw nothing.
    const Case cases[] = {
        {6, 0, {centred(1, "Known Diseases")}},
        {6, 14, {centred(1, "Known Diseases")}},
        {6, 15, {centred(1, "Known Diseases"), centred(3, "Rabies")}},
        {6, 40, {centred(1, "Known Diseases"), centred(3, "Rabies")}},
        {7, 40, {centred(1, "Curses")}},
        {8, 40, {centred(1, "Titles")}},
        {0, 40, {}},
        {9, 40, {}},
        {-1, 40, {}},
    };
    for (const Case& c : cases) {
        player.diseases[0] = c.rabies;
        EXPECT_EQ(pageTexts(c.page), c.expected) << "page " << c.page << ", rabies " << c.rabies;
    }
}

TEST_F(InfoScreens, NothingDuringAnEncounterAndTheColourInEffectOtherwise) {
    // During an encounter no page draws anything in the lower area.
    player.screenMode = ScreenMode::encounter;
    for (std::int32_t page = 1; page <= 8; ++page) {
        EXPECT_TRUE(pageTexts(page).empty()) << "page " << page;
    }
    player.screenMode = ScreenMode::maze;
    // The colour set before drawing is used for every text on the page; the normal colour is put
    // back afterwards so it does not carry into later drawing.
    setTextColour(10, 20, 30, 255);
    pageTexts(2);
    setNormalTextColour();
    ASSERT_FALSE(screenRecord().empty());
    for (const ScreenTextEntry& entry : screenRecord()) {
        EXPECT_EQ(entry.colour, Colour(10, 20, 30, 255)) << entry.text;
    }
}

} // namespace
