// The oracle's rules: the closed day, how a choice is read, the goods and
// gold it burns, the ring's reward, the wisdom count and the texts' widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "guilds/oracle_rules.h"
#include "guilds/oracle_texts.h"
#include "items/inventory_screens.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "world/player_record.h"

namespace {

// Sets only the global player's date fields, which the oracle's closed-day checks compare against.
void setToday(std::int32_t day, std::int32_t month, std::int32_t year) {
    player.day = day;
    player.month = month;
    player.year = year;
}

// Puts a quest item into the object buffer on the floor, then moves it to carried. It returns the
// buffer row, which classifyOracleOffering takes as a choice.
std::int32_t carriedQuestItem(std::int32_t kind) {
    const std::int32_t row = addQuestItemOnFloor(kind);
    setObjectLocation(row, ObjectLocation::carried);
    return row;
}

// The rows of a text ("@" ends one).
std::vector<std::string> rowsOf(const std::string& text) {
    // Splits at each '@' with no trimming, so "a@@b" gives "a", "", "b", and a blank row still
    // counts as a row. On the last piece find gives npos, and substr clamps the huge length to the
    // rest of the text.
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('@', start);
        rows.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return rows;
        }
        start = end + 1;
    }
}

// The words of a text, whatever rows it takes.
std::string wordsOf(std::string text) {
    // Turns each '@' into a space, then drops leading spaces and any space that follows another.
    // This way "the Key(s)@@into" and "the Key(s) into" compare equal whatever row breaks a text
    // uses.
    std::replace(text.begin(), text.end(), '@', ' ');
    std::string words;
    for (const char c : text) {
        if (c != ' ' || (!words.empty() && words.back() != ' ')) {
            words += c;
        }
    }
    return words;
}

} // namespace

TEST(OracleRules, ANewCharacterIsWelcomeAndAClosedDayHoldsOnlyThatDate) {
    setToday(3, 4, 1);
    EXPECT_FALSE(isOracleClosedToday());
    closeOracleDay(false);
    EXPECT_TRUE(isOracleClosedToday());
    EXPECT_FALSE(player.oracleRefused); // a wisdom closes the day without a refusal
    // Each date differs from the closed one in just one field (day, month or year), so the closure
    // must match all three to hold.
    for (const auto& other : {std::array<std::int32_t, 3>{4, 4, 1}, {3, 5, 1}, {3, 4, 2}}) {
        setToday(other[0], other[1], other[2]);
        EXPECT_FALSE(isOracleClosedToday()) << other[0] << "/" << other[1] << "/" << other[2];
    }
    // Today is now the last date of the loop, 3/4/2, and that is the date the refusal records.
    closeOracleDay(true);
    EXPECT_TRUE(player.oracleRefused);
    EXPECT_EQ(player.oracleRefusalDay, 3);
    EXPECT_EQ(player.oracleRefusalMonth, 4);
    EXPECT_EQ(player.oracleRefusalYear, 2);
}

TEST(OracleRules, ChoicesAreReadAsGoodsGoldTheRingOrOtherObjects) {
    const std::int32_t ring = carriedQuestItem(joinedRingItem);
    const std::int32_t half = carriedQuestItem(trollRingHalfItem);
    const std::int32_t onFloor = addQuestItemOnFloor(joinedRingItem);
    const std::int32_t sword = addWeaponOnFloor(4);
    setObjectLocation(sword, ObjectLocation::carried);
    // The goods codes are probed from both sides. 1005 is a common good and 1006 a precious one,
    // 1009 alone is gold, and 999 and 1012 fall outside the goods. Rows below are object buffer
    // rows, read by what they hold and whether it is carried.
    const struct {
        std::int32_t choice;
        OracleOffering offering;
    } cases[] = {
        {noCommodity, OracleOffering::nothing},
        {1000, OracleOffering::commonGood},
        {1005, OracleOffering::commonGood},
        {1006, OracleOffering::preciousGood},
        {1008, OracleOffering::preciousGood},
        {1009, OracleOffering::gold},
        {1010, OracleOffering::preciousGood},
        {1011, OracleOffering::preciousGood},
        {1012, OracleOffering::unknown},
        {999, OracleOffering::unknown},
        {ring, OracleOffering::reforgedRing},
        {half, OracleOffering::otherObject},
        {sword, OracleOffering::otherObject},
        // Only what the player carries burns; a row past the buffer is nothing.
        {onFloor, OracleOffering::unknown},
        {player.objectCount, OracleOffering::unknown},
        {objectBufferSize, OracleOffering::unknown},
        {-1, OracleOffering::unknown},
        {INT_MIN, OracleOffering::unknown},
    };
    // Printing the choice on failure tells which row broke, since several rows share an expected
    // offering.
    for (const auto& c : cases) {
        EXPECT_EQ(classifyOracleOffering(c.choice), c.offering) << c.choice;
    }
}

