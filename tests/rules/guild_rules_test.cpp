// The guild rules: which guild answers where, who is turned away, the member
// menu per membership, joining and resigning, the ring's charges, the lists
// of spells taught and the known spells.
#include <gtest/gtest.h>

#include <climits>

#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "world/game_types.h"
#include "world/player_record.h"

// Each guild answers on its table cell with place id 0. A cell that belongs to no hall answers
// noGuild, whatever the place id.
TEST(GuildRules, EveryCityHallAnswersOnItsOwnCellAndNoOtherCellAnswers) {
    for (std::int32_t g = 0; g < guildCount; ++g) {
        EXPECT_EQ(guildAt(Scenario::city, guildTable[g].x, guildTable[g].y, 0), g) << g;
    }
    EXPECT_EQ(guildAt(Scenario::city, 0, 0, 55), noGuild);
    EXPECT_EQ(guildAt(Scenario::city, 43, 30, 0), noGuild);
}

// In the dungeon the cell is fixed and the place id alone chooses the hall. Ids not listed,
// including 0, -1 and INT_MAX, fall to guild 7.
TEST(GuildRules, DungeonHallsByPlaceIdWithTheChaosGuildForAnyOther) {
    const struct {
        std::int32_t placeId;
        std::int32_t guild;
    } cases[] = {{55, 0},  {138, 2}, {181, 5}, {49, 7}, {51, 8},     {50, 9},
                 {42, 12}, {41, 13}, {0, 7},   {-1, 7}, {INT_MAX, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(guildAt(Scenario::dungeon, 43, 29, c.placeId), c.guild) << c.placeId;
    }
}

// Outside the city and the dungeon, even a place id that a dungeon hall uses gives noGuild.
TEST(GuildRules, AnyOtherScenarioHasNoGuild) {
    for (std::int32_t scenario : {static_cast<std::int32_t>(Scenario::arena), 7, -1}) {
        EXPECT_EQ(guildAt(scenario, 43, 29, 55), noGuild) << scenario;
    }
}

// Membership of either kind in guild 0 makes guild 8 refuse. Guild 0 itself and guild 9 do not
// refuse. A membership value that is neither kind counts as none.
TEST(GuildRules, MembersOfTheRivalGuildAreRefusedWhateverTheirMembership) {
    std::int32_t membership[guildCount] = {};
    EXPECT_FALSE(isRefusedAsRival(membership, 8));
    membership[0] = GuildMembership::associate;
    EXPECT_TRUE(isRefusedAsRival(membership, 8)); // the Thieves' rival is Law
    EXPECT_FALSE(isRefusedAsRival(membership, 0));
    EXPECT_FALSE(isRefusedAsRival(membership, 9));
    membership[0] = GuildMembership::full;
    EXPECT_TRUE(isRefusedAsRival(membership, 8));
    membership[0] = 7; // a value of no membership
    EXPECT_FALSE(isRefusedAsRival(membership, 8));
}

// Only the two membership values give a menu. Any other value gives MemberMenu::none.
TEST(GuildRules, MemberMenuFollowsTheMembership) {
    EXPECT_EQ(memberMenuFor(GuildMembership::full), MemberMenu::full);
    EXPECT_EQ(memberMenuFor(GuildMembership::associate), MemberMenu::associate);
    for (std::int32_t other : {0, 1, 0xfe, -1}) {
        EXPECT_EQ(memberMenuFor(other), MemberMenu::none) << other;
    }
}

// The rows show the order of checks: level first, then the lower bound on alignment, then the
// upper bound. Level 1 with alignment 0 reads as inexperienced, not tooDark. Guild 0 takes level 2
// and alignment 64 to 128, and guild 12 takes level 5. noGuild is always refused as inexperienced.
TEST(GuildRules, JoiningIsRefusedByLevelThenTheLowerThenTheUpperBound) {
    const struct {
        std::int32_t level;
        std::int32_t alignment;
        std::int32_t guild;
        JoinRefusal refusal;
    } cases[] = {
        {0, 100, 0, JoinRefusal::inexperienced},
        {1, 0, 0, JoinRefusal::inexperienced},
        {2, 64, 0, JoinRefusal::none},
        {2, 128, 0, JoinRefusal::none},
        {2, 63, 0, JoinRefusal::tooDark},
        {2, 129, 0, JoinRefusal::tooRighteous},
        {2, 64, 5, JoinRefusal::none},
        {4, 100, 12, JoinRefusal::inexperienced},
        {5, 100, 12, JoinRefusal::none},
        {5, 200, 12, JoinRefusal::tooRighteous},
        {5, 255, 13, JoinRefusal::none},
        {5, 151, 13, JoinRefusal::tooDark},
        {9, 100, noGuild, JoinRefusal::inexperienced},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinRefusal(c.level, c.alignment, c.guild), c.refusal)
            << c.level << " " << c.alignment << " " << c.guild;
    }
}

