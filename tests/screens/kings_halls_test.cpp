// The kings' halls driven by scripted keys: the plea, the challenge and the
// fight armed, the half handed over, the slain king's hall, and the song
// that starts on entry whichever screen comes first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/guilds.h"
#include "items/object_buffer.h"
#include "shell/audio.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/no_waits.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();
std::vector<bool> songOnFrames;
std::vector<std::int32_t> lyricIndexOnFrames;

// Each frame's rows, whether the song was on, and where the lyrics stood;
// the lyric position is then moved on so that a reload would show.
void captureHallFrame() {
    captureLowerRows();
    songOnFrames.push_back(locationMusicPlaying);
    lyricIndexOnFrames.push_back(lyricNextIndex);
    lyricNextIndex = 1;
}

std::int32_t carryQuestItem(std::int32_t kind) {
    const std::int32_t row = addQuestItemOnFloor(kind);
    setObjectLocation(row, ObjectLocation::carried);
    return row;
}

class KingsHall : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        setLyricTiming(noTimeSpent, noSleep);
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        player.name = "Arden";
        player.objectCount = 0;
        songOnFrames.clear();
        lyricIndexOnFrames.clear();
        setFramePresentedHook(captureHallFrame);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setLyricTiming(nullptr, nullptr);
        stopLocationMusic();
    }

    static void atGoblinKing() {
        player.x = 2;
        player.y = 14;
        player.previousX = 3;
        player.previousY = 14;
    }
    static void atTrollKing() {
        player.x = 56;
        player.y = 57;
        player.previousX = 56;
        player.previousY = 58;
    }

    static void visit(void (*hall)(), const std::vector<std::string>& keys) {
        songOnFrames.clear();
        lyricIndexOnFrames.clear();
        visitPlace(hall, keys);
        EXPECT_FALSE(locationMusicPlaying);
    }
};

TEST_F(KingsHall, FirstVisitPleadsThenDemandArmsTheFight) {
    atGoblinKing();
    visit(runGoblinKing, {"", "1", "SPACE", "2", "1", "0", "SPACE"});
    ASSERT_EQ(frames.size(), 7u);
    // Columns count from 1.
    EXPECT_EQ(trimmed(frames[0][1]), " Welcome, Sir Traveller! Lend me thine");
    EXPECT_EQ(trimmed(frames[0][4]), " Bring it back and I'll reward thee. Go!");
    EXPECT_EQ(frames[2], frames[0]);
    EXPECT_EQ(words(frames[3][1]), "What shall you do?");
    EXPECT_EQ(trimmed(frames[3][3]), "     (1) Demand the Goblin's ring or");
    EXPECT_EQ(trimmed(frames[3][4]), "     (0) Leave?");
    EXPECT_EQ(words(frames[5][2]), "Thou cans't have the ring only by");
    EXPECT_EQ(words(frames[5][4]), "defeating me! Prepare to duel!");
    EXPECT_TRUE(player.goblinKingMet);
    EXPECT_TRUE(player.goblinKingDefied);
    EXPECT_TRUE(player.goblinFightPending);
    EXPECT_FALSE(player.trollKingMet);
    EXPECT_EQ(player.x, 3);
    EXPECT_EQ(player.y, 14);
    const std::int32_t seen[][2] = {{2, 13}, {2, 15}, {1, 14}};
    for (const auto& cell : seen) {
        EXPECT_TRUE(isCellSeen(1, cell[0], cell[1]));
    }
    EXPECT_FALSE(isCellSeen(1, 3, 14));

    // The next visit opens with the threat and passes through the silent
    // choice frame to the challenge.
    visit(runGoblinKing, {"SPACE", "5", "SPACE"});
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(words(frames[0][2]), "Art thou tired of living?");
    EXPECT_EQ(words(frames[0][4]), "Stand and fight!");
    for (const std::string& row : frames[1]) {
        EXPECT_EQ(words(row), "");
    }
    EXPECT_EQ(words(frames[2][2]), "Thou cans't have the ring only by");
}

