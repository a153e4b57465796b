// The crypt of King Halvik: the staff piece the ghost gives, and where the
// visit sets the player down. His words are in crypt_texts.h.
#pragma once

#include <cstdint>

// Row of the quest item table.
constexpr std::int32_t staffPieceKind = 6;
// Where every visit sets the player down.
constexpr std::int32_t cryptExitX = 14;
constexpr std::int32_t cryptExitY = 28;

enum class StaffPieceGift { given, alreadyCarried, noRoom };
// Adds the staff piece carried unless one is carried already; with no row
// free in the object buffer nothing is added.
StaffPieceGift giveStaffPiece();