// These tests share the namespace-scope player and have no fixture, so values set here remain for
// the tests that follow.
TEST(GuildRules, JoiningInFullMakesTheEarlierFullMembershipAssociate) {
    player.guildMembership[0] = GuildMembership::full;
    player.guildMembership[3] = GuildMembership::associate;
    player.guildRingCharges = 12;
    // Joining guild 1 in full demotes the earlier full guild 0 to associate, leaves the associate
    // membership of guild 3 untouched and fills the ring to 99 charges.
    joinInFull(player, 1);
    EXPECT_EQ(player.guildMembership[0], GuildMembership::associate);
    EXPECT_EQ(player.guildMembership[1], GuildMembership::full);
    EXPECT_EQ(player.guildMembership[3], GuildMembership::associate);
    EXPECT_EQ(player.guildRingCharges, 99);
    EXPECT_TRUE(hasFullMembership(player.guildMembership));
    EXPECT_EQ(ringName(1), "Blue Ring");
    EXPECT_EQ(ringName(12), "Mercenaries Ring");
    EXPECT_EQ(ringName(noGuild), "Guild Ring");
}

// Resigning either kind of membership in guild 4 clears only that membership. It zeroes every
// locker slot, not just the slots for guild 4.
TEST(GuildRules, ResigningAnyMembershipEmptiesTheSharedLocker) {
    for (std::int32_t kind : {GuildMembership::associate, GuildMembership::full}) {
        player.guildMembership[4] = kind;
        player.guildMembership[6] = GuildMembership::associate;
        for (std::int32_t& count : player.guildLocker) {
            count = 5;
        }
        resignMembership(player, 4);
        EXPECT_EQ(player.guildMembership[4], GuildMembership::none);
        EXPECT_EQ(player.guildMembership[6], GuildMembership::associate);
        for (std::int32_t count : player.guildLocker) {
            EXPECT_EQ(count, 0);
        }
    }
}

// The number bought is the answer capped at 99 minus the charges and never below 0. For example,
// 10 at 95 buys 4, INT_MAX at 1 buys 98, and at 150 charges nothing is bought.
TEST(GuildRules, RingChargesNeverPass99WhateverTheAnswer) {
    const struct {
        std::int32_t answer;
        std::int32_t charges;
        std::int32_t bought;
    } cases[] = {{10, 95, 4}, {4, 95, 4},       {0, 50, 0}, {-5, 50, 0},
                 {99, 0, 99}, {INT_MAX, 1, 98}, {1, 99, 0}, {5, 150, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ringChargesToBuy(c.answer, c.charges), c.bought) << c.answer << " " << c.charges;
        player.guildRingCharges = c.charges;
        addRingCharges(player, c.answer);
        EXPECT_LE(player.guildRingCharges, 99);
    }
    player.guildRingCharges = 95;
    addRingCharges(player, 1000);
    EXPECT_EQ(player.guildRingCharges, 99);
}

// Guild 1 adds 1 speed and reports the new value. Guild 6 adds 5 to both maximum and current hit
// points and 1 to strength. Guild 11 adds 30 stealth. Guilds 12 and 13 give no lesson text.
TEST(GuildRules, FirstVisitLessonsRaiseTheirStatisticAndShowTheNewValue) {
    player.speed = 10;
    EXPECT_EQ(applyFirstVisitLesson(player, 1),
              "A Mage from the Blue Wizards@Guild uses special magic to@"
              "increase your physical speed to 11.");
    EXPECT_EQ(player.speed, 11);
    player.maxHitPoints = 20;
    player.hitPoints = 18;
    player.strength = 9;
    applyFirstVisitLesson(player, 6);
    EXPECT_EQ(player.maxHitPoints, 25);
    EXPECT_EQ(player.hitPoints, 23);
    EXPECT_EQ(player.strength, 10);
    player.stealth = 1;
    applyFirstVisitLesson(player, 11);
    EXPECT_EQ(player.stealth, 31);
    EXPECT_EQ(applyFirstVisitLesson(player, 12), "");
    EXPECT_EQ(applyFirstVisitLesson(player, 13), "");
}

