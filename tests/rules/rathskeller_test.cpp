// The rathskeller's rules: greetings by mood, prices and their text, the
// visit's menu draw, eating and drinking, the stranger's picks and the texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "lodging/rathskeller_rules.h"
#include "lodging/rathskeller_texts.h"
#include "shell/random.h"
#include "shell/song_files.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Finds a menu row by exact name with strcmp and returns the first match, or -1 if none matches,
// so a misspelt name is passed on as a stray row.
std::int32_t findItem(const char* name) {
    for (std::int32_t r = 0; r < rathskellerItemCount; ++r) {
        if (std::strcmp(rathskellerMenuItems[r].name, name) == 0) {
            return r;
        }
    }
    return -1;
}

// A scripted draw for the menu: the values in order, then 0 forever.
std::vector<std::int32_t> scriptedDraws;
std::size_t nextDraw = 0;
// Ignores the range it is given and returns the scripted values in order. nextDraw must be set
// back to 0 before each use.
std::int32_t scriptedDraw(std::int32_t, std::int32_t) {
    return nextDraw < scriptedDraws.size() ? scriptedDraws[nextDraw++] : 0;
}

// Every row between "@" marks, one or more in a row.
std::vector<std::string> linesOf(const std::string& text) {
    // Starts with one empty row, so text without '@' is one row and "a@@b" gives a, an empty row,
    // and b.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '@') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

// Moods at or below -6 share the harshest greeting. A mood of 0 uses "Stranger" instead of the
// name, 1 greets by name, and 2 and above share the warmest greeting.
TEST(RathskellerRules, GreetingFollowsTheMoodAndHoldsBeyondBothEnds) {
    const struct {
        std::int32_t mood;
        const char* greeting;
    } cases[] = {
        {INT_MIN, "Slimy thing, must thee darken my door?"},
        {-7, "Slimy thing, must thee darken my door?"},
        {-6, "Slimy thing, must thee darken my door?"},
        {-5, "Thou fewmet, why art thou here?"},
        {-4, "What now, filthy Cheapskate?"},
        {-3, "What dost thou here, insolent one!"},
        {-2, "Hast thou brought enough cash?"},
        {-1, "Thy welcome is wearing thin."},
        {0, "Hello, Stranger!"},
        {1, "Hello, Aldric!"},
        {2, "Well met, Aldric is welcome here!"},
        {INT_MAX, "Well met, Aldric is welcome here!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rathskellerGreetingFor(c.mood, "Aldric"), c.greeting) << c.mood;
    }
}

TEST(RathskellerRules, HostMoodStartsAtZeroAndSaturates) {
    // rathskellerHostMood is global, so this check holds only while nothing earlier in the run has
    // moved it. The test leaves it at INT_MIN.
    EXPECT_EQ(rathskellerHostMood, 0);
    // Moves add to the mood: 0 plus 2 minus 1 gives 1, and a sum past either int limit stops at
    // that limit.
    moveRathskellerHostMood(2);
    moveRathskellerHostMood(-1);
    EXPECT_EQ(rathskellerHostMood, 1);
    rathskellerHostMood = INT_MAX - 1;
    moveRathskellerHostMood(2);
    EXPECT_EQ(rathskellerHostMood, INT_MAX);
    rathskellerHostMood = INT_MIN;
    moveRathskellerHostMood(-1);
    EXPECT_EQ(rathskellerHostMood, INT_MIN);
    // A new character does not soften the host.
    resetPlayer();
    EXPECT_EQ(rathskellerHostMood, INT_MIN);
}

TEST(RathskellerRules, ChargesAreTwiceThePriceAndPadTheirText) {
    EXPECT_EQ(rathskellerCharge(findItem("a Burger")), 80);
    EXPECT_EQ(rathskellerCharge(findItem("Roast Dragon")), 60);
    EXPECT_EQ(rathskellerCharge(findItem("Mineral Water")), 2);
    for (std::int32_t stray : {-1, rathskellerItemCount, INT_MAX, INT_MIN}) {
        EXPECT_EQ(rathskellerCharge(stray), 0) << stray;
    }
    // The number is padded to three characters before "silvers": 4 gets two spaces, 10 gets one
    // and 100 gets none.
    EXPECT_EQ(rathskellerPriceText(4), "4  silvers");
    EXPECT_EQ(rathskellerPriceText(10), "10 silvers");
    EXPECT_EQ(rathskellerPriceText(80), "80 silvers");
    EXPECT_EQ(rathskellerPriceText(100), "100silvers");
}

TEST(RathskellerRules, MenuDrawsTwentyDistinctItemsSkippingRepeatsAndStrays) {
    // 5 twice, a stray below and above the table, then 0 and upwards.
    scriptedDraws = {5, 5, -1, 41, 40, 0};
    for (std::int32_t k = 1; k < rathskellerItemCount; ++k) {
        scriptedDraws.push_back(k);
    }
    nextDraw = 0;
    const auto rows = drawRathskellerMenuItems(scriptedDraw);
    const std::vector<std::int32_t> expected = {5, 40, 0,  1,  2,  3,  4,  6,  7,  8,
                                                9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(std::vector<std::int32_t>(rows.begin(), rows.end()), expected);

    // A real seeded draw must still give rathskellerMenuSize distinct rows.
    std::srand(7);
    const auto drawn = drawRathskellerMenuItems(randomBetween);
    EXPECT_EQ(std::set<std::int32_t>(drawn.begin(), drawn.end()).size(),
              static_cast<std::size_t>(rathskellerMenuSize));
}

TEST(RathskellerRules, EatingAndDrinkingChangeTheNeedsAndNameAMeal) {
    const struct {
        const char* item;
        std::int32_t hunger, thirst, tally, intoxication;
        bool meal;
    } cases[] = {
        // from hunger 20, thirst 20, tally 0, intoxication 0
        {"Lentil Soup", 13, 10, 14, 0, false}, {"a Bowl of Chili", 10, 16, 20, 0, true},
        {"Roast Dragon", 0, 16, 64, 0, true}, // hunger stops at 0
        {"Spirits", 18, 10, 4, 5, false},      {"Milk", 16, 4, 8, 0, false},
    };
    // Worked from hunger 20 and thirst 20: Lentil Soup leaves hunger 13 and thirst 10 and adds 14
    // to the tally, and Spirits adds 5 to intoxication. Only the chili and the dragon count as
    // meals.
    for (const auto& c : cases) {
        player.hunger = 20;
        player.thirst = 20;
        player.foodTally = 0;
        player.intoxication = 0;
        const RathskellerMeal meal = consumeRathskellerItem(findItem(c.item));
        EXPECT_EQ(player.hunger, c.hunger) << c.item;
        EXPECT_EQ(player.thirst, c.thirst) << c.item;
        EXPECT_EQ(player.foodTally, c.tally) << c.item;
        EXPECT_EQ(player.intoxication, c.intoxication) << c.item;
        EXPECT_EQ(meal.isMeal, c.meal) << c.item;
        if (c.meal) {
            // A meal carries its item's name and the food value from its menu row.
            EXPECT_STREQ(meal.name, c.item);
            EXPECT_EQ(meal.food, rathskellerMenuItems[findItem(c.item)].food);
        }
    }
    // Counters from a damaged save saturate; a stray row changes nothing.
    player.foodTally = INT_MAX - 1;
    player.intoxication = INT_MAX;
    player.hunger = INT_MIN;
    // Spirits adds 4 to a tally of INT_MAX - 1, which stops at INT_MAX. It leaves intoxication at
    // INT_MAX and brings hunger from INT_MIN up to 0.
    consumeRathskellerItem(findItem("Spirits"));
    EXPECT_EQ(player.foodTally, INT_MAX);
    EXPECT_EQ(player.intoxication, INT_MAX);
    EXPECT_EQ(player.hunger, 0);
    player.thirst = 9;
    EXPECT_FALSE(consumeRathskellerItem(rathskellerItemCount).isMeal);
    EXPECT_FALSE(consumeRathskellerItem(-1).isMeal);
    EXPECT_EQ(player.thirst, 9);
}

TEST(RathskellerRules, StrangerPicksByItsRollsAndClampsStrays) {
    // The stranger comes only on a roll of 1.
    EXPECT_TRUE(strangerArrivesOn(1));
    EXPECT_FALSE(strangerArrivesOn(2));
    EXPECT_FALSE(strangerArrivesOn(1000));

    // The first three arguments pick a description, a line and a rumour by index. The last two are
    // the drink and meal prices, which the visit carries as given.
    const StrangerVisit first = pickStranger(0, 0, 0, 3, 17);
    EXPECT_EQ(first.description, "A dwarf wearing a raincoat walks over.");
    EXPECT_EQ(first.line, strangerLines[0]);
    EXPECT_EQ(first.rumour, "There is no honor among Thieves.");
    EXPECT_EQ(first.drinkPrice, 3);
    EXPECT_EQ(first.mealPrice, 17);
    EXPECT_EQ(pickStranger(3, 3, 96, 1, 1).rumour, rathskellerRumours[96]);
    const StrangerVisit stray = pickStranger(-5, INT_MAX, 97, 1, 1);
    EXPECT_EQ(stray.description, strangerDescriptions[0]);
    EXPECT_EQ(stray.line, strangerLines[3]);
    EXPECT_EQ(stray.rumour, rathskellerRumours[96]);
    EXPECT_EQ(pickStranger(0, 0, INT_MIN, 1, 1).rumour, rathskellerRumours[0]);
}

TEST(RathskellerRules, TuneByItsRoll) {
    // A roll of 1 picks the first tune; any other roll, 0 or 2 here, picks the second.
    EXPECT_EQ(rathskellerTuneFor(1), Song::rathskeller);
    EXPECT_EQ(rathskellerTuneFor(0), Song::rathskeller2);
    EXPECT_EQ(rathskellerTuneFor(2), Song::rathskeller2);
}

TEST(RathskellerRules, StrangerTextsFitTheScreenInTheirForms) {
    // Descriptions one or two rows, lines two or three, "@@" between rows;
    // rumours one or two rows split by a single "@". All distinct.
    const auto checkForm = [](const char* text, std::size_t most, std::size_t least, bool doubled) {
        const std::string s = text;
        const std::vector<std::string> lines = linesOf(s);
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With doubled set, every odd row must be empty, which is what "@@" between rows
            // produces. A trailing "@@" leaves an empty even row and fails.
            const bool gap = doubled && i % 2 == 1;
            if (gap) {
                EXPECT_TRUE(lines[i].empty()) << s;
            } else {
                EXPECT_FALSE(lines[i].empty()) << s;
                // Each shown row must be non-empty and at most 40 characters.
                EXPECT_LE(lines[i].size(), 40u) << s;
                shown.push_back(lines[i]);
            }
        }
        EXPECT_GE(shown.size(), least) << s;
        EXPECT_LE(shown.size(), most) << s;
    };
    std::set<std::string> seen;
    for (const char* text : strangerDescriptions) {
        checkForm(text, 2, 1, true);
        seen.insert(text);
    }
    for (const char* text : strangerLines) {
        checkForm(text, 3, 2, true);
        seen.insert(text);
    }
    for (const char* text : rathskellerRumours) {
        checkForm(text, 2, 1, false);
        seen.insert(text);
    }
    // The set is as large as the three tables together only if no text repeats within a table or
    // across them.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(strangerDescriptionCount + strangerLineCount +
                                                    rathskellerRumourCount));
}
