// The cast menu and the screens of a cast, driven by scripted keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "guilds/guild_tables.h"
#include "items/spell_casting.h"
#include "items/spell_casting_screens.h"
#include "shell/audio_streams.h"
#include "shell/random.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"

namespace {

// The lower rows of a frame and whether the spell sound was playing.
struct Shown {
    // The lower text area's rows 0 to 9, trimmed, so tests compare text without padding.
    std::vector<std::string> rows;
    // Read when the frame is presented, so a frame shows whether the sound started before it or
    // not.
    bool soundPlaying;
};

// A function-local static, so the plain hook function and the tests share one list; SetUp clears
// it, so each test sees only its own frames.
std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

// Installed in SetUp as the frame-presented hook, so every presented frame adds one entry in
// order; tests count and index these entries.
void captureFrame() {
    Shown frame{{}, spellSound.getStatus() == SoundStatus::playing};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.rows.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    shown().push_back(frame);
}

// True if the text appears anywhere in any row of the frame, not only as a whole row.
bool shows(const Shown& frame, const std::string& text) {
    for (const std::string& row : frame.rows) {
        if (row.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Seeds the game's draws so that the next cast rolls this cost.
void seedForCost(std::int32_t cost) {
    // Tries seeds from 1 upward; one draw of randomBetween(1, 5) per seed. The cost must be 1 to
    // 5, or no seed matches. Re-seeding with the matching seed rewinds the sequence, so the game's
    // next draw repeats the matched value.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (randomBetween(1, 5) == cost) {
            std::srand(seed);
            return;
        }
    }
}

class SpellCastingScreens : public maze_walk::MazeWalkTest {
  protected:
    // Each test starts with no known spells, active-spell row 3, the sound stopped (so the first
    // frame reads as silent) and an empty frame list.
    void SetUp() override {
        MazeWalkTest::SetUp();
        player.knownSpellCount = 0;
        player.activeSpellIndex = 3;
        spellSound.stop();
        shown().clear();
        setFramePresentedHook(captureFrame);
    }

    // Stops the spell sound so it cannot carry into the next test's first frame.
    void TearDown() override { spellSound.stop(); }

    // Appends at knownSpellCount with no check of index or skill, so tests can add rows that name
    // no spell.
    static void learn(std::int32_t spellIndex, std::int32_t skill) {
        knownSpells[player.knownSpellCount++] = {spellIndex, skill};
    }

    // scriptFinished checks that the menu used every scripted key. One key too many or too few
    // fails the test.
    static void runMenuWith(const std::vector<std::string>& keys) {
        scriptKeys(keys);
        runCastMenu();
        EXPECT_TRUE(scriptFinished());
    }

    // Calls castSpell on the known-spell row directly, skipping the menu.
    static void castWith(std::int32_t knownRow, const std::vector<std::string>& keys) {
        scriptKeys(keys);
        castSpell(knownRow);
        EXPECT_TRUE(scriptFinished());
    }

    // The spell lines (rows 3 to 6, from column 9) of a frame; columns count from 1.
    static std::vector<std::string> spellLines(const Shown& frame) {
        std::vector<std::string> lines;
        for (std::int32_t row = 3; row <= 6; ++row) {
            // Rows of 8 characters or fewer give "", so the empty lines on page 2 compare as "".
            lines.push_back(frame.rows[row].size() > 8 ? frame.rows[row].substr(8) : "");
        }
        return lines;
    }
};

TEST_F(SpellCastingScreens, WithNoSpellOnlyEscapeLeaves) {
    runMenuWith({"1", "2", "3", "4", "F", "down", "B", "up", "X", "ESC"});
    ASSERT_EQ(shown().size(), 10u);
    for (const Shown& frame : shown()) {
        EXPECT_EQ(fromFirstWord(frame.rows[1]), "CAST");
        for (std::int32_t line = 1; line <= 4; ++line) {
            // Line n sits on row 2 + n and shows only its number, e.g. row 3 is "    (1)".
            EXPECT_EQ(frame.rows[2 + line], "    (" + std::to_string(line) + ")");
        }
        EXPECT_EQ(frame.rows[8], " Item #, Forward, Back, or ESC to exit");
    }
}

TEST_F(SpellCastingScreens, PagesTurnOnlyWhereThereIsAPage) {
    const std::vector<std::string> page1{"Bewilder 10%", "Blinding 20%", "Charisma 30%",
                                         "Cold Blast 40%"};
    for (std::int32_t spell = 0; spell < 4; ++spell) {
        // Skills 10, 20, 30 and 40 are the percentages that page 1 shows.
        learn(spell, 10 * (spell + 1));
    }
    // Four spells: one page, "F" and "B" stay on it.
    runMenuWith({"F", "down", "B", "up", "ESC"});
    for (const Shown& frame : shown()) {
        EXPECT_EQ(spellLines(frame), page1);
    }

    // Five: page 2 holds one spell on line (1), and its other lines choose nothing.
    learn(16, 55);
    shown().clear();
    runMenuWith({"B", "F", "2", "3", "4", "down", "B", "up", "ESC"});
    const std::vector<std::string> page2{"Location 55%", "", "", ""};
    // One frame per key before ESC. The first frame and the one after "B" show page 1. "F" turns
    // to page 2. "2", "3", "4" and "down" stay on page 2. "B" returns to page 1, and "up" stays
    // there.
    const std::vector<std::vector<std::string>> expected{page1, page1, page2, page2, page2,
                                                         page2, page2, page1, page1};
    ASSERT_EQ(shown().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(spellLines(shown()[i]), expected[i]) << "frame " << i;
    }
    // Full hit points show that no line of page 2 chose a spell.
    EXPECT_EQ(player.hitPoints, player.maxHitPoints);
}

TEST_F(SpellCastingScreens, RowsNamingNoSpellAreLeftOutOfThePages) {
    // The rows naming noSpell, 99 and -4 are skipped. The five real spells fill page 1 and put
    // Conjure Food alone on page 2.
    learn(0, 10);
    learn(noSpell, 10);
    learn(1, 20);
    learn(99, 10);
    learn(2, 30);
    learn(-4, 10);
    learn(3, 40);
    learn(4, 50);
    runMenuWith({"F", "ESC"});
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(spellLines(shown()[0]), (std::vector<std::string>{"Bewilder 10%", "Blinding 20%",
                                                                "Charisma 30%", "Cold Blast 40%"}));
    EXPECT_EQ(spellLines(shown()[1]), (std::vector<std::string>{"Conjure Food 50%", "", "", ""}));
}

TEST_F(SpellCastingScreens, AWorkingSpellShowsItsMessageWithTheSoundAndSpendsCharges) {
    learn(0, 10);
    learn(4, 101); // Conjure Food, always works
    player.guildRingCharges = 3;
    const std::int32_t food = player.foodPackets;
    // A cost of 5 against 3 charges leaves 0 charges, not a negative count.
    seedForCost(5);
    runMenuWith({"2", "Q"});
    ASSERT_EQ(shown().size(), 2u);
    const Shown& message = shown()[1];
    EXPECT_EQ(fromFirstWord(message.rows[3]), "You cast the spell of");
    EXPECT_EQ(fromFirstWord(message.rows[5]), "$ Conjure Food $");
    EXPECT_FALSE(shows(message, "CAST"));
    EXPECT_TRUE(message.soundPlaying);
    // Frame 0 is the menu before the cast; only the message frame has the sound.
    EXPECT_FALSE(shown()[0].soundPlaying);
    EXPECT_EQ(player.guildRingCharges, 0);
    EXPECT_EQ(player.foodPackets, food + 1);
}

TEST_F(SpellCastingScreens, WithoutChargesSpellsStillWork) {
    learn(5, 101); // Conjure Key
    player.guildRingCharges = 0;
    const std::int32_t keys = player.keys;
    castWith(0, {"SPACE"});
    EXPECT_EQ(player.guildRingCharges, 0);
    EXPECT_EQ(player.keys, keys + 1);
}

TEST_F(SpellCastingScreens, AFailedSpellBackfiresSilentlyAndKeepsTheCharges) {
    // With cost 4 seeded, the backfire takes 3 hit points to -1. The message stays up for all
    // three keys.
    learn(13, 0); // Healing at skill 0 never works
    player.hitPoints = 3;
    player.guildRingCharges = 9;
    seedForCost(4);
    castWith(0, {"", "", "Z"});
    ASSERT_EQ(shown().size(), 3u);
    for (const Shown& frame : shown()) {
        EXPECT_EQ(fromFirstWord(frame.rows[3]), "The spell failed");
        EXPECT_EQ(fromFirstWord(frame.rows[5]), "and backfired for 4!");
        EXPECT_FALSE(frame.soundPlaying);
    }
    EXPECT_EQ(player.hitPoints, -1);
    EXPECT_EQ(player.guildRingCharges, 9);
}

// Healing stops at maxHitPoints: from 25 it stays at 25, and from 24 it reaches 25.
TEST_F(SpellCastingScreens, HealingAtFullHitPointsStaysThere) {
    learn(13, 101);
    player.maxHitPoints = 25;
    player.hitPoints = 25;
    castWith(0, {"A"});
    EXPECT_EQ(player.hitPoints, 25);
    player.hitPoints = 24;
    castWith(0, {"A"});
    EXPECT_EQ(player.hitPoints, 25);
}

// Both casts write row 3, set in SetUp. The second cast replaces the duration of 12 with 30 rather
// than adding to it, and every other row stays inactive.
TEST_F(SpellCastingScreens, TwoDexterityCastsWriteTheSameRow) {
    learn(8, 101);
    scriptKeys({"1", "A", "1", "A"});
    runCastMenu();
    activeSpells[3].duration = 12;
    runCastMenu();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(activeSpells[3].active, 1);
    EXPECT_EQ(activeSpells[3].duration, 30);
    EXPECT_EQ(activeSpells[3].spellIndex, 8);
    for (std::int32_t row = 0; row < activeSpellCount; ++row) {
        EXPECT_EQ(activeSpells[row].active, row == 3 ? 1 : 0) << row;
    }
}

// Row 50 is past the active-spell table. Charges are still spent, but no row is written.
TEST_F(SpellCastingScreens, DexterityWithTheRowOutsideTheTableOnlyShowsItsMessage) {
    learn(8, 101);
    player.activeSpellIndex = 50;
    player.guildRingCharges = 10;
    castWith(0, {"A"});
    EXPECT_LT(player.guildRingCharges, 10);
    for (const ActiveSpellRecord& row : activeSpells) {
        EXPECT_EQ(row.active, 0);
    }
}

TEST_F(SpellCastingScreens, LocationShowsTheReportAfterTheCastMessage) {
    learn(16, 101);
    player.x = 1;
    player.y = 3;
    // Frame 0 is the menu; frames 1 and 2 show the cast message until "A"; frames 3 and 4 show the
    // location report until "B".
    runMenuWith({"1", "", "A", "", "B"});
    ASSERT_EQ(shown().size(), 5u);
    EXPECT_EQ(fromFirstWord(shown()[0].rows[1]), "CAST");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(fromFirstWord(shown()[i].rows[5]), "$ Location $");
        EXPECT_FALSE(shows(shown()[i], "You are"));
    }
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(fromFirstWord(shown()[i].rows[3]), "You are 1 squares North");
        EXPECT_FALSE(shows(shown()[i], "You cast"));
    }
}

// Known row 1 is filled directly, but knownSpellCount stays 1. So row 1, like -1 and 40, is
// outside the known spells and casts nothing.
TEST_F(SpellCastingScreens, ARowOutsideTheKnownSpellsCastsNothing) {
    learn(4, 101);
    knownSpells[1] = {4, 101};
    const std::int32_t food = player.foodPackets;
    for (std::int32_t row : {-1, 1, 40}) {
        castSpell(row);
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(player.foodPackets, food);
}

// With hit points at 0 and skill 0, any backfire goes below zero. The game loop then marks the
// player dead and switches to the death screen. The fixed frame time keeps the loop fast.
TEST_F(SpellCastingScreens, ABackfireBelowZeroEndsTheRunAtTheNextDeathTest) {
    learn(20, 0);
    player.hitPoints = 0;
    setFixedFrameTimeForTests(std::chrono::microseconds(1));
    scriptKeys({"C", "1", "A", "X", "SPACE"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_LT(player.hitPoints, 0);
    EXPECT_FALSE(player.alive);
    EXPECT_EQ(player.screenMode, ScreenMode::death);
}

} // namespace
