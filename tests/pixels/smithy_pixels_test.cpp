// The smithies driven by scripted keys: the closed door, the welcome, the
// wares of the day with their prices in copper, the bargains and what they
// leave in the purse and the object buffer, and the song.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/audio.h"
#include "shell/number_format.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/no_waits.h"
#include "support/picture_test_support.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/smithy_rules.h"
#include "trade/trade.h"
#include "world/player_record.h"

using picture_test::pictureShows;

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();

// The song's state on every presented frame, with the frame's rows.
std::vector<bool> songOnFrames;
void captureFrameAndSong() {
    captureLowerRows();
    songOnFrames.push_back(isPlaceMusicPlaying());
}

constexpr std::int32_t sharp = 0;
constexpr std::int32_t best = 2;
constexpr std::int32_t knight = 3;

// Sharp's wares: the Stiletto, a Dagger, Padded Armor, Leather Armor, a
// Battle Axe, Ring Mail, a Longsword, Splint Mail, Banded and Plate Armor.
const std::int32_t testStock[smithStockSize] = {0, 1, 4, 9, 11, 15, 17, 19, 21, 22};

// The frame's purse line, or "" when it shows none.
std::string purseLine(const CapturedFrame& frame) {
    for (const std::string& row : frame) {
        if (row.find("Your coins in copper") != std::string::npos) {
            return row;
        }
    }
    return "";
}

class Smithy : public PlaceScreenTest {
  protected:
    Smithy() : PlaceScreenTest({9, 14, 9, 13}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        ASSERT_TRUE(loadWeaponTableFrom(weaponFilePath));
        setLyricTiming(noTimeSpent, noSleep);
        player.screenMode = ScreenMode::maze;
        player.hour = 12;
        player.daylightPhase = 0;
        setPurse(0, 0, 100000);
        player.objectCount = 0;
        atSmith(sharp);
        for (auto& row : smithStock) {
            std::copy(std::begin(testStock), std::end(testStock), row);
        }
        // Tests call SetUp again for each of their cases.
        frames.clear();
        songOnFrames.clear();
        setFramePresentedHook(captureFrameAndSong);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setLyricTiming(nullptr, nullptr);
        stopPlaceMusic();
    }
    static void atSmith(std::int32_t smith) { player.placeId = smithTable[smith].placeId; }
    // Runs the smithy on the keys; every key must be read.
    static void visit(const std::vector<std::string>& keys) {
        visitPlace(runSmithy, keys, VisitEnd::anywhere);
    }
};

} // namespace

