/*
 * Tests the encounter's buying and offering screens, and the treasure a monster leaves, by
 * scripting keys, running the transaction call and reading the lower text rows of each presented
 * frame. The fixture starts from MazeWalkTest with nothing carried and swaps its frame hook for
 * captureLowerRows, so capturedFrames holds rows 0 to 9 of the lower area for every frame. meet
 * turns one monster kind into a friendly one-monster encounter in the transaction menu. A test
 * then sets the player's purse or goods, scripts keys, calls the screen and checks the frames, the
 * queued messages and whether the encounter is still on.
 */
#include "encounters/transaction_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_screens.h"
#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "encounters/transactions.h"
#include "items/object_buffer.h"
#include "shell/random.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/rules/waiting_messages.h"

namespace {

// The ordinary monster kind the tests use beside the role kinds; meet rewrites its table row like
// any other.
constexpr std::int32_t foe = 20;

class TransactionScreens : public maze_walk::MazeWalkTest {
  protected:
    // The base SetUp installs recordFrame and gives the new character a robe, so emptyHanded and
    // the hook swap must come after it.
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        setFramePresentedHook(captureLowerRows);
    }

    // Every kind met is renamed "Hermit", which is why each expected message names the Hermit. The
    // message queue is emptied so waitingMessages holds only what this test's screen adds.
    static void meet(std::int32_t kind) {
        MonsterRecord& row = monsterTable[kind];
        row.name = "Hermit";
        row.hitPoints = 10;
        row.alignment = 200;
        row.intelligence = 50;
        setUpEncounterGroup(kind, 1);
        clearMessageQueue();
        player.screenMode = ScreenMode::encounter;
        encounterActive = true;
        encounterMenuState = EncounterMenuState::transact;
        playersTurn = true;
        monsterFriendly = true;
    }

    // Keys for a menu action, called as the encounter loop calls it: inside
    // a frame it has begun.
    static void press(const std::vector<std::string>& keys) {
        scriptKeys(keys);
        drawEncounterFrame();
    }

