// What a tavern order and a regular's free drink or meal change, what the
// patrons say to a round, the four names on the table, the songs and the price column.
#include <gtest/gtest.h>

#include <climits>

#include "lodging/lodging.h"
#include "lodging/tavern_visit_rules.h"
#include "shell/song_files.h"
#include "world/player_record.h"

namespace {

// Indices into `drinkTable` and `dishTable`. `water` and `legOfDragon` are both 7 because they
// index different tables.
constexpr std::int32_t waterFlask = 0;
constexpr std::int32_t wine = 4;
constexpr std::int32_t water = 7;
constexpr std::int32_t legOfDragon = 7;
constexpr std::int32_t foodPacket = 22;
constexpr std::int32_t soup = 11;

// A known starting record, so each step's change can be read off from these values.
PlayerRecord thirstyAndHungry() {
    PlayerRecord who{};
    who.thirst = 5;
    who.hunger = 10;
    who.intoxication = 3;
    who.foodTally = 100;
    who.waterFlasks = 2;
    who.foodPackets = 1;
    return who;
}

} // namespace

// Wine takes 2 thirst (5 to 3) and adds 2 intoxication (3 to 5). Water quenches 8, so thirst 3
// stops at 0. A water flask adds a flask instead of quenching.
TEST(TavernVisitRules, DrinksQuenchThirstNotBelowZeroAndAddTheirAlcoholAndFlasks) {
    PlayerRecord who = thirstyAndHungry();
    serveDrink(who, drinkTable[wine]);
    EXPECT_EQ(who.thirst, 3);
    EXPECT_EQ(who.intoxication, 5);
    EXPECT_EQ(who.waterFlasks, 2);
    serveDrink(who, drinkTable[water]); // 8 against thirst 3
    EXPECT_EQ(who.thirst, 0);
    EXPECT_EQ(who.intoxication, 5);
    serveDrink(who, drinkTable[waterFlask]);
    EXPECT_EQ(who.thirst, 0);
    EXPECT_EQ(who.waterFlasks, 3);
    EXPECT_EQ(who.hunger, 10) << "a drink leaves hunger alone";
}

// The tally grows by twice the hunger a dish is worth, even when hunger is already low. Soup takes
// hunger from 10 to 2 and adds 16. Leg of Dragon adds 44 and 2 food packets, though hunger only
// drops from 2 to 0.
TEST(TavernVisitRules, DishesSatisfyHungerNotBelowZeroAndFeedTheTallyTwice) {
    PlayerRecord who = thirstyAndHungry();
    serveDish(who, dishTable[soup]);
    EXPECT_EQ(who.hunger, 2);
    EXPECT_EQ(who.foodTally, 116);
    serveDish(who, dishTable[legOfDragon]);
    EXPECT_EQ(who.hunger, 0);
    EXPECT_EQ(who.foodTally, 160);
    EXPECT_EQ(who.foodPackets, 3);
    serveDish(who, dishTable[foodPacket]);
    EXPECT_EQ(who.foodTally, 160);
    EXPECT_EQ(who.foodPackets, 4);
    EXPECT_EQ(who.thirst, 5) << "a dish leaves thirst alone";
}

// Values already at the int32 limits stay there: thirst clamps up to 0, and the tally 1 below the
// maximum stops at the maximum.
TEST(TavernVisitRules, OrdersSaturateOnRecordsFromADamagedFile) {
    PlayerRecord who{};
    who.thirst = INT_MIN;
    who.intoxication = INT_MAX;
    who.foodTally = INT_MAX - 1;
    who.waterFlasks = INT_MAX;
    serveDrink(who, drinkTable[waterFlask]);
    serveDrink(who, drinkTable[wine]);
    serveDish(who, dishTable[legOfDragon]);
    EXPECT_EQ(who.thirst, 0);
    EXPECT_EQ(who.intoxication, INT_MAX);
    EXPECT_EQ(who.waterFlasks, INT_MAX);
    EXPECT_EQ(who.foodTally, INT_MAX);
}

// There are four slots, so the fifth name wraps round to slot 0 and `nextSlot` becomes 1. A
// `nextSlot` outside the slots starts again at slot 0.
TEST(TavernVisitRules, AFifthServingReplacesTheFirstNameInItsSlot) {
    TavernOnTable table;
    for (const char* name : {"Ale", "Ham", "Milk", "Gruel", "Wine"}) {
        putOnTable(table, name);
    }
    EXPECT_EQ(table.names[0], "Wine");
    EXPECT_EQ(table.names[1], "Ham");
    EXPECT_EQ(table.names[3], "Gruel");
    EXPECT_EQ(table.nextSlot, 1);
    table.nextSlot = 9;
    putOnTable(table, "Bagel");
    EXPECT_EQ(table.names[0], "Bagel");
}

