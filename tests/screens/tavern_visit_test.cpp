// The taverns driven by scripted keys: from the door to a seat, orders and
// what they change, rounds for the house, a regular's free drink and meal,
// the song and its lyrics, the job offer, and the doors that turn one away.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/new_character.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "lodging/tavern_visit_rules.h"
#include "platform/platform_errors.h"
#include "shell/audio.h"
#include "shell/song_files.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/no_waits.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/jobs.h"
#include "world/automap.h"
#include "world/player_record.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();
std::vector<bool> songOnFrames;
std::vector<std::string> wordsOnFrames;
void captureFrameAndSong() {
    captureLowerRows();
    songOnFrames.push_back(isPlaceMusicPlaying());
    wordsOnFrames.push_back(lyricBaseLine);
}

constexpr std::int32_t flamingDragon = 0;
constexpr std::int32_t mistyMountain = 1;
constexpr std::int32_t happyHunter = 3;
constexpr std::int32_t lustyLloyds = 13;

// Wine, Water, a Water Flask, Milk, Beer, Ale; Vegetable Soup, Leg of Dragon,
// a Food Packet, Ham, Gruel, Bagel.
const std::int32_t testDrinks[tavernMenuSize] = {4, 7, 0, 1, 2, 3};
const std::int32_t testDishes[tavernMenuSize] = {11, 7, 22, 8, 23, 24};

// The texts of the message screens in the order first shown.
std::vector<std::string> messagesShown(const std::vector<std::string>& candidates) {
    std::vector<std::string> shown;
    for (const CapturedFrame& f : frames) {
        for (const std::string& text : candidates) {
            if (frameShows(f, text, RowMatch::anywhere) &&
                (shown.empty() || shown.back() != text)) {
                shown.push_back(text);
            }
        }
    }
    return shown;
}

class TavernVisit : public PlaceScreenTest {
  protected:
    TavernVisit() : PlaceScreenTest({20, 14, 20, 13}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        setLyricTiming(noTimeSpent, noSleep);
        player.screenMode = ScreenMode::maze;
        player.hour = 12;
        player.name = "Brynn";
        setPurse(0, 0, 1000);
        player.thirst = 30;
        player.hunger = 30;
        player.intoxication = 0;
        player.foodTally = 0;
        player.waterFlasks = 2;
        player.foodPackets = 2;
        std::fill(std::begin(player.tavernStanding), std::end(player.tavernStanding), 2);
        for (std::int32_t t = 0; t < tavernCount; ++t) {
            std::copy(std::begin(testDrinks), std::end(testDrinks), tavernDrinkMenus[t]);
            std::copy(std::begin(testDishes), std::end(testDishes), tavernFoodMenus[t]);
        }
        atTavern(flamingDragon);
        songOnFrames.clear();
        wordsOnFrames.clear();
        setFramePresentedHook(captureFrameAndSong);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setLyricTiming(nullptr, nullptr);
        stopPlaceMusic();
        // Paid dues last for the run; put the clubs back for the next test.
        restoreTavernDues();
    }
    static void atTavern(std::int32_t t) { player.placeId = tavernTable[t].placeId; }
    // Runs the tavern on the keys; every key must be read.
    static void visit(const std::vector<std::string>& keys) {
        visitPlace(runTavern, keys, VisitEnd::anywhere);
    }
};

} // namespace