// buildGuildSpellList returns how many spells it placed, and spellListMaximum is read with that
// count.
TEST(GuildRules, SpellListsHoldTheGuildsSpellsInIndexOrder) {
    EXPECT_EQ(buildGuildSpellList(7), 16);
    EXPECT_EQ(spellListMaximum(7, 16), 10);
    EXPECT_EQ(buildGuildSpellList(0), 13);
    EXPECT_EQ(spellListMaximum(0, 13), 6); // the Thieves' last spell stays out of view
    EXPECT_EQ(guildSpellList[12].name, "Super Vision");
    // A three-spell guild after a larger one shows none of the larger list.
    EXPECT_EQ(buildGuildSpellList(1), 3);
    EXPECT_EQ(spellListMaximum(1, 3), -3);
    EXPECT_EQ(guildSpellList[0].name, "Healing");
    EXPECT_EQ(guildSpellList[1].name, "Location");
    EXPECT_EQ(guildSpellList[2].name, "Shield");
    EXPECT_EQ(guildSpellList[2].spellIndex, 28);
    EXPECT_EQ(guildSpellList[2].price, 42);
    // Slots past the three spells of guild 1 are blanked, so nothing is left over from the earlier
    // 13-spell list.
    for (std::int32_t slot = 3; slot < spellCount; ++slot) {
        EXPECT_EQ(guildSpellList[slot].name, "") << slot;
        EXPECT_EQ(guildSpellList[slot].price, 0) << slot;
    }
    EXPECT_EQ(buildGuildSpellList(noGuild), 0);
}

// Spells are added in call order, so the second added sits in row 1. A new spell starts at 40
// percent.
TEST(GuildRules, LearnedSpellsEnterAt40AndPracticeAddsOnePastAHundred) {
    EXPECT_FALSE(knowsSpell(player, 13));
    ASSERT_TRUE(addKnownSpell(player, 13));
    ASSERT_TRUE(addKnownSpell(player, 28));
    EXPECT_EQ(player.knownSpellCount, 2);
    EXPECT_TRUE(knowsSpell(player, 13));
    EXPECT_EQ(knownSpells[1].spellIndex, 28);
    EXPECT_EQ(knownSpells[1].skillPercent, 40);
    practiseKnownSpell(player, 1);
    EXPECT_EQ(knownSpells[1].skillPercent, 41);
    knownSpells[0].skillPercent = 100;
    practiseKnownSpell(player, 0);
    EXPECT_EQ(knownSpells[0].skillPercent, 101);
    // Row 2 lies past the two rows in use and -1 lies below them. Neither call changes a skill.
    practiseKnownSpell(player, 2); // a row not in use
    practiseKnownSpell(player, -1);
    // spellCount and -1 fall outside the spell indices, so neither is added.
    EXPECT_FALSE(addKnownSpell(player, spellCount));
    EXPECT_FALSE(addKnownSpell(player, -1));
}

TEST(GuildRules, PracticeHoldsTheSkillAtTheIntsTop) {
    ASSERT_TRUE(addKnownSpell(player, 13));
    const struct {
        std::int32_t before, after;
    } cases[] = {{INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-5, -4}};
    for (const auto& c : cases) {
        knownSpells[0].skillPercent = c.before;
        practiseKnownSpell(player, 0);
        EXPECT_EQ(knownSpells[0].skillPercent, c.after) << c.before;
    }
}

// Every spell there is fills the rows a save keeps; a row more would be lost
// on the next save.
TEST(GuildRules, TheSpellBookHoldsNoMoreThanASaveKeeps) {
    // The rows a save keeps must fit the table, so the row just past them can be read below.
    static_assert(savedKnownSpellRows <= knownSpellRows);
    for (std::int32_t spell = 0; spell < savedKnownSpellRows; ++spell) {
        EXPECT_TRUE(spellBookHasRoom(player)) << spell;
        // spell % spellCount keeps every index valid when the saved rows outnumber the spells.
        ASSERT_TRUE(addKnownSpell(player, spell % spellCount)) << spell;
    }
    EXPECT_EQ(player.knownSpellCount, savedKnownSpellRows);
    EXPECT_FALSE(spellBookHasRoom(player));
    // The row just past the saved rows is copied so the test can show that a refused add leaves it
    // unwritten.
    const KnownSpellRecord past = knownSpells[savedKnownSpellRows];
    EXPECT_FALSE(addKnownSpell(player, 13));
    EXPECT_EQ(player.knownSpellCount, savedKnownSpellRows);
    EXPECT_EQ(knownSpells[savedKnownSpellRows].spellIndex, past.spellIndex);
}

TEST(GuildRules, AKnownSpellCountFromABadFileStaysInsideTheTable) {
    // A count above the table is read as the whole table, which is full, so nothing more can be
    // added.
    player.knownSpellCount = 1000;
    EXPECT_EQ(knownSpellRowsInUse(player), knownSpellRows);
    EXPECT_FALSE(addKnownSpell(player, 3));
    // A negative count is read as none in use. The next add succeeds and sets the count to 1.
    player.knownSpellCount = -4;
    EXPECT_EQ(knownSpellRowsInUse(player), 0);
    EXPECT_FALSE(knowsSpell(player, 3));
    EXPECT_TRUE(addKnownSpell(player, 3));
    EXPECT_EQ(player.knownSpellCount, 1);
}
