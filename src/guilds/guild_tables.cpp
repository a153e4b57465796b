/*
 * Defines the shared tables behind the guild code. These are the 35-spell table with prices and
 * teacher flags, and the 14 guild halls with their City cells, alignment windows, minimum levels,
 * rivals and dues. They also hold the mutable state of a visit and the character's known spells.
 * Three helpers build the teacher flags, so each spell row names the guilds that teach it instead
 * of writing out 14 bytes. guildSpellList and currentGuild are written during a visit. knownSpells
 * holds the character's spells in the order learned, and the player record keeps how many rows are
 * in use. In guildTable each enemyGuild is mutual, for example row 0 names 8 and row 8 names 0,
 * across seven pairs.
 */
#include "guilds/guild_tables.h"

#include <array>
#include <initializer_list>

// The tables are built in the order they are defined here, before main runs,
// and released in the reverse order at exit.

namespace {

using GuildFlags = std::array<std::uint8_t, guildCount>;

// The teachers of a spell, named.
GuildFlags guilds(std::initializer_list<std::int32_t> teachers) {
    // Starts every flag at 0 and sets 1 for each listed guild row, so listing a guild twice
    // changes nothing. Bewilder's list sets rows 0, 7, 9 and 12. buildGuildSpellList offers a
    // spell only where its flag equals 1.
    GuildFlags flags = {};
    for (const std::int32_t guild : teachers) {
        flags[guild] = 1;
    }
    return flags;
}

// The opposite form, for spells that nearly all guilds teach. Healing leaves out only the
// Mercenaries (row 12), and Location leaves out the Thieves and the Paladins, so each is taught by
// 13 or 12 guilds.
GuildFlags everyGuildBut(std::initializer_list<std::int32_t> others) {
    // Declared without an initializer, the array's bytes are indeterminate, so the fill to 1 must
    // come before the exclusions are cleared.
    GuildFlags flags;
    flags.fill(1);
    for (const std::int32_t guild : others) {
        flags[guild] = 0;
    }
    return flags;
}

// An empty exclusion list, so every flag is 1. Shield uses it, so every valid guild's spell list
// has at least one entry.
GuildFlags everyGuild() {
    return everyGuildBut({});
}

} // namespace

// clang-format off
const SpellRecord spellTable[spellCount] = {
    {.name = "Bewilder",          .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::wizardsOfChaos, Guild::order, Guild::mercenaries})},
    {.name = "Blinding",          .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards})},
    {.name = "Charisma",          .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::darkWizards, Guild::wizardsOfChaos, Guild::mercenaries})},
    {.name = "Cold Blast",        .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::darkWizards, Guild::wizardsOfLaw, Guild::order})},
    {.name = "Conjure Food",      .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::order, Guild::mercenaries})},
    {.name = "Conjure Key",       .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::wizardsOfLaw, Guild::mercenaries})},
    {.name = "Defeat Evil",       .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfLaw, Guild::order})},
    {.name = "Defeat Good",       .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::darkWizards, Guild::wizardsOfChaos})},
    {.name = "Dexterity",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::lightWizards})},
    {.name = "Fear",              .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::darkWizards, Guild::wizardsOfChaos, Guild::order})},
    {.name = "Fireballs",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfChaos, Guild::wizardsOfLaw})},
    {.name = "Fireblade",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfChaos, Guild::paladins})},
    {.name = "Fury",              .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::paladins})},
    {.name = "Healing",           .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = everyGuildBut({Guild::mercenaries})},
    {.name = "Light",             .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::wizardsOfLaw, Guild::order, Guild::paladins})},
    {.name = "Lightning Bolts",   .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::darkWizards})},
    {.name = "Location",          .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = everyGuildBut({Guild::thieves, Guild::paladins})},
    {.name = "Luck",              .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::mercenaries})},
    {.name = "Magic Darts",       .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::darkWizards})},
    {.name = "Night Vision",      .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::darkWizards, Guild::wizardsOfChaos, Guild::mercenaries})},
    {.name = "Paralysis",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::wizardsOfChaos, Guild::mercenaries})},
    {.name = "Prism",             .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards})},
    {.name = "Protect from Evil", .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::lightWizards, Guild::wizardsOfLaw, Guild::order})},
    {.name = "Protect from Good", .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::darkWizards, Guild::wizardsOfChaos})},
    {.name = "Protection",        .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::lightWizards, Guild::darkWizards, Guild::paladins})},
    {.name = "Razoredge",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::mercenaries, Guild::paladins})},
    {.name = "Repair",            .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::mercenaries, Guild::paladins})},
    {.name = "Shadowmeld",        .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::darkWizards})},
    {.name = "Shield",            .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = everyGuild()},
    {.name = "Slay Evil",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::order})},
    {.name = "Slay Good",         .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfChaos})},
    {.name = "Speed",             .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::lightWizards})},
    {.name = "Strength",          .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfChaos, Guild::wizardsOfLaw, Guild::paladins})},
    {.name = "Super Vision",      .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::thieves, Guild::lightWizards, Guild::wizardsOfChaos, Guild::order, Guild::mercenaries})},
    {.name = "Vigor",             .reserved1 = 50, .price = 42, .reserved2 = 10, .reserved3 = 10, .reserved4 = 0, .reserved5 = 1, .taughtBy = guilds({Guild::wizardsOfChaos, Guild::wizardsOfLaw, Guild::paladins})},
};
// clang-format on

