// The kings' halls as rules: what each screen shows for the quest flags,
// where each key leads, and the wanted half handed over.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/kings_rules.h"
#include "items/object_buffer.h"
#include "shell/song_files.h"
#include "world/player_record.h"

namespace {

// Keeps only each line's text and drops its row, column and centring, so screen contents can be
// compared as plain strings.
std::vector<std::string> texts(const std::vector<HallLine>& lines) {
    std::vector<std::string> all;
    for (const HallLine& line : lines) {
        all.push_back(line.text);
    }
    return all;
}

// The greeting screen of a king, with nothing carried and the typed name Arden.
std::vector<std::string> greeting(King king) {
    return texts(kingScreenLines(king, KingScreen::greeting, false, "Arden"));
}

// Adds a quest item of the given kind, moves it to carried, and returns its object buffer row so
// that a test can check its location later.
std::int32_t carryQuestItem(std::int32_t kind) {
    const std::int32_t row = addQuestItemOnFloor(kind);
    setObjectLocation(row, ObjectLocation::carried);
    return row;
}

} // namespace

TEST(KingsRules, HallTablesDifferOnlyWhereTheKingsDo) {
    const KingHall& goblin = kingHall(King::goblin);
    const KingHall& troll = kingHall(King::troll);
    EXPECT_EQ(goblin.picture, 17);
    EXPECT_EQ(troll.picture, 16);
    EXPECT_EQ(goblin.wantedItem, 0);
    EXPECT_EQ(troll.wantedItem, 1);
    // The song number depends on both the king and the flag: 2 or 5 for the goblin king, 1 or 4
    // for the troll king.
    EXPECT_EQ(kingSongNumber(King::goblin, false), 2);
    EXPECT_EQ(kingSongNumber(King::goblin, true), 5);
    EXPECT_EQ(kingSongNumber(King::troll, false), 1);
    EXPECT_EQ(kingSongNumber(King::troll, true), 4);
    EXPECT_EQ(goblin.wordsOf, Song::goblins);
    EXPECT_EQ(troll.wordsOf, Song::trolls);
}

// Flags are set one after another on the global player and are never cleared in this test, so each
// greeting is checked with every earlier flag still set. Reordering the steps changes which
// greeting wins.
TEST(KingsRules, GreetingFollowsTheQuestFlags) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(greeting(King::goblin), (Lines{"Welcome, Sir Traveller! Lend me thine",
                                             "assistance. Trolls have stolen half ",
                                             "the magic ring The Dwarf made for me.",
                                             "Bring it back and I'll reward thee. Go!"}));
    const std::vector<HallLine> plea =
        kingScreenLines(King::troll, KingScreen::greeting, false, "Arden");
    // The troll's plea is four rows, not centred, that start at column 2 on rows 1 to 4.
    ASSERT_EQ(plea.size(), 4u);
    EXPECT_FALSE(plea[0].centred);
    EXPECT_EQ(plea[0].column, 2);
    EXPECT_EQ(plea[0].row, 1);
    EXPECT_EQ(plea[3].row, 4);

    player.trollKingMet = true;
    EXPECT_EQ(greeting(King::troll),
              (Lines{"Why art thou back emptyhanded?", "Go get the ring half!"}));
    player.trollRingHalfGiven = true;
    // One line: the word, the name as typed, a full stop.
    EXPECT_EQ(greeting(King::troll), (Lines{"Welcome Arden.", "Hast thou more business here?"}));
    player.goblinKingMet = true;
    player.goblinRingHalfGiven = true;
    EXPECT_EQ(greeting(King::goblin),
              (Lines{"Greetings Arden.", "To what do we owe this pleasure?"}));
    // Defiance outranks having handed the half over, since trollRingHalfGiven is still set.
    player.trollKingDefied = true;
    EXPECT_EQ(greeting(King::troll),
              (Lines{"Art thou back again, Goblin-face?", "Thou'll not escape this time!"}));
    // A slain king's hall shows the thief lines and no threat.
    player.trollKingSlain = true;
    EXPECT_EQ(greeting(King::troll), (Lines{"Thief! Thou hast dared to steal from the",
                                            "Trolls! Now thou must fight the horde!"}));
    // Slain before ever being met: the thief lines, then the plea.
    player.goblinKingMet = false;
    player.goblinKingSlain = true;
    // Six lines: the two thief lines, then the four lines of the plea an unmet king gives.
    const Lines slainUnmet = greeting(King::goblin);
    ASSERT_EQ(slainUnmet.size(), 6u);
    EXPECT_EQ(slainUnmet[1], "goblins! Now thou must fight the horde!");
    EXPECT_EQ(slainUnmet[2], "Welcome, Sir Traveller! Lend me thine");
}