TEST(OracleRules, BurntGoodsStopAtZeroAndGoldBuysAWisdomOnlyFromAFullEnoughPurse) {
    player.keys = 2;
    // Burning 4 keys from 2 leaves 0, not -2: a good's count stops at zero.
    burnOfferedGood(1005, 4);
    EXPECT_EQ(player.keys, 0);
    player.gems = 7;
    // 7 gems less 3 leaves 4. The next call passes a negative amount and must leave that 4
    // untouched.
    burnOfferedGood(1007, 3);
    EXPECT_EQ(player.gems, 4);
    burnOfferedGood(1007, -5); // a negative amount gives nothing back
    EXPECT_EQ(player.gems, 4);
    player.goldCoins = 12;
    // Gold burns the same way: 12 coins less 99 stops at 0.
    burnOfferedGood(1009, 99);
    EXPECT_EQ(player.goldCoins, 0);
    burnOfferedGood(1012, 1); // no such good: nothing happens

    EXPECT_STREQ(oracleGoodWord(1000), "Food Packet(s)");
    EXPECT_STREQ(oracleGoodWord(1005), "Key(s)");
    EXPECT_STREQ(oracleGoodWord(1011), "Copper");
    EXPECT_STREQ(oracleGoodWord(1012), "");

    // As the cases pin it, an amount under 5 is too little whatever is carried. An amount of 5 or
    // more is ignored when under 5 coins are carried. Otherwise it buys a wisdom, even when the
    // amount is more than the purse holds, as 99 against 12 shows.
    const struct {
        std::int32_t amount, carried;
        GoldOffering outcome;
    } cases[] = {
        {0, 10, GoldOffering::tooLittle},   {3, 2, GoldOffering::tooLittle},
        {4, 4, GoldOffering::tooLittle},    {5, 4, GoldOffering::ignored},
        {999999, 0, GoldOffering::ignored}, {5, 5, GoldOffering::wisdom},
        {99, 12, GoldOffering::wisdom},     {5, 12, GoldOffering::wisdom},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(goldOfferingOutcome(c.amount, c.carried), c.outcome)
            << c.amount << " " << c.carried;
    }
}

// Stamina 10 rises to 15. Charisma 250 and wisdom 253 stop at 255 rather than pass it, and an
// alignment already at INT_MAX comes down to 255 rather than overflow.
TEST(OracleRules, TheRingsRewardStopsAt255) {
    player.stamina = 10;
    player.charisma = 250;
    player.wisdom = 253;
    player.alignment = INT_MAX; // from a damaged save: no wrap
    rewardReforgedRing();
    EXPECT_EQ(player.stamina, 15);
    EXPECT_EQ(player.charisma, 255);
    EXPECT_EQ(player.wisdom, 255);
    EXPECT_EQ(player.alignment, 255);
}

// The global player is not reset between tests here, so this test needs the wisdom count still at
// zero when it starts.
TEST(OracleRules, WisdomsComeInOrderAndTheCountStopsAtTen) {
    EXPECT_EQ(player.oracleWisdomCount, 0);
    std::string last;
    // Each step checks that the offered text differs from the one before it. Only
    // countOracleWisdom moves the count on, so after the last step `last` holds the text of wisdom
    // 9.
    for (std::int32_t told = 0; told < oracleWisdomTotal; ++told) {
        ASSERT_NE(nextOracleWisdom(), nullptr) << told;
        EXPECT_NE(nextOracleWisdom(), last);
        last = nextOracleWisdom();
        countOracleWisdom();
    }
    EXPECT_EQ(last, oracleWisdomText(9));
    EXPECT_EQ(player.oracleWisdomCount, 10);
    // Once the count reaches 10 there is no next wisdom, and counting again leaves it at 10.
    EXPECT_EQ(nextOracleWisdom(), nullptr);
    countOracleWisdom();
    EXPECT_EQ(player.oracleWisdomCount, 10);
    EXPECT_STREQ(oracleWisdomText(7),
                 "A mirror is proof against a stony stare@@@@<<< Press SPACE to continue >>>");
    // Indexes outside 0 to 9 give null rather than a text.
    EXPECT_EQ(oracleWisdomText(-1), nullptr);
    EXPECT_EQ(oracleWisdomText(10), nullptr);
}

