/*
 * Holds the rules of a cast: which knownSpells rows can be cast and how they page, the two random
 * draws, and what a spell that worked or failed does to the player record and to activeSpells.
 * Every row and index that may come from a save is range-checked before it is read, and counts
 * change through saturating helpers.
 */
#include "items/spell_casting.h"

#include <algorithm>

#include "guilds/guild_tables.h"
#include "shell/counts.h"
#include "shell/number_format.h"
#include "shell/random.h"
#include "world/player_record.h"

ActiveSpellRecord activeSpells[activeSpellCount];

std::int32_t knownSpellsInUse() {
    return std::clamp<std::int32_t>(player.knownSpellCount, 0, knownSpellRows);
}

bool isCastableRow(std::int32_t knownRow) {
    if (knownRow < 0 || knownRow >= knownSpellsInUse()) {
        return false;
    }
    const std::int32_t spell = knownSpells[knownRow].spellIndex;
    return spell >= 0 && spell < spellCount;
}

std::vector<std::int32_t> castableRows() {
    std::vector<std::int32_t> rows;
    for (std::int32_t row = 0; row < knownSpellsInUse(); ++row) {
        if (isCastableRow(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::int32_t castMenuPageCount(std::int32_t listedCount) {
    if (listedCount <= 0) {
        return 0;
    }
    // Ceiling division: 9 listed rows give (9 + 3) / 4 = 3 pages.
    return (listedCount + castMenuLines - 1) / castMenuLines;
}

std::vector<std::int32_t> castMenuPageRows(const std::vector<std::int32_t>& listed,
                                           std::int32_t page) {
    std::vector<std::int32_t> rows;
    if (page < 1) {
        return rows;
    }
    // Page 2 starts at listed index 4; a page past the end yields an empty list.
    const std::size_t first = static_cast<std::size_t>(page - 1) * castMenuLines;
    for (std::size_t i = first; i < listed.size() && i < first + castMenuLines; ++i) {
        rows.push_back(listed[i]);
    }
    return rows;
}

std::string castMenuLine(std::int32_t knownRow) {
    if (!isCastableRow(knownRow)) {
        return "";
    }
    const KnownSpellRecord& known = knownSpells[knownRow];
    return spellTable[known.spellIndex].name + " " + formatInt(known.skillPercent) + "%";
}

CastRolls rollCast() {
    CastRolls rolls{};
    rolls.cost = randomBetween(1, 5);
    rolls.roll = randomBetween(0, 100);
    return rolls;
}

bool spellWorks(std::int32_t roll, std::int32_t skillPercent) {
    // Strict comparison: with skill 40, rolls 0 to 39 work and 40 fails, so a skill of 0 never
    // works.
    return roll < skillPercent;
}

std::int32_t chargesAfterCast(std::int32_t charges, std::int32_t cost) {
    // Widened so the subtraction cannot overflow; 3 charges less a cost of 5 leave 0.
    return clampedNonNegativeCount(std::int64_t{charges} - cost);
}

void spendRingCharges(std::int32_t cost) {
    player.guildRingCharges = chargesAfterCast(player.guildRingCharges, cost);
}

bool writeDexterityRow() {
    const std::int32_t row = player.activeSpellIndex;
    if (row < 0 || row >= activeSpellCount) {
        return false;
    }
    // Overwrites whatever the row held, active or not.
    activeSpells[row] = {.active = 1,
                         .reserved = 0,
                         .duration = dexterityDuration,
                         .spellIndex = SpellIndex::dexterity};
    return true;
}

void applySpellEffect(std::int32_t spellIndex, std::int32_t healingRoll) {
    switch (spellIndex) {
    case SpellIndex::conjureFood:
        addToCount(player.foodPackets, 1);
        break;
    case SpellIndex::conjureKey:
        addToCount(player.keys, 1);
        break;
    case SpellIndex::dexterity:
        writeDexterityRow();
        break;
    case SpellIndex::healing: {
        // Summed in 64 bits, then capped at maxHitPoints, so hit points already above the maximum
        // drop to it: 25 of 20 plus 3 gives 20.
        const std::int64_t healed = static_cast<std::int64_t>(player.hitPoints) + healingRoll;
        player.hitPoints =
            healed > player.maxHitPoints ? player.maxHitPoints : clampedCount(healed);
        break;
    }
    // Every other spell, Location included, changes nothing here.
    default:
        break;
    }
}

void applyBackfire(std::int32_t cost) {
    // Negated in 64 bits before addToCount.
    addToCount(player.hitPoints, -std::int64_t{cost});
}

std::string spellCastMessage(const std::string& name) {
    return "You cast the spell of@@$ " + name + " $";
}

std::string spellBackfireMessage(std::int32_t damage) {
    return "The spell failed@@and backfired for " + formatInt(damage) + "!";
}
