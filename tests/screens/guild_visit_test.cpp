// The guild halls driven by scripted keys: which hall opens, rivals turned
// away, the first-visit lessons, joining and the ring, charges, resigning,
// learning a spell and practising it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "guilds/guilds.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting_screens.h"
#include "shell/audio.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/no_waits.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/game_types.h"
#include "world/movement.h"
#include "world/player_record.h"

namespace {

// Bound once to the shared capture list; the tests read and clear frames through this name.
std::vector<CapturedFrame>& frames = capturedFrames();

// Indices into guildTable, player.guildMembership and player.guildFirstVisit as these tests use
// them; the dungeon test compares currentGuild with chaos.
constexpr std::int32_t thieves = 0;
constexpr std::int32_t blueWizards = 1;
constexpr std::int32_t chaos = 7;
constexpr std::int32_t law = 8;
constexpr std::int32_t mercenaries = 12;

// Counts rows of type 201 below objectCount that are not gone, carried or lying anywhere, so lost
// rings count as well as the one carried.
std::int32_t ringsInBuffer() {
    std::int32_t rings = 0;
    for (std::int32_t row = 0; row < player.objectCount; ++row) {
        if (objectBuffer[row].type == 201 && objectBuffer[row].location != ObjectLocation::gone) {
            ++rings;
        }
    }
    return rings;
}

class GuildVisit : public PlaceScreenTest {
  protected:
    // With every first-visit flag true, no guild gives its lesson unless a test clears that
    // guild's flag. The purse starts with 1000 silver, and the waits in lyrics and pauses are
    // replaced so the scripted keys run without delay.
    void SetUp() override {
        PlaceScreenTest::SetUp();
        setLyricTiming(noTimeSpent, noSleep);
        setPauseHookForTests(noSleep);
        player.scenario = Scenario::city;
        player.screenMode = ScreenMode::maze;
        player.name = "Ada";
        player.sex = Sex::female;
        player.level = 5;
        player.alignment = 100;
        setPurse(0, 1000, 0);
        player.objectCount = 0;
        player.knownSpellCount = 0;
        for (bool& flag : player.guildFirstVisit) {
            flag = true;
        }
        at(thieves);
    }
    // Clears the frame, lyric and pause hooks so that no later test runs with them set, and stops
    // the place music.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setLyricTiming(nullptr, nullptr);
        setPauseHookForTests(nullptr);
        stopPlaceMusic();
    }
    // The last two arguments give the square one row further in y, which the leave step goes back
    // to.
    static void at(std::int32_t guild) {
        standOn(guildTable[guild].x, guildTable[guild].y, guildTable[guild].x,
                guildTable[guild].y + 1);
    }
    // Restoring x and y after runGuild lets the next visit enter the same hall again; the music
    // must already have stopped when the hall closes.
    static void visit(const std::vector<std::string>& keys) {
        const std::int32_t x = player.x;
        const std::int32_t y = player.y;
        visitPlace(runGuild, keys);
        EXPECT_FALSE(isPlaceMusicPlaying());
        // Stepped back out; the next visit comes in through the same door.
        EXPECT_EQ(player.y, player.previousY);
        player.x = x;
        player.y = y;
    }
    static void carryRing() {
        // Setting objectCount to 1 leaves the ring in row 0 as the only live row.
        objectBuffer[0] = {201, QuestItem::guildRing, ObjectLocation::carried, 0, 0, 0, 0};
        player.objectCount = 1;
    }
};

} // namespace

TEST_F(GuildVisit, ACityCellOfNoGuildLeavesAtOnce) {
    // A city square with no guild presents no frames at all, and neither does a guild square in
    // the Arena.
    player.x = 1;
    player.y = 1;
    player.previousY = 2;
    visit({});
    EXPECT_TRUE(frames.empty());
    // The Arena has no guild: its door leads nowhere either.
    at(thieves);
    player.scenario = Scenario::arena;
    visit({});
    EXPECT_TRUE(frames.empty());
}

