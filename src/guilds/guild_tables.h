// The spells, the guilds that teach them and the character's known spells.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int spellCount = 35;
constexpr int guildCount = 14;
constexpr int knownSpellRows = 40;
// The rows a save keeps: a spell learnt past them would be lost, so the
// spell book holds no more.
constexpr int savedKnownSpellRows = 35;
// A new character's reset marks this many rows of knownSpells empty.
constexpr int knownSpellRowsReset = 36;
// The spell index of an empty knownSpells row.
constexpr std::int32_t noSpell = 255;

// The guildTable rows by name: the guild numbers of the save file and of the
// spells' teachers.
namespace Guild {
enum : std::int32_t {
    thieves,
    blueWizards,
    lightWizards,
    greenWizards,
    redWizards,
    darkWizards,
    starWizards,
    wizardsOfChaos,
    wizardsOfLaw,
    order,
    physicians,
    assassins,
    mercenaries,
    paladins,
};
}

namespace GuildKind {
enum : std::int32_t { evil = 1, good = 2 };
}

namespace GuildMembership {
enum : std::int32_t { none = 0, associate = 0xf0, full = 0xff };
}

struct SpellRecord {
    std::string name;
    std::int32_t reserved1;
    std::int32_t price; // silvers to learn it at a guild
    std::int32_t reserved2;
    std::int32_t reserved3;
    std::int32_t reserved4;
    std::int32_t reserved5;
    std::array<std::uint8_t, guildCount> taughtBy; // 1 where guildTable row g teaches it
};

struct GuildRecord {
    std::string name;
    std::int32_t x; // the guild hall's City cell
    std::int32_t y;
    std::int32_t minAlignment; // inclusive window of PlayerRecord.alignment
    std::int32_t maxAlignment;
    std::int32_t minLevel;
    std::int32_t kind; // GuildKind
    std::int32_t enemyGuild;
    std::int32_t fullDues; // silvers
    std::int32_t associateDues;
};

struct GuildSpellOfferRecord {
    std::string name;
    std::int32_t spellIndex;
    std::int32_t price;
};

struct KnownSpellRecord {
    std::int32_t spellIndex; // spellTable row, noSpell when empty
    std::int32_t skillPercent;
};

// The row number is the spell index kept in knownSpells and the save file.
extern const SpellRecord spellTable[spellCount];
extern const GuildRecord guildTable[guildCount];
// The spells offered by the guild being visited, rebuilt at every visit.
extern GuildSpellOfferRecord guildSpellList[spellCount];
extern std::int32_t currentGuild;

// Rows 0 to PlayerRecord.knownSpellCount - 1, in the order learned.
extern KnownSpellRecord knownSpells[knownSpellRows];

// A new character knows no spell: the first 36 rows become empty; their skill
// values stay as they were.
void resetKnownSpells();