// The ring's wisdom says where each half is held; the hints lead to the
// Dungeon's own quests, not to the City.
TEST(OracleRules, TheRingsWisdomAndTheHintsPointIntoTheDungeon) {
    const struct {
        std::int32_t wisdom;
        std::vector<std::string> says;
    } cases[] = {
        {1,
         {"goblin king", "troll king", "first level", "far west", "south-east",
          "smithy on the second level"}},
        {2, {"crypt", "piece of the staff"}},
        {3, {"second level", "hall of echoes", "no wall"}},
        {4, {"first level", "heal"}},
        {5, {"black marble", "quartz"}},
        {6, {"crypt", "note", "stone"}},
    };
    for (const auto& c : cases) {
        std::string text = oracleWisdomText(c.wisdom);
        // Row breaks become spaces, so a phrase split across two rows is still found.
        std::replace(text.begin(), text.end(), '@', ' ');
        for (const std::string& words : c.says) {
            EXPECT_NE(text.find(words), std::string::npos) << c.wisdom << ": " << words;
        }
        // None of wisdoms 1 to 6 may contain any of these words.
        for (const char* city : {"boatman", "ferry", "river", "City"}) {
            EXPECT_EQ(text.find(city), std::string::npos) << c.wisdom << ": " << city;
        }
    }
}

TEST(OracleRules, EveryWisdomFitsTheScreenAndEndsWithItsFooter) {
    const std::string footer = "<<< Press SPACE to continue >>>";
    for (std::int32_t i = 0; i < oracleWisdomTotal; ++i) {
        const std::string text = oracleWisdomText(i);
        // The footer must close every text, so the last row is always the footer itself.
        EXPECT_EQ(text.substr(text.size() - footer.size()), footer) << i;
        std::size_t start = 0;
        std::int32_t rows = 0;
        // Rows are split at '@' as rowsOf does, so a text with no '@' is one row and each blank
        // row counts toward the nine.
        for (;;) {
            const std::size_t end = text.find('@', start);
            const std::string line = text.substr(start, end - start);
            EXPECT_LE(line.size(), 40u) << i << ": " << line;
            ++rows;
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        // From row 1 of the lower area, the footer no lower than row 9.
        EXPECT_LE(rows, 9) << i;
    }
}

// Whatever is burnt, its name in the sentence breaks onto the next row rather
// than run past the 40 columns, and the words stay as they were.
TEST(OracleRules, EveryOfferingsNameFitsTheScreen) {
    // The names that the three sentences are tried with: three goods' words, plus each name in the
    // armour, clothing and quest item tables.
    std::vector<std::string> names = {"Food Packet(s)", "Water Flask(s)", "Silver"};
    for (const ArmourRecord& armour : armourTable) {
        names.push_back(armour.name);
    }
    for (const ClothingRecord& garment : clothingTable) {
        names.push_back(garment.name);
    }
    for (const QuestItemRecord& item : questItemTable) {
        names.push_back(item.name);
    }
    for (const std::string& name : names) {
        for (const std::string& text :
             {oracleTossText(name), oracleFlareText(name), oracleRingFlareText(name)}) {
            // Each row, not the whole text, must fit the 40 columns the wisdom texts also keep to.
            for (const std::string& row : rowsOf(text)) {
                EXPECT_LE(row.size(), 40u) << name << ": " << row;
            }
            // Both sides go through wordsOf, so a name broken across rows still matches the name
            // as written.
            EXPECT_NE(wordsOf(text).find(wordsOf(name)), std::string::npos) << text;
        }
    }
    // "You toss the Simple Purple Dragonskin" is 37 columns, and adding " Blouse" would make 44.
    // So Blouse moves to a row of its own, and a blank row follows before the flames.
    EXPECT_EQ(oracleTossText("Simple Purple Dragonskin Blouse"),
              "You toss the Simple Purple Dragonskin@Blouse@@into the flames beneath the "
              "Oracle.@@@<<< Press SPACE to continue >>>");
    EXPECT_EQ(oracleTossText("Key(s)"), "You toss the Key(s)@@into the flames beneath the "
                                        "Oracle.@@@<<< Press SPACE to continue >>>");
}