TEST_F(GuildVisit, TheDarkWizardsBuildingIsSeenInTheDungeonToo) {
    player.scenario = Scenario::dungeon;
    // Place 181 on map 2 opens the Dark Wizards and marks cells (33, 41) to (33, 43) as seen on
    // map 2's automap.
    player.placeId = 181;
    player.mapNumber = 2;
    player.alignment = 30;
    visit({"0"});
    for (std::int32_t y = 41; y <= 43; ++y) {
        EXPECT_TRUE(isCellSeen(2, 33, y)) << y;
    }
    EXPECT_TRUE(anyFrameSays("Welcome to the Dark Wizards Guild."));
}

TEST_F(GuildVisit, ADungeonPlaceOfNoHallOpensTheChaosGuild) {
    player.scenario = Scenario::dungeon;
    player.placeId = 0;
    visit({"0"});
    EXPECT_EQ(currentGuild, chaos);
    EXPECT_TRUE(anyFrameSays("Welcome to the Wizards of Chaos Guild."));
}

TEST_F(GuildVisit, TheRivalsMemberIsRefusedWithoutALesson) {
    // An associate of the thieves is turned away by law, and its first-visit flag stays false, so
    // the refusal comes before any lesson.
    player.guildMembership[thieves] = GuildMembership::associate;
    player.guildFirstVisit[law] = false;
    at(law);
    visit({"A"});
    EXPECT_TRUE(anyFrameSays("Leave!  Thou art not wanted here scum!"));
    EXPECT_FALSE(anyFrameSays("Welcome"));
    EXPECT_FALSE(player.guildFirstVisit[law]);
}

TEST_F(GuildVisit, TheFirstVisitLessonIsGivenOnceAndIgnoresTheWalkingKeys) {
    player.guildFirstVisit[blueWizards] = false;
    player.speed = 10;
    at(blueWizards);
    visit({"up", "down", "I", "K", "A", "0"});
    EXPECT_EQ(player.speed, 11);
    EXPECT_TRUE(player.guildFirstVisit[blueWizards]);
    EXPECT_TRUE(anyFrameSays("increase your physical speed to 11."));
    EXPECT_TRUE(anyFrameSays("< Press any key to continue >"));
    visit({"down"});
    EXPECT_EQ(player.speed, 11);
    EXPECT_FALSE(anyFrameSays("speed"));
}

TEST_F(GuildVisit, TheMercenariesGiveNoLesson) {
    at(mercenaries);
    const std::int32_t strength = player.strength;
    visit({"0"});
    EXPECT_TRUE(anyFrameSays("Welcome to the Mercenaries' Guild."));
    EXPECT_EQ(player.strength, strength);
}

