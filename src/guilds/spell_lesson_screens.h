// The spell screens of a guild visit, run from its member menus.
#pragma once

#include <cstdint>

// Builds the guild's spell list and puts its scroll at the top.
void startGuildSpellList(std::int32_t guild);
// The list of the guild's spells and the learning of one; returns to the
// member's menu.
void runGuildSpellList();
// The price, the confirmation and the practice itself.
void runPracticeOffer();
void practiseGuildSpell();