    // Substring match over every row of every frame, so a word anywhere on any frame counts.
    static bool anyFrameShows(const std::string& words) {
        for (const CapturedFrame& frame : capturedFrames()) {
            for (const std::string& row : frame) {
                if (row.find(words) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    }

    // All four loot limits at 200, against the zero limits of the empty MonsterRecord in
    // NoTreasureOpensNoScreen.
    static void richLoot(MonsterRecord& kind) {
        kind.lootFoodPackets = kind.lootGold = kind.lootSilver = kind.lootCopper = 200;
    }
};

} // namespace

TEST_F(TransactionScreens, HealAmountTakesDigitsUntilReturnOnly) {
    meet(MonsterRole::wanderingHealer);
    press({"1", "2", "3", "BACKSPACE", "ESC", "X", "4", "RETURN"});
    EXPECT_EQ(askHealAmount(), 124);
    EXPECT_TRUE(scriptFinished());
    // encounterKey holds the last key read, so RETURN here shows the entry ended on RETURN.
    EXPECT_EQ(encounterKey, "RETURN");
    // The first frame is the one presented before the entry opens.
    ASSERT_EQ(capturedFrames().size(), 9u);
    // Each later frame shows the entry before its key is read. Frame 3 waits for "3" and shows
    // ">12_", frame 4 shows ">123_", BACKSPACE leaves ">12_" for frames 5 to 7, and frame 8 waits
    // for RETURN with ">124_".
    const CapturedFrame& frame = capturedFrames()[3];
    EXPECT_NE(frame[3].find("Cure how many hits at"), std::string::npos);
    EXPECT_NE(frame[5].find("1 silver each?"), std::string::npos);
    EXPECT_EQ(trimmed(frame[7]), "         >12_");
    EXPECT_EQ(trimmed(capturedFrames()[6][7]), "         >12_"); // ESC and X did nothing
    EXPECT_EQ(trimmed(capturedFrames()[8][7]), "         >124_");
}

TEST_F(TransactionScreens, WoundHealingOfNothingKeepsTheHealersMenu) {
    meet(MonsterRole::wanderingHealer);
    encounterMenuState = EncounterMenuState::healerOffer;
    player.silverCoins = 10;
    player.hitPoints = 5;
    player.maxHitPoints = 50;
    // The player is not reset between rounds, so the second round also checks that the first left
    // 10 silver and 5 hits untouched.
    for (const auto& keys : {std::vector<std::string>{"RETURN"}, {"0", "RETURN"}}) {
        press(keys);
        buyHealerWoundHealing();
        EXPECT_TRUE(scriptFinished());
        EXPECT_TRUE(waitingMessages().empty());
        EXPECT_TRUE(encounterActive);
        EXPECT_EQ(encounterMenuState, EncounterMenuState::healerOffer);
        EXPECT_EQ(player.silverCoins, 10);
        EXPECT_EQ(player.hitPoints, 5);
    }

    // Asking far more than 10 silver buys empties the purse, still heals to the full 50, queues
    // the grumble and ends the encounter.
    press({"1", "0", "0", "0", "RETURN"});
    buyHealerWoundHealing();
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(player.hitPoints, 50);
    EXPECT_EQ(waitingMessages().front(),
              "The Healer grumbles:@@Thy purse is too small, however...");
    EXPECT_FALSE(encounterActive);
}

TEST_F(TransactionScreens, OfferGoesThroughThePagesAndTheAmount) {
    meet(foe);
    player.foodPackets = 3;
    // Food packets are the first line of the first page.
    press({"1", "5", "RETURN"});
    offerToMonster();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(anyFrameShows("OFFER"));
    EXPECT_TRUE(anyFrameShows("Offer how many?"));
    // Five asked with three carried ends with none left: the whole stock goes, with no refusal.
    EXPECT_EQ(player.foodPackets, 0);
    EXPECT_EQ(waitingMessages(), std::vector<std::string>{"The Hermit leaves."});
    EXPECT_FALSE(encounterActive);
}

// An amount left at nothing is nothing chosen: the monster leaves, nothing
// is taken and the pauper gives no blessing.
TEST_F(TransactionScreens, AnOfferLeftAtNothingSendsTheMonsterAway) {
    // RETURN or ESC after choosing food, an explicit "0", or ESC on the page itself: four ways of
    // leaving the amount at nothing.
    for (const auto& keys :
         {std::vector<std::string>{"1", "RETURN"}, {"1", "ESC"}, {"1", "0", "RETURN"}, {"ESC"}}) {
        SCOPED_TRACE(keys.back() + " after " + std::to_string(keys.size() - 1) + " keys");
        meet(MonsterRole::pauper);
        player.foodPackets = 3;
        player.alignment = 100;
        press(keys);
        offerToMonster();
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(player.foodPackets, 3);
        EXPECT_EQ(player.alignment, 100);
        EXPECT_EQ(waitingMessages(), std::vector<std::string>{"The Hermit leaves."});
        EXPECT_FALSE(encounterActive);
    }
}

TEST_F(TransactionScreens, ThePaupersDrawIsTakenOnlyForAGoodCarried) {
    struct Case {
        std::int32_t kind;
        std::int32_t foodPackets;
        int draws;
        std::string message;
    };
    const Case cases[] = {
        {MonsterRole::pauper, 3, 1, ""},
        {MonsterRole::pauper, 0, 0, "The Hermit leaves."},
        {foe, 3, 0, "The Hermit leaves."},
    };
    for (const Case& c : cases) {
        meet(c.kind);
        player.foodPackets = c.foodPackets;
        press({"1", "2", "RETURN"});
        // The same seed before the offer and before the replay makes the first value after the
        // offer match only if the offer used exactly c.draws values.
        std::srand(77);
        offerToMonster();
        EXPECT_TRUE(scriptFinished());
        const int next = std::rand();
        std::srand(77);
        for (int i = 0; i < c.draws; ++i) {
            std::rand();
        }
        EXPECT_EQ(next, std::rand()) << c.kind << " carrying " << c.foodPackets;
        // The pauper case with goods has its messages left unchecked.
        if (!c.message.empty()) {
            EXPECT_EQ(waitingMessages(), std::vector<std::string>{c.message});
        }
        EXPECT_FALSE(encounterActive);
    }
}

TEST_F(TransactionScreens, TreasureOpensThePickUpWhenSomethingWasLeft) {
    meet(foe);
    richLoot(monsterTable[foe]);
    player.screenMode = ScreenMode::maze;
    player.treasureFinding = 50;
    // ESC leaves the GET? screen without taking anything.
    scriptKeys({"ESC"});
    dropMonsterTreasure();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(anyFrameShows("GET?"));
    // What the player did not take stays on the square.
    EXPECT_GE(player.objectCount, 1);
    EXPECT_TRUE(liesHere(0));
}

TEST_F(TransactionScreens, NoTreasureOpensNoScreen) {
    meet(foe);
    player.screenMode = ScreenMode::maze;
    player.treasureFinding = 50;
    // A seed whose draws leave no potion (t of 17 or less); loot limits 0.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (!rollTreasure(MonsterRecord{}, 50, randomBetween).potion) {
            break;
        }
    }
    std::srand(seed);
    dropMonsterTreasure();
    EXPECT_TRUE(capturedFrames().empty());
    EXPECT_EQ(player.objectCount, 0);
}

TEST_F(TransactionScreens, TreasureThatFindsNoRoomIsReported) {
    meet(foe);
    richLoot(monsterTable[foe]);
    player.screenMode = ScreenMode::maze;
    player.treasureFinding = 50;
    // The buffer is full and every row is carried, so nothing lies here and no row is free for the
    // treasure.
    player.objectCount = objectBufferSize;
    for (ObjectRecord& row : objectBuffer) {
        row = {ObjectType::armour, 1, ObjectLocation::carried, 0, 0, 0, 12};
    }
    // SPACE dismisses the on-screen report; the checks below show it was never queued as a
    // message.
    scriptKeys({"SPACE"});
    dropMonsterTreasure();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(anyFrameShows("There is no room here for"));
    EXPECT_FALSE(anyFrameShows("GET?"));
    EXPECT_EQ(waitingMessageCount(), 0);
    EXPECT_FALSE(messagesPending);
}