TEST_F(GuildVisit, ApplicantsAreRefusedByLevelThenAlignment) {
    const struct {
        std::int32_t level, alignment;
        const char* line;
    } cases[] = {{0, 100, "the experience to join our guild yet."},
                 {2, 63, "I am sorry but your soul is too dark"},
                 {2, 129, "I am sorry, but you are too righteous"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        player.level = c.level;
        player.alignment = c.alignment;
        visit({"1", "A"});
        EXPECT_TRUE(anyFrameSays(c.line));
        EXPECT_EQ(player.guildMembership[thieves], GuildMembership::none);
        EXPECT_EQ(player.silverCoins, 1000);
    }
}

TEST_F(GuildVisit, JoiningInFullGivesANamedRingAndASecondGuildTakesItOver) {
    // Dues of 150 take the purse from 1000 to 850, the ring comes with 99 charges, and it is named
    // after the guild.
    visit({"1", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("Dues are 150 silvers."));
    EXPECT_TRUE(anyFrameSays("from the Wizards of Law Guild!"));
    EXPECT_TRUE(anyFrameSays("(1) Charge your Guild Ring"));
    EXPECT_TRUE(anyFrameSays("Sister Ada."));
    EXPECT_EQ(player.guildMembership[thieves], GuildMembership::full);
    EXPECT_EQ(player.silverCoins, 850);
    EXPECT_EQ(player.guildRingCharges, 99);
    EXPECT_EQ(isQuestItemCarried(QuestItem::guildRing), 1);
    EXPECT_EQ(questItemTable[QuestItem::guildRing].name, "Thieves Ring");

    player.guildRingCharges = 10;
    player.alignment = 150;
    at(blueWizards);
    // Joining blue as a full member turns the thieves membership into associate, renames the ring,
    // refills it to 99 and keeps a single ring row.
    visit({"1", "X", "1", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("(1) Full membership or"));
    EXPECT_EQ(player.guildMembership[thieves], GuildMembership::associate);
    EXPECT_EQ(player.guildMembership[blueWizards], GuildMembership::full);
    EXPECT_EQ(questItemTable[QuestItem::guildRing].name, "Blue Ring");
    EXPECT_EQ(player.guildRingCharges, 99);
    EXPECT_EQ(ringsInBuffer(), 1);
}

TEST_F(GuildVisit, AFullObjectBufferIsRefusedBeforeTheDuesAreTaken) {
    // Every row is in use, so joining is refused before the 150 dues are taken. A full member is
    // then offered a replacement ring, which the same full buffer refuses at no cost.
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {202, 0, ObjectLocation::carried, 0, 0, 0, 1};
    }
    player.objectCount = objectBufferSize;
    visit({"1", "Y", "A"});
    EXPECT_TRUE(anyFrameSays("Thou canst carry no more!"));
    EXPECT_EQ(player.silverCoins, 1000);
    EXPECT_EQ(player.guildMembership[thieves], GuildMembership::none);

    player.guildMembership[thieves] = GuildMembership::full;
    visit({"A", "1", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("(1) Replace your Guild Ring"));
    EXPECT_EQ(player.silverCoins, 1000);
}

TEST_F(GuildVisit, AssociatesPayTheirDuesAndAreGreeted) {
    player.guildMembership[law] = GuildMembership::full;
    player.alignment = 150;
    at(blueWizards);
    // The associate's dues are 100, so the purse goes from 1000 to 900; the full law membership is
    // kept.
    visit({"1", "2", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("Welcome Sister Ada!"));
    EXPECT_TRUE(anyFrameSays("(1) Apply for full membership"));
    EXPECT_EQ(player.guildMembership[blueWizards], GuildMembership::associate);
    EXPECT_EQ(player.guildMembership[law], GuildMembership::full);
    EXPECT_EQ(player.silverCoins, 900);
}

TEST_F(GuildVisit, RingChargesAreBoughtUpTo99) {
    player.guildMembership[thieves] = GuildMembership::full;
    carryRing();
    player.guildRingCharges = 95;
    // 10 asked with 95 charges buys only 4, at one silver each, so the purse goes from 1000 to
    // 996. A full ring is refused at no charge.
    visit({"A", "1", "1", "0", "RETURN", "Y", "0", "A"});
    EXPECT_TRUE(anyFrameSays("That will cost 4 silvers."));
    EXPECT_EQ(player.guildRingCharges, 99);
    EXPECT_EQ(player.silverCoins, 996);
    visit({"A", "1", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("Your ring is fully charged!"));
    EXPECT_EQ(player.silverCoins, 996);
}

TEST_F(GuildVisit, ALostRingIsReplacedForItsPriceOrNotAtAll) {
    player.guildMembership[thieves] = GuildMembership::full;
    player.guildRingCharges = 3;
    // The replacement costs 120: 119 is refused, and 120 buys the ring with 99 charges and empties
    // the purse.
    player.silverCoins = 119;
    visit({"A", "1", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("You have not the funds!"));
    EXPECT_EQ(isQuestItemCarried(QuestItem::guildRing), 0);
    player.silverCoins = 120;
    visit({"A", "1", "Y", "0", "A"});
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(isQuestItemCarried(QuestItem::guildRing), 1);
    EXPECT_EQ(player.guildRingCharges, 99);
    // A replacement is not a joining: as in a new run, the ring keeps its
    // plain name.
    EXPECT_EQ(questItemTable[QuestItem::guildRing].name, "Guild Ring");
}

// A lost ring stays wherever it lies, here, elsewhere or on another map, as
// do the other quest objects; the new ring takes a row of its own. With no
// row left for it, nothing is paid and nothing moves.
TEST_F(GuildVisit, AReplacementRingLeavesTheLostOnesWhereTheyLie) {
    const struct {
        const char* what;
        std::int32_t ringsOnFloor;
        bool room;
    } cases[] = {{"three lost rings", 3, true},
                 {"a buffer compacted first", 96, true},
                 {"a buffer full of lost rings", objectBufferSize - 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.guildMembership[thieves] = GuildMembership::full;
        player.guildRingCharges = 0;
        player.silverCoins = 120;
        objectBuffer[0] = {ObjectType::clothing, 0, ObjectLocation::carried, 0, 0, 0, 12};
        objectBuffer[1] = {
            ObjectType::questItem, QuestItem::mapStone, ObjectLocation::onFloor, 4, 5, 2, 0};
        for (std::int32_t k = 0; k < c.ringsOnFloor; ++k) {
            ObjectRecord& ring = objectBuffer[2 + k];
            ring = {201, QuestItem::guildRing, ObjectLocation::onFloor, 0, 0, 0, 0};
            // Odd k moves a ring one column east, and every third ring lies on the next map, so
            // the rings are spread over here, beside here and another map.
            ring.x = player.x + k % 2;
            ring.y = player.y;
            ring.mapNumber = player.mapNumber + (k % 3 == 0 ? 1 : 0);
        }
        const std::int32_t rowsBefore = 2 + c.ringsOnFloor;
        player.objectCount = rowsBefore;
        std::vector<ObjectRecord> before(objectBuffer, objectBuffer + rowsBefore);
        visit(c.room ? std::vector<std::string>{"A", "1", "Y", "0", "A"}
                     : std::vector<std::string>{"A", "1", "Y", "A", "0", "A"});
        EXPECT_EQ(anyFrameSays("Thou canst carry no more!"), !c.room);
        EXPECT_EQ(player.silverCoins, c.room ? 0 : 120);
        EXPECT_EQ(player.guildRingCharges, c.room ? 99 : 0);
        EXPECT_EQ(isQuestItemCarried(QuestItem::guildRing), c.room ? 1 : 0);
        EXPECT_EQ(ringsInBuffer(), c.ringsOnFloor + (c.room ? 1 : 0));
        // Every old row must match field by field, so no row was moved, compacted or reused for
        // the new ring.
        for (std::int32_t row = 0; row < rowsBefore; ++row) {
            const ObjectRecord& now = objectBuffer[row];
            const ObjectRecord& was = before[static_cast<std::size_t>(row)];
            EXPECT_TRUE(now.type == was.type && now.tableIndex == was.tableIndex &&
                        now.location == was.location && now.x == was.x && now.y == was.y &&
                        now.mapNumber == was.mapNumber && now.extra == was.extra)
                << "row " << row;
        }
    }
}

TEST_F(GuildVisit, OnlyAFullMemberHasALocker) {
    const struct {
        std::int32_t membership;
        std::vector<std::string> keys;
        bool locker;
    } cases[] = {
        {GuildMembership::full, {"A", "6", "0", "0", "A"}, true},
        // "6" is not on an associate's menu.
        {GuildMembership::associate, {"A", "6", "0", "A"}, false},
    };
    // An associate's 6 is ignored, so the locker text never appears, but both memberships offer
    // resigning and leaving.
    for (const auto& c : cases) {
        player.guildMembership[thieves] = c.membership;
        visit(c.keys);
        EXPECT_EQ(anyFrameSays("(6) Check your Guild Locker"), c.locker) << c.membership;
        EXPECT_EQ(anyFrameSays("You are at your locker."), c.locker) << c.membership;
        EXPECT_TRUE(anyFrameSays("(5) Resign from the Guild")) << c.membership;
        EXPECT_TRUE(anyFrameSays("(0) Leave")) << c.membership;
    }
}

TEST_F(GuildVisit, CursesCostNothingAndDownDoesNothingInTheMenus) {
    player.guildMembership[thieves] = GuildMembership::associate;
    // down does nothing in the menu, and removing curses leaves the 1000 silver untouched.
    visit({"A", "down", "2", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("\"All curses have been removed,"));
    EXPECT_TRUE(anyFrameSays("Sister Ada.\""));
    EXPECT_EQ(player.silverCoins, 1000);
}

TEST_F(GuildVisit, ResigningReturnsTheRingAndEmptiesTheLocker) {
    player.guildMembership[thieves] = GuildMembership::full;
    carryRing();
    for (std::int32_t& count : player.guildLocker) {
        count = 7;
    }
    // N declines the first resignation, and 5 then Y resigns: the ring row is marked gone and
    // every locker slot drops from 7 to 0.
    visit({"A", "5", "N", "5", "Y", "A"});
    EXPECT_TRUE(anyFrameSays("Farewell Sister Ada."));
    EXPECT_EQ(player.guildMembership[thieves], GuildMembership::none);
    EXPECT_EQ(objectBuffer[0].location, ObjectLocation::gone);
    for (std::int32_t count : player.guildLocker) {
        EXPECT_EQ(count, 0);
    }
}

TEST_F(GuildVisit, ASpellIsLearnedForExactly42SilversOnce) {
    player.guildMembership[blueWizards] = GuildMembership::associate;
    at(blueWizards);
    player.silverCoins = 41;
    player.copperCoins = 9;
    // 41 silvers and 9 coppers fall short of the 42 price, so no spell is added.
    visit({"A", "3", "3", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("You have not the funds!"));
    EXPECT_EQ(player.knownSpellCount, 0);

    player.silverCoins = 42;
    player.copperCoins = 0;
    // The third entry is spell 28, learned at 40 percent for the whole 42. The cast menu then
    // lists it.
    visit({"A", "3", "4", "3", "A", "0", "0", "A"});
    EXPECT_TRUE(anyFrameSays("It is done!"));
    ASSERT_EQ(player.knownSpellCount, 1);
    EXPECT_EQ(knownSpells[0].spellIndex, 28);
    EXPECT_EQ(knownSpells[0].skillPercent, 40);
    EXPECT_EQ(player.silverCoins + player.copperCoins + player.goldCoins, 0);
    frames.clear();
    scriptKeys({"ESC"});
    runCastMenu();
    EXPECT_TRUE(anyFrameSays("Shield 40%"));

    player.silverCoins = 100;
    // A second purchase of the same spell is refused and leaves the 100 silver untouched.
    visit({"A", "3", "3", "A", "ESC", "0", "A"});
    EXPECT_TRUE(anyFrameSays("You have already learnt that spell!"));
    EXPECT_EQ(player.knownSpellCount, 1);
    EXPECT_EQ(player.silverCoins, 100);
}

// A book full to the rows a save keeps (here the same spell over and over,
// as a damaged file may leave it) takes no spell more and no money. The
// refusal ends on any key with no footer, as the guild's other messages do.
TEST_F(GuildVisit, AFullSpellBookRefusesBeforeThePurseIsTouched) {
    player.guildMembership[blueWizards] = GuildMembership::associate;
    at(blueWizards);
    // Key 1 then picks the list's first spell; spell 13 stays unknown and the refusal's row 9
    // holds no footer.
    for (std::int32_t row = 0; row < savedKnownSpellRows; ++row) {
        knownSpells[row] = {0, 40};
    }
    player.knownSpellCount = savedKnownSpellRows;
    visit({"A", "3", "1", "A", "0", "A"});
    const CapturedFrame* refusal = firstFrameShowing("Your spell book has no room");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(words((*refusal)[3]), "for another spell.");
    EXPECT_EQ(words((*refusal)[9]), "");
    EXPECT_FALSE(anyFrameSays("It is done!"));
    EXPECT_EQ(player.knownSpellCount, savedKnownSpellRows);
    EXPECT_EQ(player.silverCoins, 1000);
    EXPECT_FALSE(knowsSpell(player, 13));
}

TEST_F(GuildVisit, TheThievesListStopsBeforeItsLastSpell) {
    player.guildMembership[thieves] = GuildMembership::associate;
    std::vector<std::string> keys = {"A", "3"};
    // Nine downs still do not bring the last thieves spell into view.
    keys.insert(keys.end(), 9, "down");
    keys.insert(keys.end(), {"ESC", "0", "A"});
    visit(keys);
    EXPECT_TRUE(anyFrameSays("Shield"));
    EXPECT_TRUE(anyFrameSays("Speed"));
    EXPECT_FALSE(anyFrameSays("Super Vision"));
}

TEST_F(GuildVisit, AThreeSpellListShowsItsDownArrowButDoesNotMove) {
    player.guildMembership[blueWizards] = GuildMembership::associate;
    at(blueWizards);
    visit({"A", "3", "down", "4", "ESC", "0", "A"});
    // down and 4 each present a list frame without moving it, so three identical list frames are
    // expected.
    std::vector<CapturedFrame> lists;
    for (const CapturedFrame& f : frames) {
        if (f[0].find("Which spell would you like to learn?") != std::string::npos) {
            lists.push_back(f);
        }
    }
    ASSERT_EQ(lists.size(), 3u);
    for (const CapturedFrame& f : lists) {
        // Columns count from 1: the arrows stand in column 2. The maximum is
        // -3, never the position, so "{" stays.
        EXPECT_EQ(f[8].substr(0, 2), " {");
        EXPECT_EQ(trimmed(f[1]), "");
        EXPECT_NE(f[2].find("Healing"), std::string::npos);
        EXPECT_NE(f[4].find("Shield"), std::string::npos);
        EXPECT_EQ(f[5].find("silvers"), std::string::npos) << f[5];
    }
    EXPECT_EQ(player.knownSpellCount, 0);
}

TEST_F(GuildVisit, PracticeTakesFourHoursAnd100SilversForOnePoint) {
    player.guildMembership[blueWizards] = GuildMembership::associate;
    at(blueWizards);
    // Row 0 holds spell 13 and row 1 holds spell 28, so only row 1 should gain the point.
    addKnownSpell(player, 13);
    addKnownSpell(player, 28);
    player.hour = 8;
    player.silverCoins = 100;
    // One practice costs all 100 silver and four hours, moving the clock from 8 to 12. A second
    // try with an empty purse is refused and the skill stays at 41.
    visit({"A", "4", "Y", "3", "F", "2", "0", "A"});
    EXPECT_TRUE(anyFrameSays("Shield 40%"));
    EXPECT_TRUE(anyFrameSays("Practicing the spell of"));
    EXPECT_EQ(knownSpells[1].skillPercent, 41);
    EXPECT_EQ(knownSpells[0].skillPercent, 40);
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(player.hour, 12);

    visit({"A", "4", "Y", "A", "0", "A"});
    EXPECT_TRUE(anyFrameSays("You have not the funds!"));
    EXPECT_EQ(knownSpells[1].skillPercent, 41);
}
