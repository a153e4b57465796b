/*
 * Drives runEncounter with scripted window events, one step per frame, and records for each
 * presented frame the first ten rows of the lower text area, whose turn it is, the menu state and
 * the hit points of encounter group slot 0. The fixture gives the player a carried mace that deals
 * exactly 5 and makes each kind's claws its attack weapon, so the numbers in the tests can be
 * worked out by hand. A key read in one frame is acted on in the next, so frame indexes in the
 * assertions trail the key list by one. Each test then checks the frames shown and the state
 * runEncounter leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "encounters/monster_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"
#include "world/player_record.h"

namespace {

// Rows of the monster, weapon and monster-weapon tables that the fixture overwrites; other tests
// write straight into rows such as 1, 11, 12 and 13.
constexpr std::int32_t ratKind = 20;
constexpr std::int32_t maceRow = 5;
constexpr std::int32_t clawRow = 3;

// Dice with one side roll their count.
constexpr std::int32_t sure(std::int32_t count) {
    // The count goes above the low four bits and 1 into them, so sure(5) is 81 and sure(2) is 33.
    return (count << 4) | 1;
}

// Rows 0 to 9 of the lower text area and the state of every presented frame.
struct Shown {
    // Each row is trimmed before it is kept, so assertions compare text without padding.
    std::vector<std::string> lower;
    bool playersTurn;
    std::int32_t menu;
    // Slot 0 is whichever monster stands in front, so once the first of two Rats falls this reads
    // the second one's hit points.
    std::int32_t frontHitPoints;
};

// A function-local static, so the capture hook and the tests share one list; tests that run
// several encounters in one body clear it between runs.
std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

void captureFrame() {
    // Global state is read at the moment of capture, so each snapshot shows that frame's turn and
    // menu.
    Shown frame{{}, playersTurn, encounterMenuState, encounterGroup[0].hitPoints};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.lower.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    shown().push_back(frame);
}

// The text drawn from a column on (the row text starts at column 1).
std::string fromColumn(const std::string& row, std::size_t column) {
    // The column is 1-based and must be at least 1; a row too short to reach it gives "", so a
    // missing menu line fails by its text. Example: fromColumn("  (1) Attack", 3) gives "(1)
    // Attack".
    return row.size() < column ? "" : row.substr(column - 1);
}

// Searches every row of every captured frame, for checks where the exact frame does not matter.
bool anyFrameShows(const std::string& text) {
    for (const Shown& frame : shown()) {
        for (const std::string& row : frame.lower) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// The fixture is a player with 100 hit points and one weapon, against kinds written into the
// shared monster table.
class EncounterLoop : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        // The base setup receives the frame list and captureFrame before the tests change
        // anything.
        setUpEmptyHandedKeeping(shown(), captureFrame);
        player.screenMode = ScreenMode::encounter;
        player.hitPoints = 100;
        player.skill = 500; // every blow of the player's lands
        weaponTable[maceRow] = WeaponRecord{};
        weaponTable[maceRow].name = "a Mace";
        // One die slot of the mace rolls a sure 5, so a Rat of 3, 4 or 5 hit points falls to one
        // blow and a Rat of 6 does not.
        weaponTable[maceRow].damageDice[0] = sure(5);
        monsterWeaponTable[clawRow] = WeaponRecord{};
        monsterWeaponTable[clawRow].name = "sharp claws";
        monsterWeaponTable[clawRow].category = 255;
        // The claws roll a sure 2 from die slot 2; the player-death test relies on this amount.
        monsterWeaponTable[clawRow].damageDice[2] = sure(2);
        player.objectCount = 1;
        objectBuffer[0] =
            ObjectRecord{ObjectType::weapon, maceRow, ObjectLocation::carried, 0, 0, 0, 12};
        // The mace in object row 0 is the primary weapon and the second hand is empty, so
        // switching weapons leaves the primary at noObjectRow and the secondary at 0.
        player.primaryWeapon = 0;
        player.secondaryWeapon = noObjectRow;
    }
    // displayMode is global and one test sets it per case, so it is put back for the tests that
    // follow.
    void TearDown() override { displayMode = DisplayMode::classicArt; }

    // A kind that never lands a blow on the player unless told to.
    static MonsterRecord& kind(std::int32_t row, const std::string& name, std::int32_t alignment,
                               std::int32_t hitPoints = 100) {
        // The global table row is overwritten and returned by reference, so a test can change a
        // field such as skill afterwards.
        MonsterRecord& record = monsterTable[row];
        record.name = name;
        record.pluralName = name + "s";
        record.slainText = "falls";
        record.alignment = alignment;
        record.hitPoints = hitPoints;
        record.baseHitPoints = hitPoints;
        record.intelligence = 10;
        record.wisdom = 10;
        record.skill = 0;
        // The kind's first attack weapon is the claw row, which is where "The Rat claws" and "The
        // Rat misses." come from.
        record.attackWeapons[0] = clawRow;
        return record;
    }

    // One poll per entry; "" is a frame without a key.
    static void run(std::int32_t kindRow, std::int32_t count,
                    const std::vector<std::string>& keys) {
        std::vector<std::vector<WindowEvent>> steps;
        for (const std::string& key : keys) {
            // "" becomes a step with no event and "QUIT" a window-close event; any other entry is
            // a key press of that name.
            if (key.empty()) {
                steps.push_back({});
            } else if (key == "QUIT") {
                steps.push_back({closeEvent()});
            } else {
                steps.push_back({keyPressEvent(key)});
            }
        }
        scriptSteps(steps);
        setScriptExhaustionLimit(40);
        runEncounter(kindRow, count);
        // Every step must have been consumed, so a run that ends early fails here.
        EXPECT_TRUE(scriptFinished());
    }

    // at() throws when a run shows fewer frames than a test indexes, instead of reading past the
    // end.
    static const std::vector<std::string>& frame(std::size_t n) { return shown().at(n).lower; }
};

} // namespace

TEST_F(EncounterLoop, BattleMenuAndTheKeyOfOneFrameActingInTheNext) {
    kind(ratKind, "Rat", 50);
    // Two script steps give three frames, the third acting on the "0" read in the second.
    run(ratKind, 1, {"", "0"});
    // Frame 0 reads nothing, frame 1 reads "0", frame 2's menu acts on it.
    ASSERT_EQ(shown().size(), 3u);
    const std::vector<std::string>& menu = frame(0);
    EXPECT_EQ(fromFirstWord(menu[1]), "Battle Options");
    EXPECT_EQ(fromColumn(menu[3], 12), "(1) Attack");
    EXPECT_EQ(fromColumn(menu[4], 12), "(2) Charge");
    EXPECT_EQ(fromColumn(menu[5], 12), "(3) Aimed Attack");
    EXPECT_EQ(fromColumn(menu[6], 12), "(4) Transact");
    EXPECT_EQ(fromColumn(menu[7], 12), "(5) Switch weapon");
    EXPECT_EQ(fromColumn(menu[8], 12), "(0) Turn and run!");
    EXPECT_EQ(frame(2), menu); // the fleeing frame still draws its menu
    EXPECT_FALSE(encounterActive);
    EXPECT_FALSE(monsterDefeated);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(encounterGroup[0].hitPoints, 100); // no roll, no blow
}

TEST_F(EncounterLoop, KeysWithoutAMeaningAreIgnored) {
    kind(ratKind, "Rat", 50);
    // Seven keys give eight frames; "0" is read in frame 6 and leaves in frame 7, and even the
    // window-close event is ignored before it.
    run(ratKind, 1, {"Y", "N", "9", "QUIT", "ESC", "SPACE", "0"});
    ASSERT_EQ(shown().size(), 8u);
    for (std::size_t n = 0; n < shown().size(); ++n) {
        EXPECT_EQ(fromFirstWord(frame(n)[1]), "Battle Options") << n;
        EXPECT_TRUE(shown()[n].playersTurn) << n;
    }
}

TEST_F(EncounterLoop, TransactMenuOpensForAFriendlyMonsterAndLeaves) {
    kind(ratKind, "Rat", 200);
    // Alignment 200 makes the Rat friendly, so "4" opens the transact menu in frame 2 and its "0"
    // leaves and ends the encounter.
    run(ratKind, 1, {"4", "", "0"});
    ASSERT_EQ(shown().size(), 4u);
    EXPECT_EQ(fromFirstWord(frame(0)[1]), "Battle Options");
    EXPECT_EQ(fromFirstWord(frame(1)[1]), "Battle Options"); // the menu acted on "4" in this frame
    const std::vector<std::string>& menu = frame(2);
    EXPECT_EQ(fromFirstWord(menu[2]), "Transact Options");
    EXPECT_EQ(fromColumn(menu[4], 16), "(1) Offer");
    EXPECT_EQ(fromColumn(menu[5], 16), "(2) Charm");
    EXPECT_EQ(fromColumn(menu[6], 16), "(3) Trick");
    EXPECT_EQ(fromColumn(menu[7], 16), "(4) Hail");
    EXPECT_EQ(fromColumn(menu[8], 16), "(0) Leave");
    EXPECT_TRUE(shown()[2].playersTurn);
    EXPECT_FALSE(encounterActive);
    EXPECT_FALSE(monsterDefeated);
}

TEST_F(EncounterLoop, TheKnightsChallengeYes) {
    kind(12, "Knight", 200);
    player.alignment = 255;
    // The challenge ignores "1"; "Y" ends the encounter with the player's alignment of 255 and the
    // Knight's hit points unchanged.
    run(12, 1, {"1", "Y"});
    ASSERT_EQ(shown().size(), 3u);
    const std::vector<std::string>& menu = frame(0);
    EXPECT_EQ(fromFirstWord(menu[2]), "The Knight demands:");
    EXPECT_EQ(fromFirstWord(menu[4]), "\"Yield the passage or face cold steel!\"");
    EXPECT_EQ(fromColumn(menu[7], 8), "Dost thou yield? (Y or N)");
    EXPECT_EQ(frame(1), menu); // "1" means nothing here
    EXPECT_EQ(player.alignment, 255);
    EXPECT_FALSE(encounterActive);
    EXPECT_EQ(encounterGroup[0].hitPoints, 100);
}

TEST_F(EncounterLoop, TheKnightsChallengeNoStartsTheBattle) {
    kind(12, "Knight", 200);
    player.alignment = 40;
    // Answering "N" starts the fight and lowers the alignment by one, from 40 to 39; "Have at
    // you!" stays until SPACE, and the battle menu returns in frame 4.
    run(12, 1, {"N", "", "SPACE", "", "0"});
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_EQ(fromFirstWord(frame(2)[3]), "Have at you!");
    EXPECT_EQ(fromFirstWord(frame(2)[1]), ""); // no menu while the message waits
    EXPECT_EQ(fromFirstWord(frame(4)[1]), "Battle Options");
    EXPECT_TRUE(shown()[4].playersTurn);
    EXPECT_EQ(player.alignment, 39);
    EXPECT_FALSE(monsterFriendly);
}

TEST_F(EncounterLoop, ThePauperGivesWayOnlyOnSpace) {
    kind(13, "Pauper", 200);
    // Only SPACE, read in frame 4, ends the plea, so "0", "1", "Y" and "ESC" leave it on screen;
    // the battle menu shows from frame 6 and the final "0" flees.
    run(13, 1, {"0", "1", "Y", "ESC", "SPACE", "", "0"});
    ASSERT_EQ(shown().size(), 8u);
    for (std::size_t n = 0; n <= 5; ++n) {
        EXPECT_EQ(fromFirstWord(frame(n)[2]), "The pauper pleads:") << n;
        EXPECT_EQ(fromFirstWord(frame(n)[4]), "\"Please help a fellow human") << n;
        EXPECT_EQ(fromFirstWord(frame(n)[5]), "trapped in this foul world.\"") << n;
    }
    EXPECT_EQ(fromFirstWord(frame(6)[1]), "Battle Options");
    EXPECT_FALSE(encounterActive);
}

TEST_F(EncounterLoop, TheRobbersDemandAndNo) {
    kind(1, "Robber", 200);
    // Refusing the Robber gives the battle menu two frames later, with the monster hostile.
    run(1, 1, {"N", "", "0"});
    ASSERT_EQ(shown().size(), 4u);
    const std::vector<std::string>& menu = frame(0);
    EXPECT_EQ(fromFirstWord(menu[2]), "The Robber demands:");
    EXPECT_EQ(fromFirstWord(menu[4]), "\"Stand and deliver.");
    EXPECT_EQ(fromColumn(menu[5], 9), "Thy money or thy life!\"");
    EXPECT_EQ(fromColumn(menu[7], 8), "Dost thou yield? (Y or N)");
    EXPECT_EQ(fromFirstWord(frame(2)[1]), "Battle Options");
    EXPECT_FALSE(monsterFriendly);
}

TEST_F(EncounterLoop, YieldingToTheRobberEndsTheEncounter) {
    kind(1, "Robber", 200);
    player.silverCoins = 30;
    // Yielding takes all 30 silver coins and ends the encounter with no blow struck.
    run(1, 1, {"Y", "", "SPACE"});
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(fromFirstWord(frame(2)[3]), "\"Farewell pidgeon.\"");
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_FALSE(monsterDefeated);
    EXPECT_EQ(player.hitPoints, 100);
}

TEST_F(EncounterLoop, TheHealersOfferComesThroughHailInTheDungeon) {
    player.scenario = Scenario::dungeon;
    kind(11, "Healer", 200);
    // In the dungeon, "4" opens transact, "4" hails, and frame 4 shows the healer's menu; "9" is
    // ignored, "0" declines, and SPACE reads the leaving message.
    run(11, 1, {"4", "", "4", "", "9", "", "0", "", "SPACE"});
    ASSERT_EQ(shown().size(), 9u);
    const std::vector<std::string>& menu = frame(4);
    EXPECT_EQ(fromFirstWord(menu[2]), "Would you like the healer to:");
    EXPECT_EQ(fromColumn(menu[4], 8), "(1) Heal wounds (1 silver each)");
    EXPECT_EQ(fromColumn(menu[5], 8), "(2) Cure diseases (100 silvers)");
    EXPECT_EQ(fromColumn(menu[6], 8), "(3) Cure poisons (50 silvers)");
    EXPECT_EQ(fromColumn(menu[8], 8), "(0) Nothing at all");
    EXPECT_EQ(frame(5), menu); // "9" is no service
    EXPECT_EQ(fromFirstWord(frame(8)[3]), "The Healer leaves.");
    EXPECT_FALSE(monsterDefeated);
}

TEST_F(EncounterLoop, InTheCityTheHealerIsOnlyHailed) {
    player.scenario = Scenario::city;
    kind(11, "Healer", 200);
    // In the city the hail gives a saying and then the leaving message, each read with its own
    // SPACE, and no healer menu appears.
    run(11, 1, {"4", "", "4", "", "SPACE", "SPACE"});
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_FALSE(anyFrameShows("Would you like the healer to:"));
    EXPECT_EQ(fromFirstWord(frame(5)[3]), "The Healer leaves."); // after the saying
    EXPECT_FALSE(encounterActive);
    EXPECT_FALSE(messagesPending);
}

TEST_F(EncounterLoop, UseAndDropOpenThePagesAndKeepTheTurn) {
    kind(ratKind, "Rat", 50);
    // "U" is read in frame 0 and acted on in frame 1, whose pages take "ESC".
    run(ratKind, 1, {"U", "ESC", "", "D", "ESC", "", "0"});
    EXPECT_TRUE(anyFrameShows("USE"));
    EXPECT_TRUE(anyFrameShows("DROP"));
    EXPECT_TRUE(anyFrameShows("ESC to exit"));
    EXPECT_EQ(fromFirstWord(shown().back().lower[1]), "Battle Options");
    for (const Shown& s : shown()) {
        EXPECT_TRUE(s.playersTurn);
    }
    // Neither side strikes while the item pages are open.
    EXPECT_EQ(encounterGroup[0].hitPoints, 100);
    EXPECT_EQ(player.hitPoints, 100);
}

TEST_F(EncounterLoop, PauseAndSwitchingWeaponsKeepTheTurn) {
    kind(ratKind, "Rat", 50);
    // "P" pauses until SPACE, and "5" switches weapons; neither passes the turn, so no round is
    // counted.
    run(ratKind, 1, {"P", "", "SPACE", "5", "", "SPACE", "", "0"});
    ASSERT_EQ(shown().size(), 9u);
    EXPECT_EQ(fromFirstWord(frame(2)[3]), "(Paused)");
    EXPECT_EQ(fromFirstWord(frame(8)[1]), "Battle Options");
    EXPECT_TRUE(anyFrameShows("Switching to bare hands"));
    for (const Shown& s : shown()) {
        EXPECT_TRUE(s.playersTurn);
    }
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, 0);
    EXPECT_EQ(encounterRound, 0);
}

TEST_F(EncounterLoop, MessagesComeOnePerSpaceAndDigitsWaitForThem) {
    kind(ratKind, "Rat", 50, 3);
    // Two Rats of 3 hit points each; the "1" and "2" read in frames 2 and 3 fall while the blow's
    // messages wait, so they do nothing.
    run(ratKind, 2, {"1", "", "1", "2", "SPACE", "", "SPACE", "", "SPACE", "0"});
    ASSERT_EQ(shown().size(), 11u);
    // Frame 1 slays the first Rat: two messages. Frames 2 to 4 show the
    // blow; the digits read meanwhile do nothing.
    for (std::size_t n = 2; n <= 4; ++n) {
        EXPECT_EQ(fromFirstWord(frame(n)[3]), "You attack the Rat") << n;
        EXPECT_EQ(fromFirstWord(frame(n)[5]), "for 5.") << n;
        EXPECT_EQ(fromFirstWord(frame(n)[1]), "") << n;
    }
    EXPECT_EQ(fromFirstWord(frame(5)[3]), "The Rat falls.");
    EXPECT_EQ(fromFirstWord(frame(6)[3]), "The Rat falls.");
    for (std::size_t n = 1; n <= 6; ++n) {
        EXPECT_FALSE(shown()[n].playersTurn) << n;
        EXPECT_EQ(shown()[n].frontHitPoints, 3) << n; // the second Rat, never struck
    }
    // Frame 7 is the second Rat's turn; frame 8 shows it.
    EXPECT_TRUE(shown()[7].playersTurn);
    EXPECT_EQ(fromFirstWord(frame(8)[3]), "The Rat misses.");
    EXPECT_EQ(fromFirstWord(frame(9)[1]), "Battle Options");
    EXPECT_EQ(encounterRound, 1);
    // One Rat fell and a full round of both sides passed, which leaves one live monster in round
    // 1.
    EXPECT_EQ(liveMonsterCount, 1);
}

TEST_F(EncounterLoop, ThePlayersDeathEndsItOnceTheMessagesAreRead) {
    MonsterRecord& rat = kind(ratKind, "Rat", 50);
    // Skill 1000 against the player's 0 makes the claws land: 1 hit point less the claws' sure 2
    // leaves -1.
    rat.skill = 1000;
    player.skill = 0;
    player.hitPoints = 1;
    run(ratKind, 1, {"1", "", "SPACE", "", "", "SPACE"});
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_EQ(player.hitPoints, -1);
    // The blow that kills stays on screen until it is dismissed.
    EXPECT_EQ(fromFirstWord(frame(4)[3]), "The Rat claws");
    EXPECT_EQ(fromFirstWord(frame(5)[3]), "The Rat claws");
    EXPECT_FALSE(encounterActive);
    EXPECT_FALSE(messagesPending);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(EncounterLoop, AKindWithNoHitPointsEndsAfterItsFirstFrame) {
    // A blank kind with zero hit points and an empty script ends after the first frame.
    kind(blankMonsterKind, "", 0, 0);
    run(blankMonsterKind, 1, {});
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(EncounterLoop, WhereThePlayerStandsAfterFixedAndRandomEncounters) {
    struct Case {
        bool fixed;
        bool win;
        std::int32_t mode;
        std::int32_t y;
        float offset;
    };
    // From (2, 2) facing north, having come from (2, 3).
    const Case cases[] = {
        {true, false, DisplayMode::classicArt, 3, 1.0f},
        {true, true, DisplayMode::classicArt, 2, 1.5f},
        {true, true, DisplayMode::newArtFullView, 2, 0.3f},
        {false, false, DisplayMode::newArt, 2, 1.5f},
        {false, true, DisplayMode::newArtFullView, 2, 0.3f},
    };
    // Each case places the player afresh; the table pins where they stand: a lost fixed encounter
    // steps back to y 3 at offset 1.0, and every other case stays at y 2 with an offset that
    // depends on outcome and display mode (1.5 or 0.3).
    for (const Case& c : cases) {
        placePlayer(2, 2, Facing::north, 1.0f);
        player.previousY = 3;
        player.fixedEncounter = c.fixed;
        player.fixedEncounterSquare = 4;
        player.fixedEncounterDone[4] = false;
        // Fixed encounters start from the maze screen and random ones from the encounter screen.
        player.screenMode = c.fixed ? ScreenMode::maze : ScreenMode::encounter;
        displayMode = c.mode;
        // The Rat is rewritten each pass so that every case starts from a fresh record of 3 hit
        // points.
        kind(ratKind, "Rat", 50, 3);
        // A win: one blow of 5 slays the Rat of 3 hit points.
        run(ratKind, 1,
            c.win ? std::vector<std::string>{"1", "", "SPACE", "", "SPACE"}
                  : std::vector<std::string>{"0"});
        EXPECT_EQ(monsterDefeated, c.win);
        EXPECT_EQ(player.x, 2);
        EXPECT_EQ(player.y, c.y) << c.fixed << c.win << c.mode;
        EXPECT_FLOAT_EQ(player.cellOffset, c.offset) << c.fixed << c.win << c.mode;
        EXPECT_FALSE(player.fixedEncounter);
        EXPECT_EQ(player.fixedEncounterDone[4], c.fixed && c.win);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

// The last blow against the hit points left: the mace's 5 against one less,
// as many, and one more, for one Rat and for each of three, on a once-only
// square and off one. A blow that leaves none slays, with all a kill brings;
// one that leaves a hit point leaves the fight to go on, and the player runs.
TEST_F(EncounterLoop, ABlowThatLeavesNoHitPointsWinsTheFight) {
    const struct {
        std::int32_t hitPoints;
        bool won;
    } blows[] = {{4, true}, {5, true}, {6, false}};
    // Enough SPACE after a blow for its messages and the monsters' turn; the
    // battle menu ignores the rest.
    std::vector<std::string> blowAndRead(9, "SPACE");
    // A blow followed by eight SPACE keys covers its messages and the monsters' turn; spare SPACE
    // keys fall on the battle menu, which ignores them.
    blowAndRead[0] = "1";
    for (const auto& blow : blows) {
        for (std::int32_t count : {1, 3}) {
            for (bool onceOnly : {true, false}) {
                SCOPED_TRACE(std::to_string(blow.hitPoints) + " hit points, " +
                             std::to_string(count) + (onceOnly ? ", once-only" : ", off a square"));
                shown().clear();
                // On (2, 2) facing north, come from (2, 3).
                placePlayer(2, 2, Facing::north, 1.0f);
                player.previousY = 3;
                player.screenMode = ScreenMode::encounter;
                player.fixedEncounter = onceOnly;
                player.fixedEncounterSquare = 0;
                player.fixedEncounterDone[0] = false;
                player.locationCode = onceOnly ? 128 : 0; // 128 raises stamina
                player.stamina = 10;
                player.experience = 0;
                kind(ratKind, "Rat", 50, blow.hitPoints);
                std::vector<std::string> keys;
                // A win repeats blow-and-read once per Rat; a loss strikes once and then flees
                // with "0".
                for (std::int32_t n = 0; n < (blow.won ? count : 1); ++n) {
                    keys.insert(keys.end(), blowAndRead.begin(), blowAndRead.end());
                }
                if (!blow.won) {
                    keys.push_back("0");
                }
                std::vector<std::vector<WindowEvent>> steps;
                for (const std::string& key : keys) {
                    steps.push_back({keyPressEvent(key)});
                }
                scriptSteps(steps);
                setScriptExhaustionLimit(40);
                runEncounter(ratKind, count);

                std::int32_t slainLines = 0;
                // A slain message that stays on screen over several frames is counted once, by
                // counting only frames whose previous frame did not show it.
                for (std::size_t n = 0; n < shown().size(); ++n) {
                    const bool slain = fromFirstWord(frame(n)[3]) == "The Rat falls.";
                    slainLines +=
                        slain && (n == 0 || fromFirstWord(frame(n - 1)[3]) != "The Rat falls.");
                }
                const std::int32_t kills = blow.won ? count : 0;
                EXPECT_EQ(slainLines, kills);
                EXPECT_EQ(monsterDefeated, blow.won);
                // Half of each blow's 5, and twice a slain Rat's hit points.
                EXPECT_EQ(player.experience,
                          (blow.won ? count : 1) * 2 + kills * 2 * blow.hitPoints);
                // Only a win with location code 128 raises stamina, from 10 to 11.
                EXPECT_EQ(player.stamina, onceOnly && blow.won ? 11 : 10);
                EXPECT_EQ(player.fixedEncounterDone[0], onceOnly && blow.won);
                EXPECT_FALSE(player.fixedEncounter);
                // Only a flight off a once-only square steps back.
                EXPECT_EQ(player.y, onceOnly && !blow.won ? 3 : 2);
                EXPECT_FLOAT_EQ(player.cellOffset, onceOnly && !blow.won ? 1.0f : 1.5f);
                EXPECT_EQ(player.screenMode, ScreenMode::maze);
            }
        }
    }
}

// The ring half is offered inside the killing blow, before any message of it
// is read.
TEST_F(EncounterLoop, AKingsRingHalfIsOfferedInsideTheBlow) {
    struct Case {
        std::int32_t kind;
        const char* name;
        // A member pointer to the flag that the kill must set, read back through player.*c.slain.
        PlayerField<bool> slain;
    };
    const Case cases[] = {{trollKingKind, "Troll King", &PlayerRecord::trollKingSlain},
                          {goblinKingKind, "Goblin King", &PlayerRecord::goblinKingSlain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown().clear();
        player.screenMode = ScreenMode::encounter;
        player.objectCount = 1; // the mace alone: the last king's half is gone
        player.trollRingHalfGiven = false;
        player.goblinRingHalfGiven = false;
        kind(c.kind, c.name, 50, 3);
        // "N" answers the GET? offer; the remaining steps read the blow's messages.
        run(c.kind, 1, {"1", "N", "", "SPACE", "", "SPACE"});
        // The frame count marks "not found"; the loop keeps the first frame with GET? and the
        // first frame with the falls message.
        std::size_t offered = shown().size();
        std::size_t slain = shown().size();
        for (std::size_t n = 0; n < shown().size(); ++n) {
            if (offered == shown().size() && fromFirstWord(shown()[n].lower[1]) == "GET?") {
                offered = n;
            }
            if (slain == shown().size() &&
                fromFirstWord(shown()[n].lower[3]) == "The " + std::string(c.name) + " falls.") {
                slain = n;
            }
        }
        ASSERT_LT(offered, shown().size());
        ASSERT_LT(slain, shown().size());
        EXPECT_LT(offered, slain);
        // The offer was handled inside the blow, so no pickup is left pending after the kill.
        EXPECT_FALSE(pickUpAfterKill);
        EXPECT_TRUE(player.*c.slain);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}
