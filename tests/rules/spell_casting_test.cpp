// What a cast lists, rolls and changes, without the screens.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "guilds/guild_tables.h"
#include "items/spell_casting.h"
#include "shell/random.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// SetUp resets the player and empties the known-spell table, so each test's learn() calls fill
// rows from 0.
class SpellCasting : public testing::Test {
  protected:
    void SetUp() override {
        resetPlayer();
        player.knownSpellCount = 0;
    }

    // learn writes at knownSpellCount and then advances it, so the returned row is the one just
    // filled; the first call returns 0.
    static std::int32_t learn(std::int32_t spellIndex, std::int32_t skill) {
        const std::int32_t row = player.knownSpellCount++;
        knownSpells[row] = {spellIndex, skill};
        return row;
    }
};

// A spell works only when roll < skill. For example, skill 40 works at roll 39 but not 40, skill 0
// or below never works, and skill 101 works even at roll 100.
TEST_F(SpellCasting, WorksOnlyWhenTheRollIsBelowTheSkill) {
    const struct {
        std::int32_t skill, roll;
        bool works;
    } cases[] = {
        {0, 0, false},   {0, 100, false},   {1, 0, true},     {40, 39, true},   {40, 40, false},
        {100, 99, true}, {100, 100, false}, {101, 100, true}, {250, 100, true}, {-5, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spellWorks(c.roll, c.skill), c.works) << c.skill << " " << c.roll;
    }
}

TEST_F(SpellCasting, TheCostIsDrawnBeforeTheRoll) {
    for (unsigned seed : {1u, 7u, 12345u}) {
        // Reseeding and drawing by hand in the order cost (1 to 5), then roll (0 to 100) must give
        // what rollCast gives. Swapping the two draws inside rollCast would break this for the
        // same seed.
        std::srand(seed);
        const std::int32_t cost = randomBetween(1, 5);
        const std::int32_t roll = randomBetween(0, 100);
        std::srand(seed);
        const CastRolls rolls = rollCast();
        EXPECT_EQ(rolls.cost, cost);
        EXPECT_EQ(rolls.roll, roll);
        EXPECT_GE(rolls.cost, 1);
        EXPECT_LE(rolls.cost, 5);
    }
}

TEST_F(SpellCasting, ChargesFallByTheCostButNotBelowZero) {
    const struct {
        std::int32_t charges, cost, left;
    } cases[] = {{10, 3, 7}, {3, 5, 0}, {0, 2, 0}, {5, 5, 0}, {-4, 1, 0}, {INT32_MIN, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(chargesAfterCast(c.charges, c.cost), c.left) << c.charges << " " << c.cost;
    }
    player.guildRingCharges = 3;
    spendRingCharges(5);
    EXPECT_EQ(player.guildRingCharges, 0);
}

TEST_F(SpellCasting, BackfireLowersHitPointsBelowZeroAndSaturates) {
    // Backfire may take hit points below zero (3 - 4 = -1). Near the bottom it stops at INT32_MIN:
    // INT32_MIN + 2 - 5 gives INT32_MIN.
    player.hitPoints = 3;
    applyBackfire(4);
    EXPECT_EQ(player.hitPoints, -1);
    player.hitPoints = INT32_MIN + 2;
    applyBackfire(5);
    EXPECT_EQ(player.hitPoints, INT32_MIN);
}

TEST_F(SpellCasting, HealingStopsAtTheMaximum) {
    const struct {
        std::int32_t hp, max, roll, after;
    } cases[] = {
        {20, 20, 1, 20},
        {18, 20, 7, 20},
        {10, 20, 7, 17},
        {13, 20, 7, 20},
        {30, 20, 1, 20}, // above the maximum already: the sum exceeds it
        {INT32_MAX - 1, INT32_MAX, 10, INT32_MAX},
    };
    for (const auto& c : cases) {
        player.hitPoints = c.hp;
        player.maxHitPoints = c.max;
        applySpellEffect(SpellIndex::healing, c.roll);
        EXPECT_EQ(player.hitPoints, c.after) << c.hp << " " << c.roll;
    }
}

TEST_F(SpellCasting, ConjuringAddsOneAndSaturates) {
    player.foodPackets = 2;
    player.keys = INT32_MAX;
    applySpellEffect(SpellIndex::conjureFood, 0);
    applySpellEffect(SpellIndex::conjureKey, 0);
    EXPECT_EQ(player.foodPackets, 3);
    EXPECT_EQ(player.keys, INT32_MAX);
    player.keys = 0;
    applySpellEffect(SpellIndex::conjureKey, 0);
    EXPECT_EQ(player.keys, 1);
}

TEST_F(SpellCasting, OtherSpellsChangeNothing) {
    // A whole copy of the record is taken before the loop so that the fields can be compared
    // afterwards.
    const PlayerRecord before = player;
    for (std::int32_t spell : {0, 3, 14, 15, 17, 34}) {
        applySpellEffect(spell, 10);
    }
    EXPECT_EQ(player.hitPoints, before.hitPoints);
    EXPECT_EQ(player.foodPackets, before.foodPackets);
    EXPECT_EQ(player.keys, before.keys);
    EXPECT_EQ(player.guildRingCharges, before.guildRingCharges);
    for (const ActiveSpellRecord& row : activeSpells) {
        EXPECT_EQ(row.active, 0);
    }
}

TEST_F(SpellCasting, DexterityWritesTheSameRowEveryTime) {
    player.activeSpellIndex = 7;
    // The row first holds unrelated values (spell 99). After the second cast the row is rewritten
    // entirely, and setting its duration to 1 shows that a repeat cast sets it back to 30.
    activeSpells[7] = {0, 99, 3, 2};
    applySpellEffect(SpellIndex::dexterity, 0);
    activeSpells[7].duration = 1;
    applySpellEffect(SpellIndex::dexterity, 0);
    for (std::int32_t row = 0; row < activeSpellCount; ++row) {
        const ActiveSpellRecord& r = activeSpells[row];
        if (row == 7) {
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.reserved, 0);
            EXPECT_EQ(r.duration, 30);
            EXPECT_EQ(r.spellIndex, 8);
        } else {
            EXPECT_EQ(r.active, 0) << row;
        }
    }
}