TEST_F(TavernVisit, FromTheEntranceToTheBarOrderingADrinkAndADish) {
    visit({"QUIT", "1", "1", "1", "SPACE", "2", "1", "SPACE", "0"});
    ASSERT_FALSE(frames.empty());
    const CapturedFrame& welcome = frames.front();
    EXPECT_TRUE(frameShows(welcome, 0, 7, "Welcome Stranger! You are at"));
    EXPECT_TRUE(frameShows(welcome, 1, 7, "the entrance. Do you wish to"));
    EXPECT_TRUE(frameShows(welcome, 3, 9, "1) Go to the bar"));
    EXPECT_TRUE(frameShows(welcome, 5, 9, "3) Sit in a private booth"));
    EXPECT_TRUE(frameShows(welcome, 6, 9, "4) Apply for a job"));
    EXPECT_TRUE(frameShows(welcome, 7, 9, "0) Leave"));
    EXPECT_TRUE(anyFrameSays("You are sitting at the bar."));
    EXPECT_TRUE(anyFrameSays("A few nuts"));
    EXPECT_TRUE(anyFrameSays("Right away!"));

    // Wine at factor 1.2 costs 4, the soup 6.
    const auto list = std::find_if(frames.begin(), frames.end(), [](const CapturedFrame& f) {
        return frameShows(f, "What would you like? (0 to go back)", RowMatch::anywhere);
    });
    ASSERT_NE(list, frames.end());
    EXPECT_TRUE(frameShows(*list, 2, 2, "1) Wine"));
    EXPECT_TRUE(frameShows(*list, 2, 30, "4   coppers"));
    EXPECT_TRUE(frameShows(*list, 4, 2, "3) Water Flask"));
    EXPECT_TRUE(frameShows(*list, 4, 30, "6   coppers"));

    EXPECT_EQ(player.copperCoins, 1000 - 4 - 6);
    EXPECT_EQ(player.thirst, 28);
    EXPECT_EQ(player.intoxication, 2);
    EXPECT_EQ(player.hunger, 22);
    EXPECT_EQ(player.foodTally, 16);

    // The last seated frame has both names on the table, in gold.
    const CapturedFrame& last = frames.back();
    EXPECT_TRUE(frameShows(last, 1, 7, "Wine"));
    EXPECT_TRUE(frameShows(last, 1, 23, "Vegetable Soup"));
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, OrdersAddFlasksAndPacketsAndAFifthReplacesTheFirstName) {
    atTavern(lustyLloyds); // factor 1.0: list prices
    visit({"2", "1", "3", "SPACE", "2", "3", "SPACE", "2", "2", "SPACE", "1", "2", "SPACE", "1",
           "4", "SPACE", "0"});
    EXPECT_TRUE(anyFrameSays("You are at your table."));
    EXPECT_TRUE(anyFrameSays("Popcorn"));
    EXPECT_EQ(player.waterFlasks, 3);
    EXPECT_EQ(player.foodPackets, 2 + 1 + 2);
    EXPECT_EQ(player.foodTally, 44);
    EXPECT_EQ(player.thirst, 30 - 8 - 6);
    EXPECT_EQ(player.copperCoins, 1000 - 5 - 25 - 300 - 1 - 2);
    const CapturedFrame& last = frames.back();
    EXPECT_TRUE(frameShows(last, 1, 7, "Milk"));
    EXPECT_TRUE(frameShows(last, 1, 23, "Food Packet"));
    EXPECT_TRUE(frameShows(last, 2, 7, "Leg of Dragon"));
    EXPECT_TRUE(frameShows(last, 2, 23, "Water"));
}

TEST_F(TavernVisit, AShortPurseIsRefusedWithoutChargeAndEscLeavesFromTheList) {
    player.copperCoins = 3;
    visit({"1", "1", "1", "SPACE", "ESC"}); // Wine costs 4
    EXPECT_TRUE(anyFrameSays("I'm sorry... You have not the funds."));
    EXPECT_FALSE(anyFrameSays("Right away!"));
    EXPECT_EQ(player.copperCoins, 3);
    EXPECT_EQ(player.hunger, 30);
    EXPECT_EQ(player.thirst, 30);
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, AnOrderWhoseFlasksOrPacketsCannotBeCarriedIsRefusedWithoutCharge) {
    const struct {
        std::vector<std::string> keys;
        std::int32_t flasks, packets;
    } cases[] = {
        {{"1", "1", "3", "SPACE", "ESC"}, INT32_MAX, 2},     // a Water Flask
        {{"1", "2", "2", "SPACE", "ESC"}, 2, INT32_MAX - 1}, // Leg of Dragon brings two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys[1]);
        player.waterFlasks = c.flasks;
        player.foodPackets = c.packets;
        frames.clear();
        visit(c.keys);
        EXPECT_TRUE(anyFrameSays("Thou canst carry no more!"));
        EXPECT_FALSE(anyFrameSays("Right away!"));
        EXPECT_EQ(player.copperCoins, 1000);
        EXPECT_EQ(player.waterFlasks, c.flasks);
        EXPECT_EQ(player.foodPackets, c.packets);
        EXPECT_EQ(player.hunger, 30);
        expectBackOnTheStreet();
    }
}

