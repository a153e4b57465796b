// Casting the spells the character knows, and the table of spells cast.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ActiveSpellRecord {
    std::int32_t active;
    std::int32_t reserved;
    std::int32_t duration;
    std::int32_t spellIndex;
};

constexpr int activeSpellCount = 50;

// Written by a cast at row PlayerRecord.activeSpellIndex; kept in the save
// file. Nothing counts the durations down.
extern ActiveSpellRecord activeSpells[activeSpellCount];

// The spells with an effect beyond the message and the charges.
namespace SpellIndex {
enum : std::int32_t { conjureFood = 4, conjureKey = 5, dexterity = 8, healing = 13, location = 16 };
}

constexpr std::int32_t castMenuLines = 4;
constexpr std::int32_t dexterityDuration = 30;

// PlayerRecord.knownSpellCount as far as knownSpells reaches (a save may hold
// anything there).
std::int32_t knownSpellsInUse();
// A row below the count in use whose spell index names a spellTable row.
bool isCastableRow(std::int32_t knownRow);
// The castable knownSpells rows in order: the cast menu lists these.
std::vector<std::int32_t> castableRows();
// Four rows to a page; 0 pages when nothing is listed.
std::int32_t castMenuPageCount(std::int32_t listedCount);
// The knownSpells rows on a page (1-based) of the listed rows, up to four.
std::vector<std::int32_t> castMenuPageRows(const std::vector<std::int32_t>& listed,
                                           std::int32_t page);
// A line of the menu: the spell's name, a blank and the skill, "Healing 40%".
std::string castMenuLine(std::int32_t knownRow);

// The two draws of a cast, the cost first.
struct CastRolls {
    std::int32_t cost; // 1 to 5
    std::int32_t roll; // 0 to 100
};
CastRolls rollCast();
// A spell works when the roll is below the skill.
bool spellWorks(std::int32_t roll, std::int32_t skillPercent);

// The charges left after a spell that worked: never below 0.
std::int32_t chargesAfterCast(std::int32_t charges, std::int32_t cost);
// Lowers the ring charges by the cost of a spell that worked.
void spendRingCharges(std::int32_t cost);
// The effect of a spell that worked, by spell index; healingRoll (1 to 10) is
// used by Healing only. Location's report is a screen, shown by the caller.
void applySpellEffect(std::int32_t spellIndex, std::int32_t healingRoll);
// Dexterity's row; false (nothing written) when PlayerRecord.activeSpellIndex
// lies outside the table.
bool writeDexterityRow();
// A spell that failed costs its cost in hit points; they may fall below 0.
void applyBackfire(std::int32_t cost);

std::string spellCastMessage(const std::string& name);
std::string spellBackfireMessage(std::int32_t damage);
