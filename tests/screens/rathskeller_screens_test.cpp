// The rathskeller driven by scripted keys: the seat, the visit's menu and
// what an order costs and does, the round for the house, the host's moods
// from one visit to the next, the tip, the wrapped meal and the stranger
// with his rumour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "lodging/lodging.h"
#include "lodging/rathskeller_rules.h"
#include "lodging/rathskeller_texts.h"
#include "shell/audio.h"
#include "shell/input.h"
#include "shell/list_menu.h"
#include "shell/window.h"
#include "shell/window_events.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();

// The rows of a frame with their blanks around them dropped.
std::vector<std::string> wordsOf(const CapturedFrame& frame) {
    std::vector<std::string> rows;
    for (const std::string& row : frame) {
        rows.push_back(words(row));
    }
    return rows;
}

// The index of the first frame from `from` on that shows the text, or -1.
int firstFrameSaying(const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < frames.size(); ++i) {
        if (frameShows(frames[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Key names, one poll each; "" is a poll that finds no key.
void scriptPolls(const std::vector<std::string>& names) {
    std::vector<std::vector<WindowEvent>> steps;
    for (const std::string& name : names) {
        if (name.empty()) {
            steps.emplace_back();
        } else {
            // The scripted source turns the name into its event.
            scriptKeys({name});
            WindowEvent event;
            nextWindowEvent(event);
            steps.push_back({event});
        }
    }
    scriptSteps(steps);
}

std::vector<std::string> idle(int polls) {
    return std::vector<std::string>(polls, "");
}

void setSilvers(std::int32_t silvers) {
    player.goldCoins = 0;
    player.silverCoins = silvers;
    player.copperCoins = 0;
}

void visit(const std::vector<std::string>& polls) {
    visitPlace([] { visitRathskeller(29); }, polls, VisitEnd::anywhere, scriptPolls);
}

std::int32_t itemNamed(const std::string& name) {
    for (std::int32_t r = 0; r < rathskellerItemCount; ++r) {
        if (name == rathskellerMenuItems[r].name) {
            return r;
        }
    }
    return -1;
}

// The keys that pick the item from the list, paging forward to it.
std::vector<std::string> pickKeys(std::int32_t item) {
    for (std::int32_t r = 0; r < listMenuRowCount; ++r) {
        if (listMenuRows[r].id == item) {
            std::vector<std::string> keys(r / listMenuPageSize, "F");
            keys.push_back(std::to_string(r % listMenuPageSize + 1));
            return keys;
        }
    }
    ADD_FAILURE() << "item " << item << " is not on the menu";
    return {"ESC"};
}

// A seed whose visit offers every one of the items; the visit's menu is
// left in listMenuRows and the seed set again for the visit to come.
unsigned seedOffering(const std::vector<std::string>& names) {
    for (unsigned seed = 1; seed < 500; ++seed) {
        std::srand(seed);
        visit({"0"});
        const bool all = std::all_of(names.begin(), names.end(), [](const std::string& name) {
            return std::any_of(
                std::begin(listMenuRows), std::end(listMenuRows),
                [&](const ListMenuRecord& row) { return row.id == itemNamed(name); });
        });
        if (all) {
            std::srand(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed offers every item";
    return 0;
}

class RathskellerVisit : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        clearAutomap();
        player.name = "Aldric";
        player.mapNumber = 0;
        player.screenMode = ScreenMode::maze;
        setSilvers(100);
    }
};

std::vector<bool> musicOnFrames;
void captureRowsAndMusic() {
    captureLowerRows();
    musicOnFrames.push_back(isPlaceMusicPlaying());
}

} // namespace

TEST_F(RathskellerVisit, SeatListsTwentyDistinctItemsAtTheirCharges) {
    musicOnFrames.clear();
    setFramePresentedHook(captureRowsAndMusic);
    visit({"2", "1", "F", "F", "F", "ESC", "0", "0"});
    // The tune plays through the visit and stops when it ends.
    ASSERT_EQ(musicOnFrames.size(), frames.size());
    for (const bool playing : musicOnFrames) {
        EXPECT_TRUE(playing);
    }
    EXPECT_FALSE(isPlaceMusicPlaying());
    const std::vector<std::string> seat = wordsOf(frames[0]);
    EXPECT_EQ(seat[0], "Hello, Stranger!");
    EXPECT_EQ(seat[2], "Where dost thou wish to sit?");
    EXPECT_EQ(trimmed(frames[0][4].substr(14)), "(1) At the bar");
    EXPECT_EQ(trimmed(frames[0][5].substr(14)), "(2) At a table");
    EXPECT_EQ(trimmed(frames[0][7].substr(14)), "(0) Leave");
    EXPECT_EQ(wordsOf(frames[1])[0], "Thou art sitting at a table.");
    EXPECT_EQ(trimmed(frames[1][5].substr(5)), "(2) Buy a round for the house");
    EXPECT_EQ(wordsOf(frames[2])[0], "What would thou like? (0 to go back)");

    std::set<std::int32_t> ids;
    for (const ListMenuRecord& row : listMenuRows) {
        ASSERT_GE(row.id, 0);
        ASSERT_LT(row.id, rathskellerItemCount);
        ids.insert(row.id);
        EXPECT_EQ(row.name, rathskellerMenuItems[row.id].name);
        EXPECT_EQ(row.priceText, rathskellerPriceText(2 * rathskellerMenuItems[row.id].price));
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(trimmed(frames[2][2]), "(1) " + listMenuRows[0].name +
                                         std::string(26 - listMenuRows[0].name.size(), ' ') +
                                         listMenuRows[0].priceText);
    // The list came back to the seat, then the farewell, then out.
    EXPECT_EQ(wordsOf(frames[6])[0], "Thou art sitting at a table.");
    EXPECT_EQ(trimmed(frames[7][2].substr(10)), "(1) Say goodbye");
    EXPECT_EQ(trimmed(frames[7][7].substr(10)), "(0) Leave quietly");
    EXPECT_EQ(frames.size(), 8u);
    EXPECT_EQ(player.silverCoins, 100);
    EXPECT_EQ(rathskellerHostMood, 0);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_TRUE(isCellSeen(0, 58, 3));
    EXPECT_TRUE(isCellSeen(0, 62, 1));
    EXPECT_FALSE(isCellSeen(0, 60, 3));
}

TEST_F(RathskellerVisit, OrdersFeedThePlayerAndAMealIsWrappedOnLeaving) {
    const std::int32_t soup = itemNamed("Lentil Soup");
    const std::int32_t chili = itemNamed("a Bowl of Chili");
    const std::int32_t burger = itemNamed("a Burger");
    seedOffering({"Lentil Soup", "a Bowl of Chili", "a Burger"});
    player.hunger = 30;
    player.thirst = 30;
    player.foodTally = 0;
    player.foodPackets = 2;
    setSilvers(20);
    // Soup (6 silvers), then chili (8), then the burger the purse cannot pay
    // (80), then leave during the meal.
    visit(join({{"1", "1"},
                pickKeys(soup),
                {"Y"},
                pickKeys(chili),
                {"N"},
                {"1"},
                pickKeys(burger),
                {"SPACE", "0", "RETURN", "0"}}));
    EXPECT_EQ(player.silverCoins, 20 - 6 - 8);
    EXPECT_EQ(player.hunger, 30 - 7 - 10);
    EXPECT_EQ(player.thirst, 30 - 10 - 4);
    EXPECT_EQ(player.foodTally, 2 * (7 + 10));
    EXPECT_EQ(player.foodPackets, 3);
    EXPECT_EQ(rathskellerHostMood, -1); // the unpaid burger

    const int more = firstFrameSaying("Coming up!");
    ASSERT_GE(more, 0);
    EXPECT_EQ(wordsOf(frames[more])[3], "Is there anything else");
    EXPECT_EQ(wordsOf(frames[more])[5], "I can get for you? (Y or N)");
    const int eating = firstFrameSaying("Thou art eating a Bowl of Chili.");
    ASSERT_GT(eating, more);
    // The soup alone was no meal: the seat line came back only after chili.
    EXPECT_EQ(firstFrameSaying("Thou art sitting at the bar.", more), -1);
    const int refused = firstFrameSaying("I'm sorry, you have not the funds.");
    ASSERT_GT(refused, eating);
    EXPECT_EQ(wordsOf(frames[refused])[2], "I'm sorry, you have not the funds.");
    // Back at the seat the meal goes on; leaving wraps it.
    EXPECT_TRUE(frameShows(frames[refused + 1], "Thou art eating a Bowl of Chili."));
    const std::vector<std::string> wrapped = wordsOf(frames[refused + 2]);
    EXPECT_EQ(wrapped[1], "Leaving already?  You haven't");
    EXPECT_EQ(wrapped[3], "finished your meal.  I'll wrap it");
    EXPECT_EQ(wrapped[5], "in a packet for you.");
    EXPECT_TRUE(frameShows(frames[refused + 3], "(2) Leave a tip"));
}

TEST_F(RathskellerVisit, RoundForTheHouseIsPaidOrRefused) {
    std::srand(3);
    visit({"1", "2", "N", "2", "Y", "0", "0"});
    const int offer = firstFrameSaying("A round for the house will cost:");
    ASSERT_EQ(offer, 2);
    const std::string priceLine = wordsOf(frames[offer])[3];
    const std::int32_t price = std::stoi(priceLine);
    EXPECT_GE(price, 5);
    EXPECT_LE(price, 20);
    EXPECT_EQ(priceLine, std::to_string(price) + " silvers.");
    EXPECT_EQ(wordsOf(frames[offer])[6], "Dost thou still wish to buy? (Y or N)");
    EXPECT_EQ(wordsOf(frames[3])[0], "Thou art sitting at the bar.");
    EXPECT_EQ(player.silverCoins, 100 - price);
    EXPECT_EQ(rathskellerHostMood, 1);
    EXPECT_EQ(firstFrameSaying("I'm sorry, you have not the funds."), -1);

    // A purse a silver short: nothing taken, and the host minds.
    std::srand(3);
    setSilvers(price - 1);
    player.copperCoins = 9;
    visit({"1", "2", "Y", "RETURN", "0", "0"});
    EXPECT_EQ(wordsOf(frames[3])[2], "I'm sorry, you have not the funds.");
    EXPECT_EQ(wordsOf(frames[4])[0], "Thou art sitting at the bar.");
    EXPECT_EQ(player.silverCoins, price - 1);
    EXPECT_EQ(player.copperCoins, 9);
    EXPECT_EQ(rathskellerHostMood, 0);
}

TEST_F(RathskellerVisit, HostGreetsByTheMoodLeftByEarlierVisits) {
    // Goodbye: +1. A tip too large (-1), then one of 0 silvers (+2).
    visit({"1", "0", "1", "SPACE"});
    EXPECT_EQ(wordsOf(frames.back())[1], "Thank you!  Please come again.");
    visit({"1", "0", "2", "9", "9", "9", "RETURN", "SPACE", "RETURN", "SPACE"});
    EXPECT_EQ(wordsOf(frames[0])[0], "Hello, Aldric!");
    const int refused = firstFrameSaying("Your generosity is greatly appreciated.");
    ASSERT_GE(refused, 0);
    EXPECT_EQ(wordsOf(frames[refused])[3], "However, your humor is not.");
    EXPECT_TRUE(frameShows(frames[refused + 1], "How many silvers"));
    EXPECT_EQ(player.silverCoins, 100);
    EXPECT_EQ(rathskellerHostMood, 2);

    // The mood outlives the character.
    resetPlayer();
    player.name = "Bryn";
    player.mapNumber = 0;
    setSilvers(0);
    visit({"0"});
    EXPECT_EQ(wordsOf(frames[0])[0], "Well met, Bryn is welcome here!");

    // With an empty purse every order sours the host further, and the
    // sourest greeting holds below -6.
    const std::vector<std::string> greetings = {
        "Thy welcome is wearing thin.",          "Hast thou brought enough cash?",
        "What dost thou here, insolent one!",    "What now, filthy Cheapskate?",
        "Thou fewmet, why art thou here?",       "Slimy thing, must thee darken my door?",
        "Slimy thing, must thee darken my door?"};
    visit({"1", "1", "1", "SPACE", "1", "1", "SPACE", "1", "1", "SPACE", "0", "0"});
    EXPECT_EQ(rathskellerHostMood, -1);
    for (const std::string& greeting : greetings) {
        visit({"1", "1", "1", "SPACE", "0", "0"});
        EXPECT_EQ(wordsOf(frames[0])[0], greeting) << rathskellerHostMood;
    }
    EXPECT_EQ(rathskellerHostMood, -8);
}

// The first frame from `from` on that is not the seat's, or -1.
int firstFrameOffTheSeat(std::size_t from) {
    for (std::size_t i = from; i < frames.size(); ++i) {
        if (!frameShows(frames[i], "What dost thou wish?")) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool startsOneOf(const std::string& shown, const char* const* texts, std::size_t count) {
    return std::any_of(texts, texts + count,
                       [&](const char* text) { return std::string(text).rfind(shown, 0) == 0; });
}

// With seed 11 the first stranger comes after some 180 seated frames and,
// once ignored, the second after some 390 more (no draw is made off the
// seat); the idle counts leave a margin over that.
TEST_F(RathskellerVisit, StrangerComesToASeatedPlayerAndTellsARumourForADrink) {
    std::srand(11);
    // Waiting at the round's question brings nobody; seated, he comes.
    visit(join({{"1", "2"},
                idle(600),
                {"N"},
                idle(400),
                {"SPACE", "3", "SPACE", "2", "N", "1", "Y", "SPACE"},
                idle(1200),
                {"0", "0"}}));
    for (int i = 2; i < 603; ++i) {
        ASSERT_TRUE(frameShows(frames[i], "A round for the house will cost:")) << i;
    }
    const int arrives = firstFrameOffTheSeat(603);
    ASSERT_GT(arrives, 603);
    const std::string description = words(frames[arrives][1]);
    EXPECT_TRUE(startsOneOf(description, strangerDescriptions, strangerDescriptionCount))
        << description;
    const int options = firstFrameSaying("Dost thou wish to:");
    ASSERT_GT(options, arrives);
    EXPECT_EQ(trimmed(frames[options][2].substr(9)), "(1) Buy him a drink");
    EXPECT_EQ(trimmed(frames[options][6].substr(9)), "(0) Ignore him");
    // "3": what he says, then the options again.
    const std::string said = words(frames[options + 1][1]);
    EXPECT_TRUE(startsOneOf(said, strangerLines, strangerLineCount)) << said;
    const std::vector<std::string> meal = wordsOf(frames[options + 3]);
    EXPECT_EQ(meal[1].rfind("The meal will cost you ", 0), 0u) << meal[1];
    EXPECT_EQ(meal[3], "OK (Y or N)");
    const std::string drink = wordsOf(frames[options + 5])[1];
    ASSERT_EQ(drink.rfind("The drink will cost you ", 0), 0u) << drink;
    const std::int32_t drinkPrice = std::stoi(drink.substr(24));
    EXPECT_GE(drinkPrice, 1);
    EXPECT_LE(drinkPrice, 8);
    EXPECT_EQ(drink, "The drink will cost you " + std::to_string(drinkPrice) + " silvers.");
    EXPECT_EQ(player.silverCoins, 100 - drinkPrice);
    // The rumour, then the seat: no second stranger this visit.
    const std::string rumour = words(frames[options + 6][1]);
    EXPECT_TRUE(startsOneOf(rumour, rathskellerRumours, rathskellerRumourCount)) << rumour;
    EXPECT_EQ(firstFrameOffTheSeat(options + 7), static_cast<int>(frames.size()) - 1);
    EXPECT_EQ(rathskellerHostMood, 0);
}

TEST_F(RathskellerVisit, IgnoredStrangerLetsAnotherComeAndAShortPurseSendsHimOff) {
    std::srand(11);
    setSilvers(0);
    visit(join(
        {{"1"}, idle(400), {"SPACE", "0"}, idle(800), {"SPACE", "1", "Y", "SPACE"}, {"0", "0"}}));
    const int first = firstFrameSaying("Dost thou wish to:");
    ASSERT_GE(first, 0);
    const int second = firstFrameOffTheSeat(first + 1);
    ASSERT_GT(second, first + 1);
    ASSERT_TRUE(
        startsOneOf(words(frames[second][1]), strangerDescriptions, strangerDescriptionCount))
        << "no second stranger";
    const int refused = firstFrameSaying("I'm sorry, you have not the funds.", second);
    ASSERT_GT(refused, second);
    EXPECT_TRUE(frameShows(frames[refused + 1], "What dost thou wish?"));
    // Failing to pay the stranger leaves the host's mood alone.
    EXPECT_EQ(rathskellerHostMood, 0);
}

TEST(Rathskeller, VisitEndsOneCellBackInEveryFacing) {
    // The cell behind the player, for each facing, from cell (20, 30).
    const struct {
        std::int32_t facing, previousX, previousY;
    } cases[] = {
        {Facing::west, 21, 30},
        {Facing::north, 20, 31},
        {Facing::east, 19, 30},
        {Facing::south, 20, 29},
    };
    for (const auto& c : cases) {
        player.facing = c.facing;
        player.x = 20;
        player.y = 30;
        player.previousX = c.previousX;
        player.previousY = c.previousY;
        player.cellOffset = 0.4f;
        player.screenMode = ScreenMode::maze;
        scriptKeys({"0"}); // leaves from the choice of seat
        visitRathskeller(29);
        EXPECT_EQ(player.x, c.previousX) << c.facing;
        EXPECT_EQ(player.y, c.previousY) << c.facing;
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}