TEST_F(TavernVisit, LongPricesKeepABlankBeforeCoppers) {
    atTavern(mistyMountain);
    tavernTable[mistyMountain].dues = 0;
    visit({"1", "2", "0", "0"});
    const auto list = std::find_if(frames.begin(), frames.end(), [](const CapturedFrame& f) {
        return frameShows(f, "Leg of Dragon", RowMatch::anywhere);
    });
    ASSERT_NE(list, frames.end());
    EXPECT_TRUE(frameShows(*list, 3, 28, "1,050 coppers"));
}

TEST_F(TavernVisit, RoundsForTheHouseRaiseTheStandingAndThePatronsReact) {
    atTavern(lustyLloyds); // a round costs 80
    player.copperCoins = 80 * 5;
    std::vector<std::string> keys = {"1"};
    for (int round = 0; round < 6; ++round) {
        keys.insert(keys.end(), {"3", "X", "Y", "SPACE"});
    }
    keys.insert(keys.end(), {"3", "N", "0"});
    visit(keys);
    EXPECT_TRUE(anyFrameSays("A round for the house will cost"));
    EXPECT_TRUE(anyFrameSays("80 coppers."));
    EXPECT_TRUE(anyFrameSays("Dost thou still wish to buy? (Y or N)"));
    // The friends' line is broken in two; its last words are shown. The
    // toast to a short name fits one row.
    const std::vector<std::string> shown =
        messagesShown({"The patrons go up to the bar.", "friends, Adventurer.",
                       "All the patrons applaud your generosity!", "A toast to our friend, Brynn.",
                       "I'm sorry you have not the funds."});
    const std::vector<std::string> expected = {
        "The patrons go up to the bar.", "friends, Adventurer.",
        "All the patrons applaud your generosity!", "A toast to our friend, Brynn.",
        "I'm sorry you have not the funds."};
    // Rounds two and three give the same text, so it shows once in a row.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(player.copperCoins, 0);
    // Five bought, one ordered without the funds.
    EXPECT_EQ(player.tavernStanding[lustyLloyds], 2 + 5 - 1);
    EXPECT_EQ(player.tavernStanding[flamingDragon], 2);
}

TEST_F(TavernVisit, AnUnpaidRoundLowersTheStandingSoTheNextGetsFewTakers) {
    atTavern(lustyLloyds);
    player.copperCoins = 79;
    player.tavernStanding[lustyLloyds] = 1;
    visit({"1", "3", "Y", "SPACE", "0"});
    EXPECT_TRUE(anyFrameSays("I'm sorry you have not the funds."));
    EXPECT_EQ(player.copperCoins, 79);
    EXPECT_EQ(player.tavernStanding[lustyLloyds], 0);
    player.copperCoins = 80;
    frames.clear();
    visit({"1", "3", "Y", "SPACE", "0"});
    EXPECT_TRUE(anyFrameSays("A few people take up your offer."));
    EXPECT_EQ(player.tavernStanding[lustyLloyds], 1);
}

TEST_F(TavernVisit, AStandingAtTheBottomStaysThereInsteadOfWrapping) {
    player.copperCoins = 0;
    player.tavernStanding[flamingDragon] = INT32_MIN;
    visit({"1", "3", "Y", "SPACE", "0"});
    EXPECT_EQ(player.tavernStanding[flamingDragon], INT32_MIN);
}