TEST_F(KingsHall, CarriedHalfSkipsThePleaAndIsHandedOver) {
    atTrollKing();
    const std::int32_t half = carryQuestItem(1);
    visit(runTrollKing, {"0", "ESC", "SPACE", "1", "RETURN", "SPACE", "0"});
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_EQ(words(frames[0][1]), "Thou hast brought my treasure!");
    EXPECT_EQ(words(frames[0][2]), "Give me the ring half!");
    EXPECT_EQ(trimmed(frames[0][4]), "     (1) Give up the ring or");
    EXPECT_EQ(trimmed(frames[0][5]), "     (2) Refuse to give it up");
    EXPECT_EQ(frames[2], frames[0]);
    EXPECT_EQ(words(frames[4][2]), "Thou art wise not to risk my wrath.");
    EXPECT_EQ(words(frames[5][4]), "Thy reward is my thanks.");
    EXPECT_EQ(trimmed(frames[6][3]), "     (1) Demand the Troll's ring or");
    EXPECT_EQ(objectBuffer[half].location, ObjectLocation::gone);
    EXPECT_TRUE(player.trollRingHalfGiven);
    EXPECT_TRUE(player.trollKingMet);
    EXPECT_FALSE(player.trollKingDefied);
    EXPECT_EQ(player.x, 56);
    EXPECT_EQ(player.y, 58);
    // The song plays from the first frame though the greeting was skipped,
    // and its lyrics were loaded once, not on every frame.
    for (bool on : songOnFrames) {
        EXPECT_TRUE(on);
    }
    EXPECT_EQ(lyricIndexOnFrames[0], 0);
    EXPECT_EQ(lyricIndexOnFrames[1], 1);

    visit(runTrollKing, {"SPACE", "0"});
    EXPECT_EQ(words(frames[0][2]), "Welcome Arden.");
    EXPECT_EQ(words(frames[0][4]), "Hast thou more business here?");
}

TEST_F(KingsHall, RefusingTheHalfKeepsItAndArmsTheFight) {
    atGoblinKing();
    const std::int32_t half = carryQuestItem(0);
    visit(runGoblinKing, {"2", "SPACE"});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(words(frames[1][2]), "Foul friend to Trolls!");
    EXPECT_EQ(words(frames[1][4]), "Prepare to die.");
    EXPECT_EQ(objectBuffer[half].location, ObjectLocation::carried);
    EXPECT_TRUE(player.goblinKingDefied);
    EXPECT_TRUE(player.goblinFightPending);
    EXPECT_TRUE(player.goblinKingMet);
}

// Coming back still carrying the refused half, the hall opens at the choice
// screen, as it does whenever the wanted half is carried, so the greeting's
// threat is not shown: the entry rule wins over the greeting. The threat
// greets a defier who comes back without the half.
TEST_F(KingsHall, RefusedHalfStillCarriedReopensAtTheChallengeNotTheThreatAsTheEntryRuleSays) {
    atTrollKing();
    const std::int32_t half = carryQuestItem(1);
    visit(runTrollKing, {"2", "SPACE"});
    ASSERT_TRUE(player.trollFightPending);
    // The lair fight has not been fought yet; the fight stays armed.
    visit(runTrollKing, {"X", "RETURN", "SPACE"});
    ASSERT_EQ(frames.size(), 3u);
    // One silent frame of the defied choice, left on whatever the key.
    for (const std::string& row : frames[0]) {
        EXPECT_EQ(words(row), "");
    }
    for (std::size_t f = 1; f < frames.size(); ++f) {
        EXPECT_EQ(words(frames[f][2]), "Foul friend to Goblins!");
        EXPECT_EQ(words(frames[f][4]), "Prepare to die.");
    }
    EXPECT_EQ(objectBuffer[half].location, ObjectLocation::carried);
    EXPECT_TRUE(player.trollKingDefied);
    EXPECT_TRUE(player.trollFightPending);
    EXPECT_FALSE(player.trollRingHalfGiven);
    EXPECT_EQ(player.x, 56);
    EXPECT_EQ(player.y, 58);

    // Once the half is gone the greeting comes back, with the threat.
    setObjectLocation(half, ObjectLocation::gone);
    visit(runTrollKing, {"SPACE", "X", "SPACE"});
    EXPECT_EQ(words(frames[0][2]), "Art thou back again, Goblin-face?");
    EXPECT_EQ(words(frames[0][4]), "Thou'll not escape this time!");
}

TEST_F(KingsHall, SlainKingsHallArmsTheHordeOnSpaceOnly) {
    atTrollKing();
    player.trollKingMet = true;
    player.trollKingDefied = true;
    player.trollKingSlain = true;
    // The greeting does not load its script again on every frame.
    visit(runTrollKing, {"1", "0", "", "SPACE"});
    ASSERT_EQ(frames.size(), 4u);
    for (const CapturedFrame& frame : frames) {
        EXPECT_EQ(words(frame[2]), "Thief! Thou hast dared to steal from the");
        EXPECT_EQ(words(frame[3]), "Trolls! Now thou must fight the horde!");
        EXPECT_EQ(words(frame[4]), "");
    }
    EXPECT_EQ(lyricIndexOnFrames, (std::vector<std::int32_t>{0, 1, 1, 1}));
    EXPECT_TRUE(player.trollFightPending);
    EXPECT_FALSE(player.goblinFightPending);
}

} // namespace