// Standing 0 to 2 gets a few takers and 3 sends the patrons to the bar, as do negative standings.
// 4 and 5 win friends, 6 brings applause, and 7 or more brings a toast. '@' breaks the line. "A
// toast to our friend, " is 23 characters, so a 16-character name plus the full stop ends exactly
// on column 40.
TEST(TavernVisitRules, PatronsReactByTheRaisedStanding) {
    const struct {
        std::int32_t standing;
        const char* name;
        const char* text;
    } cases[] = {
        {0, "Brynn", "A few people take up your offer."},
        {2, "Brynn", "A few people take up your offer."},
        {3, "Brynn", "The patrons go up to the bar."},
        {-1, "Brynn", "The patrons go up to the bar."},
        {INT_MIN, "Brynn", "The patrons go up to the bar."},
        {4, "Brynn", "You have won yourself some@friends, Adventurer."},
        {5, "Brynn", "You have won yourself some@friends, Adventurer."},
        {6, "Brynn", "All the patrons applaud your generosity!"},
        {7, "Brynn", "A toast to our friend, Brynn."},
        {INT_MAX, "Brynn", "A toast to our friend, Brynn."},
        // The toast breaks only where it would pass the 40th column.
        {7, "Bartholomew Sixx", "A toast to our friend, Bartholomew Sixx."},
        {7, "Bartholomew Sixxy", "A toast to our friend,@Bartholomew Sixxy."},
        {7, "Ysolde of the Long Roads", "A toast to our friend,@Ysolde of the Long Roads."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundReaction(c.standing, c.name), c.text) << c.standing << " " << c.name;
    }
}

// A drink is given only at standing 4 or more, with no money, no flasks and thirst of at least 57.
// It sets thirst to 0 and leaves one flask.
TEST(TavernVisitRules, OnlyAPennilessRegularInNeedIsGivenADrinkOrAMeal) {
    struct Case {
        std::int32_t standing, copper, flasks, thirst;
        bool given;
    };
    const Case drinks[] = {
        {4, 0, 0, 57, true},  {4, 0, 0, 56, false}, {3, 0, 0, 90, false},
        {4, 1, 0, 90, false}, {4, 0, 1, 90, false},
    };
    for (const Case& c : drinks) {
        PlayerRecord who{};
        who.copperCoins = c.copper;
        who.waterFlasks = c.flasks;
        who.thirst = c.thirst;
        EXPECT_EQ(giveFreeDrink(who, c.standing), c.given) << c.standing << " " << c.thirst;
        if (c.given) {
            EXPECT_EQ(who.thirst, 0);
            EXPECT_EQ(who.waterFlasks, 1);
        } else {
            EXPECT_EQ(who.thirst, c.thirst);
        }
    }
    // The same `Case` fields are reused here: `flasks` holds food packets and `thirst` holds
    // hunger. A meal needs hunger of at least 97 and leaves exactly one packet.
    const Case meals[] = {
        {4, 0, 0, 97, true}, {4, 0, 0, 96, false}, {3, 0, 0, 120, false}, {5, 0, 2, 120, false}};
    for (const Case& c : meals) {
        PlayerRecord who{};
        who.foodPackets = c.flasks;
        who.hunger = c.thirst;
        EXPECT_EQ(giveFreeMeal(who, c.standing), c.given) << c.standing << " " << c.thirst;
        EXPECT_EQ(who.foodPackets, c.given ? 1 : c.flasks);
    }
    // Any coin counts as money, even at a standing far above 4.
    PlayerRecord silver{};
    silver.silverCoins = 1;
    silver.thirst = 90;
    EXPECT_FALSE(giveFreeDrink(silver, 9)) << "a silver coin is money too";
}

// Rolls 1 to 5 pick from the chosen set, and roll 5 gives The Nightstalker in both sets. A roll
// outside 1 to 5 falls back to Dwarf Dance in either set.
TEST(TavernVisitRules, SongsByRollAndMusicSet) {
    const struct {
        std::int32_t r;
        bool setB;
        std::int32_t song;
    } cases[] = {
        {1, false, Song::dwarfdance},      {4, false, Song::moments},
        {5, false, Song::theNightstalker}, {5, true, Song::theNightstalker},
        {2, true, Song::harrowgale},       {4, true, Song::letInTheLight},
        {0, false, Song::dwarfdance},      {6, true, Song::dwarfdance},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tavernSong(c.r, c.setB), c.song) << c.r << " " << c.setB;
    }
}

// Prices up to 999 start at column 30. A four-digit price, which gets a comma, starts two columns
// further left.
TEST(TavernVisitRules, LongPricesMoveLeftToKeepABlankBeforeCoppers) {
    EXPECT_EQ(tavernPriceColumn(1), 30);
    EXPECT_EQ(tavernPriceColumn(999), 30);
    EXPECT_EQ(tavernPriceColumn(1050), 28); // "1,050" ends on column 32
    EXPECT_EQ(tavernPriceColumn(1500), 28);
}