TEST_F(TavernVisit, APennilessRegularGetsADrinkThenAMealBeforeTheWelcome) {
    player.copperCoins = 0;
    player.waterFlasks = 0;
    player.foodPackets = 0;
    player.thirst = 57;
    player.hunger = 97;
    player.tavernStanding[flamingDragon] = 4;
    visit({"1", "SPACE", "SPACE", "0"}); // the "1" falls on the first message
    // The texts run past the 40 columns; their last words are shown.
    const std::vector<std::string> shown = messagesShown(
        {"Let me get you a drink.", "Let me get you some food.", "Welcome Stranger!"});
    const std::vector<std::string> expected = {"Let me get you a drink.",
                                               "Let me get you some food.", "Welcome Stranger!"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(player.thirst, 0);
    EXPECT_EQ(player.hunger, 0);
    EXPECT_EQ(player.waterFlasks, 1);
    EXPECT_EQ(player.foodPackets, 1);
}

TEST_F(TavernVisit, NoCharityForAStrangerOrAThirstNotYetDire) {
    player.copperCoins = 0;
    player.waterFlasks = 0;
    player.thirst = 57;
    player.tavernStanding[flamingDragon] = 3;
    visit({"0"});
    EXPECT_EQ(player.thirst, 57);
    EXPECT_FALSE(anyFrameSays("Friend, you thirst."));
    player.tavernStanding[flamingDragon] = 4;
    player.thirst = 56;
    visit({"0"});
    EXPECT_EQ(player.thirst, 56);
    EXPECT_FALSE(anyFrameSays("Friend, you thirst."));
}

TEST_F(TavernVisit, TheSongPlaysAndItsLyricsStepOnEveryTavernFrame) {
    visit({"2", "3", "Y", "SPACE", "0"});
    ASSERT_GE(songOnFrames.size(), 2u);
    EXPECT_TRUE(songOnFrames.front());
    EXPECT_GT(lyricLineCount, 0) << "the song's lyric script was read";
    // Counted since the script was loaded on the first welcome frame: the
    // seat, the offer and the seat again; the reaction does not step it.
    EXPECT_EQ(songFrameCount, 3);
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, TheBoothSilencesTheSongAndF1RestartsItAtTheEntrance) {
    visit({"F1", "3", "0"});
    ASSERT_EQ(songOnFrames.size(), 3u);
    EXPECT_TRUE(songOnFrames[0]);
    EXPECT_TRUE(songOnFrames[1]) << "F1 plays the song again";
    EXPECT_FALSE(songOnFrames[2]);
    EXPECT_TRUE(frameShows(frames[2], 0, 7, "You are in a private booth."));
    EXPECT_TRUE(frameShows(frames[2], 3, 7, "A smokey torch  A few nuts"));
    expectBackOnTheStreet();
}

namespace {

// Runs the test from an empty folder, where no song, script or picture of
// the game can be opened, with the platform's and the game's error lines kept.
class FromAFolderWithoutTheGame {
  public:
    FromAFolderWithoutTheGame()
        : gameFolder_(std::filesystem::current_path()),
          empty_(std::filesystem::temp_directory_path() /
                 ("qvz-tavern-" + std::to_string(::getpid()))),
          platformErrors_(platformErrors().rdbuf(platform_.rdbuf())),
          gameErrors_(std::cerr.rdbuf(game_.rdbuf())) {
        std::filesystem::create_directories(empty_);
        std::filesystem::current_path(empty_);
    }
    ~FromAFolderWithoutTheGame() {
        std::filesystem::current_path(gameFolder_);
        std::filesystem::remove_all(empty_);
        platformErrors().rdbuf(platformErrors_);
        std::cerr.rdbuf(gameErrors_);
    }
    // A file of the game's tree, planted in the empty folder.
    void plant(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = empty_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string platformReports() const { return platform_.str(); }
    std::string gameReports() const { return game_.str(); }

  private:
    std::filesystem::path gameFolder_;
    std::filesystem::path empty_;
    std::ostringstream platform_;
    std::ostringstream game_;
    std::streambuf* platformErrors_;
    std::streambuf* gameErrors_;
};

std::size_t timesSaid(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

// The words keep their own time: F1 starts them again though the music
// would not open, and the stream that never opened is not played.
TEST_F(TavernVisit, F1WithASongThatWouldNotOpenStartsItsWordsAgainAndPlaysNothing) {
    std::string platform;
    std::string game;
    {
        const FromAFolderWithoutTheGame folder;
        for (std::int32_t r = 1; r <= 5; ++r) {
            folder.plant(lyricScriptPath(songLyricScript(tavernSong(r, false)), false),
                         "BLUE\n1,FIRST\n1,SECOND\n1,THIRD\nEOF\n");
        }
        visit({"", "", "F1", "0"});
        platform = folder.platformReports();
        game = folder.gameReports();
    }
    // The song is reported once, on the first frame; its script opens.
    EXPECT_EQ(timesSaid(platform, ".ogg"), 1u) << platform;
    EXPECT_EQ(timesSaid(platform, "asked to play with no file open"), 0u) << platform;
    EXPECT_EQ(timesSaid(game, "lyrics file could not be loaded"), 0u) << game;
    // The script is read on the first frame and steps a line a frame; F1 on
    // the third sends the fourth back to the first line.
    EXPECT_EQ(wordsOnFrames, (std::vector<std::string>{"", "FIRST", "SECOND", "FIRST"}));
    ASSERT_EQ(songOnFrames.size(), 4u);
    for (const bool playing : songOnFrames) {
        EXPECT_FALSE(playing);
    }
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, TheJobOfferIgnoresQuitAndReturnsToTheEntrance) {
    tavernJobOffers[flamingDragon] = {noJobOpening, 0, 0};
    visit({"4", "QUIT", "SPACE", "down"});
    // A closed window is no key on the job screens either.
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                            [](const CapturedFrame& f) {
                                return frameShows(f, "job openings at the moment.",
                                                  RowMatch::anywhere);
                            }),
              2);
    EXPECT_TRUE(frameShows(frames.back(), "Welcome Stranger!", RowMatch::anywhere));
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, AClosedTavernNamesItsHoursAndIgnoresQuit) {
    atTavern(happyHunter);
    player.hour = 7;
    visit({"QUIT", "1"});
    EXPECT_TRUE(anyFrameSays("Sorry, we are closed. Come back"));
    EXPECT_TRUE(anyFrameSays("We are open from 0:00 in the morning"));
    EXPECT_FALSE(anyFrameSays("Welcome Stranger!"));
    expectBackOnTheStreet();
}

TEST_F(TavernVisit, AClubLetsInAPayingMemberAtAnyHour) {
    atTavern(mistyMountain);
    player.hour = 5; // closed hours
    player.copperCoins = 3000;
    visit({"Y", "0"});
    EXPECT_TRUE(anyFrameSays("To enter you must become a member."));
    EXPECT_TRUE(anyFrameSays("Dues are 3,000 copper coins."));
    EXPECT_TRUE(frameShows(frames.back(), "Welcome Stranger!", RowMatch::anywhere));
    EXPECT_EQ(player.copperCoins, 0);
    EXPECT_EQ(tavernTable[mistyMountain].dues, 0);
}

TEST_F(TavernVisit, AClubTurnedDownOrUnpaidSendsThePlayerBackToTheStreet) {
    const struct {
        const char* what;
        std::int32_t copper;
        std::vector<std::string> keys;
    } cases[] = {
        {"a No", 3000, {"QUIT", "N"}},
        {"one copper short", 2999, {"Y", "QUIT", "SPACE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atTavern(mistyMountain);
        player.hour = 12; // within its hours: only the dues keep the door
        player.copperCoins = c.copper;
        frames.clear();
        visit(c.keys);
        EXPECT_TRUE(
            frameShows(frames.front(), "To enter you must become a member.", RowMatch::anywhere));
        EXPECT_EQ(anyFrameSays("I'm sorry... You have not the funds."), c.copper < 3000);
        EXPECT_FALSE(anyFrameSays("Welcome Stranger!"));
        EXPECT_EQ(player.copperCoins, c.copper);
        EXPECT_EQ(tavernTable[mistyMountain].dues, 3000);
        expectBackOnTheStreet();
    }
}

TEST_F(TavernVisit, TheBuildingsCellsAreSeenOnEntry) {
    atTavern(happyHunter);
    player.hour = 3;
    player.mapNumber = 0;
    visit({"0"});
    for (std::int32_t x : {7, 8, 9, 10}) {
        EXPECT_TRUE(isCellSeen(0, x, 39)) << x;
    }
    EXPECT_FALSE(isCellSeen(0, 11, 39));
}

TEST_F(TavernVisit, ACellNamingNoTavernStepsBackAtOnce) {
    player.placeId = 99;
    visit({});
    EXPECT_TRUE(frames.empty());
    expectBackOnTheStreet();
}
