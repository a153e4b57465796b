#include "guilds/guild_tables.h"

// The tables are built in the order they are defined here, before main runs,
// and released in the reverse order at exit.

// The taughtBy flags run over guild rows 0 to 13.
SpellRecord spellTable[spellCount] = {
    {"Bewilder", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}},
    {"Blinding", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Charisma", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}},
    {"Cold Blast", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}},
    {"Conjure Food", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
    {"Conjure Key", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
    {"Defeat Evil", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
    {"Defeat Good", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"Dexterity", 50, 42, 10, 10, 0, 1, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Fear", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"Fireballs", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    {"Fireblade", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
    {"Fury", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"Healing", 50, 42, 10, 10, 0, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {"Light", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1}},
    {"Lightning Bolts", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Location", 50, 42, 10, 10, 0, 1, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {"Luck", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Magic Darts", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Night Vision", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}},
    {"Paralysis", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
    {"Prism", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Protect from Evil", 50, 42, 10, 10, 0, 1, {0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
    {"Protect from Good", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"Protection", 50, 42, 10, 10, 0, 1, {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"Razoredge", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    {"Repair", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    {"Shadowmeld", 50, 42, 10, 10, 0, 1, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Shield", 50, 42, 10, 10, 0, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Slay Evil", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"Slay Good", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"Speed", 50, 42, 10, 10, 0, 1, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Strength", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
    {"Super Vision", 50, 42, 10, 10, 0, 1, {1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}},
    {"Vigor", 50, 42, 10, 10, 0, 1, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
};

sf::Music guildMusic;
std::string guildLyricsName;
GuildSpellOfferRecord guildSpellList[spellCount] = {};

// name, City x, y, alignment window, least level, kind, rival, dues
GuildRecord guildTable[guildCount] = {
    {"Thieves Guild", 43, 29, 64, 128, 2, 2, 8, 150, 100},
    {"Blue Wizards Guild", 18, 16, 120, 192, 2, 2, 6, 150, 100},
    {"Light Wizards Guild", 2, 59, 144, 255, 2, 2, 5, 150, 100},
    {"Green Wizards Academy", 11, 21, 96, 160, 2, 2, 4, 150, 100},
    {"Red Wizards University", 47, 49, 48, 127, 2, 1, 3, 150, 100},
    {"Dark Wizards Guild", 33, 42, 0, 64, 2, 1, 2, 150, 100},
    {"Star Wizards Guild", 27, 52, 120, 176, 2, 2, 1, 150, 100},
    {"Wizards of Chaos Guild", 50, 4, 64, 128, 2, 1, 9, 150, 100},
    {"Wizards of Law Guild", 62, 14, 132, 208, 2, 2, 0, 150, 100},
    {"Guild of Order", 57, 14, 132, 255, 2, 2, 7, 150, 100},
    {"Physicians Guild", 5, 49, 128, 224, 2, 2, 11, 150, 100},
    {"Assassins Guild", 55, 61, 16, 112, 2, 1, 10, 150, 100},
    {"Mercenaries' Guild", 8, 19, 64, 128, 5, 1, 13, 150, 100},
    {"Paladins' Guild", 2, 5, 152, 255, 5, 2, 12, 150, 100},
};

std::int32_t currentGuild = 0;

KnownSpellRecord knownSpells[knownSpellRows];

void resetKnownSpells() {
    for (int row = 0; row < knownSpellRowsReset; ++row) {
        knownSpells[row].spellIndex = noSpell;
    }
}
