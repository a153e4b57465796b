// What each potion kind does to the player, the words its menu shows, and
// the end of a potion once drunk.
#pragma once

#include <cstdint>
#include <string>

#include "items/item_tables.h"

// The kind's table row; a kind outside the table (a damaged save) reads as
// a plain "Potion" that tastes of nothing and does nothing.
const PotionRecord& potionRecordOf(std::int32_t kind);

// Changes the player record as the kind says; nothing for a kind outside
// the table. Counters saturate at the int limits.
void applyPotionEffect(std::int32_t kind);

// The potion menu's messages ("@" breaks rows).
std::string potionTasteText(std::int32_t kind);
std::string potionSipText(std::int32_t kind);
std::string potionExamineText(std::int32_t kind);
std::string potionDrinkText(std::int32_t kind);

// True when the row is a live potion row of the buffer; rows come from
// saves too, so every screen asks before it reads one.
bool isPotionInUse(std::int32_t row);

// A drunk potion is gone; the buffer compacts if it is nearly full, so the
// row number means nothing afterwards.
void usePotionUp(std::int32_t row);