TEST_F(Smithy, ClosedSmithsNameTheirHoursAndIgnoreUp) {
    const struct {
        std::int32_t smith, hour;
        const char* hours;
    } cases[] = {
        {knight, 15, "We are open from 11:00 in the morning@to 15:00 in the afternoon."},
        {knight, 10, "We are open from 11:00 in the morning@to 15:00 in the afternoon."},
        {best, 19, "We are open from 8:00 in the morning@to 19:00 in the evening."},
        {sharp, 3, "We are open from 4:00 in the morning@to 20:00 in the evening."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        SetUp();
        atSmith(c.smith);
        player.hour = c.hour;
        const std::int32_t songFrames = songFrameCount;
        visit({"", "up", "", "X"});
        ASSERT_EQ(frames.size(), 4u);
        const std::string text = c.hours;
        const std::string first = text.substr(0, text.find('@'));
        const std::string second = text.substr(text.find('@') + 1);
        for (const CapturedFrame& f : frames) {
            EXPECT_NE(f[1].find("Sorry, we are closed. Come back"), std::string::npos) << f[1];
            EXPECT_NE(f[4].find(first), std::string::npos) << f[4];
            EXPECT_NE(f[5].find(second), std::string::npos) << f[5];
            EXPECT_NE(f[9].find("( Press a key )"), std::string::npos);
        }
        // The closed door is a song frame, but no song plays.
        EXPECT_EQ(songFrameCount, songFrames + 4);
        EXPECT_TRUE(std::none_of(songOnFrames.begin(), songOnFrames.end(),
                                 [](bool playing) { return playing; }));
        expectBackOnTheStreet();
    }
}

TEST_F(Smithy, TheWaresOfTheDayShowTheirPricesInCopperAndTheSongPlaysUntilLeaving) {
    // Down four times shows rows 4 to 9: the Battle Axe (16930 x 1.65f =
    // 27934) to Plate Armor; Banded Armor lists at 52,799, not 52,800.
    visit({"", "Y", "", "down", "down", "down", "down", "down", "ESC"});
    const CapturedFrame& welcome = frames.at(0);
    EXPECT_TRUE(frameShows(welcome, 0, 13, "Welcome Stranger!"));
    EXPECT_TRUE(frameShows(welcome, 3, 7, "Do you wish to see our wares?"));
    EXPECT_NE(welcome[5].find("(Yes or No)"), std::string::npos) << welcome[5];

    const CapturedFrame& top = frames.at(2);
    EXPECT_NE(top[0].find("What would you like? (0 to leave)"), std::string::npos) << top[0];
    EXPECT_TRUE(frameShows(top, 2, 2, "1) " + weaponTable[61].name)) << top[2];
    EXPECT_TRUE(frameShows(top, 2, 30, "186")) << top[2]; // 113 x 1.65f
    EXPECT_TRUE(frameShows(top, 2, 34, "coppers")) << top[2];
    EXPECT_TRUE(frameShows(top, 4, 2, "3) Padded Armor")) << top[4];
    EXPECT_TRUE(frameShows(top, 4, 28, "3,629")) << top[4]; // 3629.99...
    EXPECT_TRUE(frameShows(top, 8, 2, "{")) << top[8];
    EXPECT_FALSE(frameShows(top, 1, 2, "}")) << top[1];

    const CapturedFrame& bottom = frames.back();
    EXPECT_TRUE(frameShows(bottom, 1, 2, "}")) << bottom[1];
    EXPECT_FALSE(frameShows(bottom, 8, 2, "{")) << bottom[8];
    EXPECT_TRUE(frameShows(bottom, 2, 2, "1) " + weaponTable[66].name)) << bottom[2];
    EXPECT_TRUE(frameShows(bottom, 2, 27, "27,934")) << bottom[2];
    EXPECT_TRUE(frameShows(bottom, 6, 2, "5) Banded Armor")) << bottom[6];
    EXPECT_TRUE(frameShows(bottom, 6, 27, "52,799")) << bottom[6];
    EXPECT_TRUE(frameShows(bottom, 7, 27, "68,474")) << bottom[7]; // 41500 x 1.65f

    // Silent on the first welcome frame, then playing to the end.
    ASSERT_EQ(songOnFrames.size(), frames.size());
    EXPECT_FALSE(songOnFrames.front());
    EXPECT_TRUE(std::all_of(songOnFrames.begin() + 2, songOnFrames.end(),
                            [](bool playing) { return playing; }));
    // The script loads before the second frame; every frame from there on
    // is a song frame that steps the lyrics.
    EXPECT_GT(lyricLineCount, 0);
    EXPECT_EQ(songFrameCount, static_cast<std::int32_t>(frames.size()) - 1);
    EXPECT_GT(lyricNextIndex, 0);
    EXPECT_TRUE(pictureShows(9));
    expectBackOnTheStreet();
}

TEST_F(Smithy, EveryWayOutStopsTheSongAndStepsBack) {
    const std::vector<std::vector<std::string>> ways = {
        {"", "N"}, {"", "down"}, {"", "Y", "ESC"}, {"", "Y", "0"}, {"", "X", "Y", "", "0"}};
    for (const auto& keys : ways) {
        SCOPED_TRACE(keys.back());
        SetUp();
        visit(keys);
        expectBackOnTheStreet();
    }
}

TEST_F(Smithy, AtNightThePictureIsTheNightOne) {
    player.daylightPhase = 1;
    visit({"N"});
    EXPECT_TRUE(pictureShows(8));
    EXPECT_FALSE(pictureShows(9));
    player.daylightPhase = 2; // twilight
    visit({"N"});
    EXPECT_TRUE(pictureShows(9));
}

TEST_F(Smithy, ACellThatNamesNoSmithLeavesAtOnce) {
    for (std::int32_t placeId : {0, 54, 59, -3}) {
        player.placeId = placeId;
        player.screenMode = ScreenMode::maze;
        visit({});
        EXPECT_TRUE(frames.empty());
        expectBackOnTheStreet();
    }
}

namespace {

// An offer typed at the prompt, digit by digit.
std::vector<std::string> offer(const std::string& digits) {
    std::vector<std::string> keys = {"2"};
    for (char d : digits) {
        keys.push_back(std::string(1, d));
    }
    keys.push_back("RETURN");
    return keys;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> keys;
    for (const auto& part : parts) {
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

} // namespace

TEST_F(Smithy, AgreedWaresAreCarriedAndPaidInCopper) {
    const struct {
        const char* name;
        std::string pickKey;
        std::int32_t price;
        bool weapon;
        std::vector<std::int32_t> rows;
    } cases[] = {
        // 113 x 2.35f = 265.549...
        {"a Stiletto", "1", 265, true, {61}},
        // 10010 x 2.35f = 23523.49...: three carried pieces
        {"Ring Mail", "6", 23523, false, {12, 13, 14}},
        // 2200 x 2.35f = 5169.99...: four carried pieces
        {"Padded Armor", "3", 5169, false, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        atSmith(knight);
        player.copperCoins = 30000;
        visit({"Y", c.pickKey, "", "1", "", "X", "ESC"});
        const CapturedFrame& quote = frames.at(2);
        EXPECT_NE(quote[0].find(std::string("The cost for ") + c.name), std::string::npos)
            << quote[0];
        EXPECT_NE(quote[1].find("is " + formatWithComma(c.price) + " coppers. Agreed?"),
                  std::string::npos)
            << quote[1];
        EXPECT_TRUE(frameShows(quote, 5, 11, "3) No sale")) << quote[5];
        EXPECT_TRUE(frameShows(quote, 6, 11, "0) Leave")) << quote[6];
        EXPECT_NE(purseLine(quote).find("30,000"), std::string::npos) << purseLine(quote);
        EXPECT_TRUE(anyFrameSays("An excellent choice!"));
        EXPECT_EQ(player.copperCoins, 30000 - c.price);
        // Back at the list, which shows the purse after the payment.
        const std::string after = purseLine(frames.back());
        EXPECT_NE(after.find(formatWithComma(30000 - c.price)), std::string::npos) << after;
        EXPECT_NE(frames.back()[0].find("What would you like?"), std::string::npos);
        ASSERT_EQ(player.objectCount, static_cast<std::int32_t>(c.rows.size()));
        for (std::size_t n = 0; n < c.rows.size(); ++n) {
            EXPECT_EQ(objectBuffer[n].type, c.weapon ? ObjectType::weapon : ObjectType::armour);
            EXPECT_EQ(objectBuffer[n].tableIndex, c.rows[n]);
            EXPECT_EQ(objectBuffer[n].location, ObjectLocation::carried);
        }
        // Agreeing to the quoted price leaves the standing alone.
        EXPECT_EQ(player.smithStanding[knight], 2);
        expectBackOnTheStreet();
    }
}

TEST_F(Smithy, BargainsEndInASaleAShortPurseOrBeingThrownOut) {
    const struct {
        const char* name;
        std::int32_t purse;
        std::vector<std::string> keys;
        const char* said; // on some frame
        std::int32_t paid;
        std::int32_t objects;
        std::int32_t standing;
    } cases[] = {
        // An offer above the list price is accepted and charged in full.
        {"offer above the list", 1000, joined({{"Y", "1"}, offer("300"), {"X", "X", "ESC"}}),
         "Agreed!", 300, 1, 3},
        {"short purse", 264, {"Y", "1", "1", "X", "ESC"}, "THAT OFFENDS ME DEEPLY!", 0, 0, 2},
        {"accepted but short", 250, joined({{"Y", "1"}, offer("300"), {"X", "X", "ESC"}}),
         "agree to something that you can afford!", 0, 0, 2},
        // The first offer below the floor brings the demand; agreeing pays it.
        {"demand then agree", 1000, joined({{"Y", "1"}, offer("50"), {"1", "X", "ESC"}}),
         "I demand at least 199 coppers!", 199, 1, 2},
        {"thrown out", 1000, joined({{"Y", "1"}, offer("50"), offer("60"), {"X"}}),
         "Leave my shoppe and don't return", 0, 0, 1},
        // An offer of 0 is back at the list; "No sale" too; "Leave" ends it.
        {"offer of nothing", 1000, joined({{"Y", "1"}, offer(""), {"ESC"}}), "What would you like?",
         0, 0, 2},
        {"no sale", 1000, {"Y", "1", "3", "0"}, "What would you like?", 0, 0, 2},
        {"leave", 1000, {"Y", "1", "0"}, "The cost for a Stiletto", 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        atSmith(knight);
        player.copperCoins = c.purse;
        visit(c.keys);
        EXPECT_TRUE(anyFrameSays(c.said));
        EXPECT_EQ(player.copperCoins, c.purse - c.paid);
        EXPECT_EQ(player.objectCount, c.objects);
        EXPECT_EQ(player.smithStanding[knight], c.standing);
        // Playing to the last frame, stopped on the way out.
        ASSERT_FALSE(songOnFrames.empty());
        EXPECT_TRUE(songOnFrames.back());
        expectBackOnTheStreet();
    }
}

TEST_F(Smithy, ASuitThatFindsNoRoomIsRefusedBeforeAnyMoneyIsTaken) {
    // 97 carried rows leave room for three pieces: Ring Mail fits, Padded
    // Armor's four do not.
    for (std::int32_t n = 0; n < 97; ++n) {
        objectBuffer[n] = {ObjectType::clothing, 13, ObjectLocation::carried, 0, 0, 0, 0};
    }
    player.objectCount = 97;
    atSmith(knight);
    visit({"Y", "3", "1", "SPACE", "ESC"});
    EXPECT_EQ(player.copperCoins, 100000);
    EXPECT_EQ(player.objectCount, 97);
    visit({"Y", "6", "1", "X", "ESC"});
    EXPECT_EQ(player.copperCoins, 100000 - 23523);
    EXPECT_EQ(player.objectCount, 100);
    EXPECT_EQ(objectBuffer[99].tableIndex, 14);
}