TEST_F(SpellCasting, DexterityOutsideTheTableWritesNothing) {
    // 50 is refused and 49 is accepted, so only indices 0 to 49 are written.
    for (std::int32_t index : {-1, 50, 51, INT32_MAX, INT32_MIN}) {
        player.activeSpellIndex = index;
        EXPECT_FALSE(writeDexterityRow()) << index;
    }
    player.activeSpellIndex = 49;
    EXPECT_TRUE(writeDexterityRow());
    for (std::int32_t row = 0; row < 49; ++row) {
        EXPECT_EQ(activeSpells[row].active, 0) << row;
    }
    EXPECT_EQ(activeSpells[49].active, 1);
}

TEST_F(SpellCasting, PagesHoldFourListedRows) {
    const struct {
        std::int32_t listed, pages;
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {40, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(castMenuPageCount(c.listed), c.pages) << c.listed;
    }
    const std::vector<std::int32_t> listed{0, 1, 2, 3, 5};
    // Pages are numbered from 1 and return the listed row numbers themselves in list order. Page 0
    // and pages past the end are empty.
    EXPECT_EQ(castMenuPageRows(listed, 1), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(castMenuPageRows(listed, 2), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(castMenuPageRows(listed, 3).empty());
    EXPECT_TRUE(castMenuPageRows(listed, 0).empty());
}

TEST_F(SpellCasting, RowsNamingNoSpellAreNeitherListedNorCastable) {
    learn(13, 40);
    learn(35, 50);
    learn(noSpell, 50);
    learn(-1, 50);
    learn(16, 7);
    // Rows 1 to 3 name spell 35, noSpell and -1, and none of them names a spell. Only rows 0
    // (spell 13) and 4 (spell 16) are listed.
    EXPECT_EQ(castableRows(), (std::vector<std::int32_t>{0, 4}));
    EXPECT_TRUE(isCastableRow(0));
    EXPECT_FALSE(isCastableRow(1));
    EXPECT_FALSE(isCastableRow(5)); // past the count
    EXPECT_FALSE(isCastableRow(-1));
    EXPECT_EQ(castMenuLine(0), "Healing 40%");
    EXPECT_EQ(castMenuLine(4), "Location 7%");
    EXPECT_EQ(castMenuLine(1), "");
}

TEST_F(SpellCasting, TheKnownCountFromASaveIsClampedToTheTable) {
    for (std::int32_t row = 0; row < knownSpellRows; ++row) {
        knownSpells[row] = {row % spellCount, 10};
    }
    const struct {
        std::int32_t count, inUse;
    } cases[] = {{-3, 0}, {0, 0}, {12, 12}, {40, 40}, {41, 40}, {INT32_MAX, 40}};
    for (const auto& c : cases) {
        player.knownSpellCount = c.count;
        EXPECT_EQ(knownSpellsInUse(), c.inUse) << c.count;
        EXPECT_EQ(static_cast<std::int32_t>(castableRows().size()), c.inUse) << c.count;
    }
    player.knownSpellCount = INT32_MAX;
    // Even with the count at INT32_MAX, row knownSpellRows is past the table and is not castable.
    EXPECT_FALSE(isCastableRow(knownSpellRows));
}

TEST_F(SpellCasting, Messages) {
    EXPECT_EQ(spellCastMessage("Light"), "You cast the spell of@@$ Light $");
    EXPECT_EQ(spellBackfireMessage(4), "The spell failed@@and backfired for 4!");
}

} // namespace