GuildSpellOfferRecord guildSpellList[spellCount] = {};

// clang-format off
const GuildRecord guildTable[guildCount] = {
    {.name = "Thieves Guild",          .x = 43, .y = 29, .minAlignment = 64,  .maxAlignment = 128, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 8,  .fullDues = 150, .associateDues = 100},
    {.name = "Blue Wizards Guild",     .x = 18, .y = 16, .minAlignment = 120, .maxAlignment = 192, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 6,  .fullDues = 150, .associateDues = 100},
    {.name = "Light Wizards Guild",    .x = 2,  .y = 59, .minAlignment = 144, .maxAlignment = 255, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 5,  .fullDues = 150, .associateDues = 100},
    {.name = "Green Wizards Academy",  .x = 11, .y = 21, .minAlignment = 96,  .maxAlignment = 160, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 4,  .fullDues = 150, .associateDues = 100},
    {.name = "Red Wizards University", .x = 47, .y = 49, .minAlignment = 48,  .maxAlignment = 127, .minLevel = 2, .kind = GuildKind::evil, .enemyGuild = 3,  .fullDues = 150, .associateDues = 100},
    {.name = "Dark Wizards Guild",     .x = 33, .y = 42, .minAlignment = 0,   .maxAlignment = 64,  .minLevel = 2, .kind = GuildKind::evil, .enemyGuild = 2,  .fullDues = 150, .associateDues = 100},
    {.name = "Star Wizards Guild",     .x = 27, .y = 52, .minAlignment = 120, .maxAlignment = 176, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 1,  .fullDues = 150, .associateDues = 100},
    {.name = "Wizards of Chaos Guild", .x = 50, .y = 4,  .minAlignment = 64,  .maxAlignment = 128, .minLevel = 2, .kind = GuildKind::evil, .enemyGuild = 9,  .fullDues = 150, .associateDues = 100},
    {.name = "Wizards of Law Guild",   .x = 62, .y = 14, .minAlignment = 132, .maxAlignment = 208, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 0,  .fullDues = 150, .associateDues = 100},
    {.name = "Guild of Order",         .x = 57, .y = 14, .minAlignment = 132, .maxAlignment = 255, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 7,  .fullDues = 150, .associateDues = 100},
    {.name = "Physicians Guild",       .x = 5,  .y = 49, .minAlignment = 128, .maxAlignment = 224, .minLevel = 2, .kind = GuildKind::good, .enemyGuild = 11, .fullDues = 150, .associateDues = 100},
    {.name = "Assassins Guild",        .x = 55, .y = 61, .minAlignment = 16,  .maxAlignment = 112, .minLevel = 2, .kind = GuildKind::evil, .enemyGuild = 10, .fullDues = 150, .associateDues = 100},
    {.name = "Mercenaries' Guild",     .x = 8,  .y = 19, .minAlignment = 64,  .maxAlignment = 128, .minLevel = 5, .kind = GuildKind::evil, .enemyGuild = 13, .fullDues = 150, .associateDues = 100},
    {.name = "Paladins' Guild",        .x = 2,  .y = 5,  .minAlignment = 152, .maxAlignment = 255, .minLevel = 5, .kind = GuildKind::good, .enemyGuild = 12, .fullDues = 150, .associateDues = 100},
};
// clang-format on

std::int32_t currentGuild = 0;

// A global, so it starts zeroed, and every row reads spellIndex 0, the Bewilder row, until
// resetKnownSpells marks rows empty. Of its 40 rows, spellBookHasRoom lets at most 35 be used, and
// the reset clears 36.
KnownSpellRecord knownSpells[knownSpellRows];

// Writes noSpell to rows 0 to 35; rows 36 to 39 keep whatever they hold. The used-row count is not
// touched here: resetGuildsForNewCharacter sets knownSpellCount to 0 just before calling this.
void resetKnownSpells() {
    for (int row = 0; row < knownSpellRowsReset; ++row) {
        knownSpells[row].spellIndex = noSpell;
    }
}
