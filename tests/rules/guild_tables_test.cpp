/*
 * Checks the static guild and spell tables against each other and against fixed expectations. It
 * covers the taughtBy flags in each spell row, the list buildGuildSpellList fills from them, and
 * the guild rows' names, rivals, levels, dues, alignment windows and positions. It also checks how
 * far resetKnownSpells reaches. buildGuildSpellList is called for each guild in turn against the
 * same global guildSpellList.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"

namespace {

// Sums one guild's column of taughtBy flags over every spell row; this equals the number of spells
// taught only while each flag is 0 or 1, which the first test checks.
int spellsTaughtBy(int guild) {
    int count = 0;
    for (const SpellRecord& spell : spellTable) {
        count += spell.taughtBy[guild];
    }
    return count;
}

// What a guild teaches is written once, in the spells' rows: the list its
// screens show holds those spells, in the table's order, and nothing else.
TEST(GuildTablesTest, EachGuildListsTheSpellsItsRowsSayItTeaches) {
    for (int g = 0; g < guildCount; ++g) {
        SCOPED_TRACE(guildTable[g].name);
        std::vector<std::int32_t> taught;
        for (int s = 0; s < spellCount; ++s) {
            // A flag of 2 would be left out of the expected list yet counted twice by
            // spellsTaughtBy, so each flag is held to at most 1.
            EXPECT_LE(spellTable[s].taughtBy[g], 1) << spellTable[s].name;
            if (spellTable[s].taughtBy[g] == 1) {
                taught.push_back(s);
            }
        }
        const std::int32_t count = buildGuildSpellList(g);
        std::vector<std::int32_t> listed;
        // Every slot up to spellCount is read, not just the returned count, because each guild's
        // list is built in turn into the same array: a slot past the count that still held a name
        // would show here.
        for (std::int32_t slot = 0; slot < spellCount; ++slot) {
            const GuildSpellOfferRecord& offer = guildSpellList[slot];
            if (slot >= count) {
                EXPECT_EQ(offer.name, "") << slot;
                continue;
            }
            listed.push_back(offer.spellIndex);
            // Asserts rather than expects, so an out-of-range index ends this guild's checks
            // before it is used to index spellTable.
            ASSERT_GE(offer.spellIndex, 0);
            ASSERT_LT(offer.spellIndex, spellCount);
            EXPECT_EQ(offer.name, spellTable[offer.spellIndex].name);
            EXPECT_EQ(offer.price, spellTable[offer.spellIndex].price);
        }
        EXPECT_EQ(listed, taught);
    }
}

TEST(GuildTablesTest, SpellsEveryGuildShares) {
    const int shield = 28, healing = 13, location = 16;
    // The names pin the three indices first, so a reordered table fails on a name instead of on
    // the flags below.
    EXPECT_EQ(spellTable[shield].name, "Shield");
    EXPECT_EQ(spellTable[healing].name, "Healing");
    EXPECT_EQ(spellTable[location].name, "Location");
    for (int g = 0; g < guildCount; ++g) {
        EXPECT_EQ(spellTable[shield].taughtBy[g], 1) << g;
        EXPECT_EQ(spellTable[healing].taughtBy[g], g == Guild::mercenaries ? 0 : 1) << g;
        const bool teachesLocation = g != Guild::thieves && g != Guild::paladins;
        EXPECT_EQ(spellTable[location].taughtBy[g], teachesLocation ? 1 : 0) << g;
    }
    // Six guilds teach exactly these three.
    const int onlyThese[] = {
        Guild::blueWizards, Guild::greenWizards, Guild::redWizards,
        Guild::starWizards, Guild::physicians,   Guild::assassins,
    };
    // Each of these six already teaches Shield, Healing and Location by the loop above, so a total
    // of 3 leaves room for nothing else.
    for (int g : onlyThese) {
        EXPECT_EQ(spellsTaughtBy(g), 3) << g;
    }
}

// The guilds' rows by name, and how many spells each teaches.
TEST(GuildTablesTest, EachGuildRowIsNamedAndTeachesItsNumberOfSpells) {
    const struct {
        std::int32_t row;
        const char* name;
        int spells;
    } guilds[] = {
        {Guild::thieves, "Thieves Guild", 13},
        {Guild::blueWizards, "Blue Wizards Guild", 3},
        {Guild::lightWizards, "Light Wizards Guild", 15},
        {Guild::greenWizards, "Green Wizards Academy", 3},
        {Guild::redWizards, "Red Wizards University", 3},
        {Guild::darkWizards, "Dark Wizards Guild", 13},
        {Guild::starWizards, "Star Wizards Guild", 3},
        {Guild::wizardsOfChaos, "Wizards of Chaos Guild", 16},
        {Guild::wizardsOfLaw, "Wizards of Law Guild", 11},
        {Guild::order, "Guild of Order", 12},
        {Guild::physicians, "Physicians Guild", 3},
        {Guild::assassins, "Assassins Guild", 3},
        {Guild::mercenaries, "Mercenaries' Guild", 12},
        {Guild::paladins, "Paladins' Guild", 10},
    };
    // Stops the test if guildCount no longer matches the fourteen rows listed above.
    ASSERT_EQ(std::size(guilds), static_cast<std::size_t>(guildCount));
    for (const auto& g : guilds) {
        EXPECT_EQ(guildTable[g.row].name, g.name) << g.row;
        EXPECT_EQ(spellsTaughtBy(g.row), g.spells) << g.name;
    }
}

TEST(GuildTablesTest, SpellRowsInIndexOrder) {
    EXPECT_EQ(spellTable[0].name, "Bewilder");
    EXPECT_EQ(spellTable[4].name, "Conjure Food");
    EXPECT_EQ(spellTable[5].name, "Conjure Key");
    EXPECT_EQ(spellTable[8].name, "Dexterity");
    EXPECT_EQ(spellTable[34].name, "Vigor");
    std::set<std::string> names;
    for (const SpellRecord& spell : spellTable) {
        // Every spell row carries price 42 and reserved1 of 50; the set collects the names, so its
        // size equals spellCount only if no two rows share a name.
        EXPECT_EQ(spell.price, 42) << spell.name;
        EXPECT_EQ(spell.reserved1, 50) << spell.name;
        names.insert(spell.name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(spellCount));
}

TEST(GuildTablesTest, GuildsPairWithTheirRivals) {
    std::set<std::pair<int, int>> positions;
    for (int g = 0; g < guildCount; ++g) {
        const GuildRecord& guild = guildTable[g];
        const int rival = guild.enemyGuild;
        ASSERT_GE(rival, 0);
        ASSERT_LT(rival, guildCount);
        // Rivalry must be mutual: the rival's rival is the guild itself.
        EXPECT_EQ(guildTable[rival].enemyGuild, g) << guild.name;
        // Rows 12 and 13 need level 5, every other row level 2.
        EXPECT_EQ(guild.minLevel, g >= 12 ? 5 : 2) << guild.name;
        EXPECT_EQ(guild.fullDues, 150);
        EXPECT_EQ(guild.associateDues, 100);
        EXPECT_LE(guild.minAlignment, guild.maxAlignment);
        positions.insert({guild.x, guild.y});
    }
    // Distinct (x, y) pairs for all rows means no two guilds share a position.
    EXPECT_EQ(positions.size(), static_cast<std::size_t>(guildCount));
    // The windows are inclusive: 64 suits both the thieves and the dark wizards.
    EXPECT_EQ(guildTable[0].minAlignment, 64);
    EXPECT_EQ(guildTable[5].maxAlignment, 64);
    EXPECT_EQ(guildTable[12].name, "Mercenaries' Guild");
    EXPECT_EQ(guildTable[13].kind, GuildKind::good);
}

TEST(GuildTablesTest, KnownSpellsHaveRoomForEverySpell) {
    EXPECT_GE(knownSpellRows, 36);
    // A marker in the last row must survive resetKnownSpells while row 35 is cleared to noSpell,
    // so the check on the marker holds only when knownSpellRows exceeds 36.
    knownSpells[knownSpellRows - 1] = {3, 40};
    resetKnownSpells();
    EXPECT_EQ(knownSpells[35].spellIndex, noSpell);
    EXPECT_EQ(knownSpells[knownSpellRows - 1].spellIndex, 3);
}

} // namespace