// Each case runs for both kings on a fresh player record. It reads that king's flags through the
// member pointers of the king's hall, so one table checks the fields of both halls.
TEST(KingsRules, KeysOfEachScreenAndWhereTheyLead) {
    const struct {
        KingScreen screen;
        bool carried;
        const char* key;
        KingScreen next;
        bool defied;
        bool pending;
    } cases[] = {
        {KingScreen::greeting, false, "SPACE", KingScreen::choice, false, false},
        {KingScreen::greeting, false, "0", KingScreen::greeting, false, false},
        {KingScreen::choice, false, "0", KingScreen::leave, false, false},
        {KingScreen::choice, false, "1", KingScreen::challenge, true, false},
        {KingScreen::choice, false, "2", KingScreen::choice, false, false},
        {KingScreen::choice, false, "down", KingScreen::choice, false, false},
        {KingScreen::choice, true, "2", KingScreen::challenge, true, false},
        {KingScreen::choice, true, "1", KingScreen::thanks, false, false},
        // Carrying the half, only giving or refusing leads on.
        {KingScreen::choice, true, "0", KingScreen::choice, false, false},
        {KingScreen::choice, true, "ESC", KingScreen::choice, false, false},
        {KingScreen::challenge, false, "RETURN", KingScreen::challenge, false, false},
        {KingScreen::challenge, false, "SPACE", KingScreen::leave, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        for (King king : {King::goblin, King::troll}) {
            player = PlayerRecord{};
            EXPECT_EQ(kingScreenAfterKey(king, c.screen, c.key, c.carried), c.next);
            const KingFlags& flags = kingHall(king).flags;
            // player.*flags.defied reads whichever player field the hall's pointer names.
            EXPECT_EQ(player.*flags.defied, c.defied);
            EXPECT_EQ(player.*flags.fightPending, c.pending);
            // No key on these screens marks a king as met; only leaving the hall does, as the last
            // test shows.
            EXPECT_FALSE(player.*flags.met);
        }
    }
    // The keys on the choice screen depend on whether the half is carried: 1 and 2 when it is, 0
    // and 1 when it is not.
    EXPECT_EQ(kingScreenKeys(King::goblin, KingScreen::choice, true),
              (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(kingScreenKeys(King::goblin, KingScreen::choice, false),
              (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(kingScreenKeys(King::troll, KingScreen::thanks, true),
              (std::vector<std::string>{"SPACE"}));
}

TEST(KingsRules, DefiedChoicePassesToTheChallengeOnAnyKey) {
    player.goblinKingDefied = true;
    // Once the king is defied, the choice screen shows no lines and offers no keys, and any key,
    // even an empty one, passes to the challenge.
    EXPECT_TRUE(kingScreenKeys(King::goblin, KingScreen::choice, false).empty());
    EXPECT_TRUE(kingScreenLines(King::goblin, KingScreen::choice, false, "").empty());
    for (const char* key : {"", "0", "SPACE"}) {
        EXPECT_EQ(kingScreenAfterKey(King::goblin, KingScreen::choice, key, false),
                  KingScreen::challenge);
    }
    EXPECT_EQ(texts(kingScreenLines(King::goblin, KingScreen::challenge, false, "")),
              (std::vector<std::string>{"Thou cans't have the ring only by",
                                        "defeating me! Prepare to duel!"}));
    // The troll's challenge with the half carried shows different words from the goblin's.
    EXPECT_EQ(texts(kingScreenLines(King::troll, KingScreen::challenge, true, "")),
              (std::vector<std::string>{"Foul friend to Goblins!", "Prepare to die."}));
}

TEST(KingsRules, SlainKingsGreetingArmsTheHordeFight) {
    player.goblinKingSlain = true;
    player.goblinKingMet = true;
    player.goblinKingDefied = true;
    // On a slain king's greeting, the key 1 changes nothing; SPACE leaves the hall and arms only
    // that king's horde fight.
    EXPECT_EQ(kingScreenAfterKey(King::goblin, KingScreen::greeting, "1", false),
              KingScreen::greeting);
    EXPECT_FALSE(player.goblinFightPending);
    EXPECT_EQ(kingScreenAfterKey(King::goblin, KingScreen::greeting, "SPACE", false),
              KingScreen::leave);
    EXPECT_TRUE(player.goblinFightPending);
    EXPECT_FALSE(player.trollFightPending);
}

TEST(KingsRules, ThanksTakesTheCarriedWantedHalfOnly) {
    // Kind 1 is the troll hall's wanted item, so the row held in goblinHalf is the one handed over
    // below.
    const std::int32_t goblinHalf = carryQuestItem(1);
    const std::int32_t trollHalf = carryQuestItem(0);
    EXPECT_EQ(kingScreenAfterKey(King::troll, KingScreen::thanks, "SPACE", true),
              KingScreen::choice);
    EXPECT_TRUE(player.trollRingHalfGiven);
    EXPECT_FALSE(player.goblinRingHalfGiven);
    // Handing the half over moves its object to gone; the other carried half stays carried, and
    // isQuestItemCarried no longer finds kind 1.
    EXPECT_EQ(objectBuffer[goblinHalf].location, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[trollHalf].location, ObjectLocation::carried);
    EXPECT_EQ(isQuestItemCarried(1), 0);
    // The choice that follows offers demand or leave.
    EXPECT_EQ(texts(kingScreenLines(King::troll, KingScreen::choice, false, ""))[1],
              "(1) Demand the Troll's ring or");
}

TEST(KingsRules, LeavingMarksOnlyThatKingMet) {
    // leaveKingsHall marks only the king it is given.
    leaveKingsHall(King::troll);
    EXPECT_TRUE(player.trollKingMet);
    EXPECT_FALSE(player.goblinKingMet);
}
