// The crypt of King Halvik: the ghost's words and the staff piece he gives.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t cryptPicture = 24;
constexpr std::int32_t cryptStoryPageCount = 11;
// Row of the quest item table.
constexpr std::int32_t staffPieceKind = 6;
// Where every visit sets the player down.
constexpr std::int32_t cryptExitX = 14;
constexpr std::int32_t cryptExitY = 28;

extern const char* const cryptOpeningText;
extern const char* const cryptNoMoreText;
extern const char* const cryptNoRoomText;

// Page 0 to 10 of the story ("@" breaks rows); page 8 names the player. ""
// outside that range.
std::string cryptStoryPage(std::int32_t page, const std::string& playerName);

enum class StaffPieceGift { given, alreadyCarried, noRoom };
// Adds the staff piece carried unless one is carried already; with no row
// free in the object buffer nothing is added.
StaffPieceGift giveStaffPiece();
