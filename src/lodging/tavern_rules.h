// The rules of a tavern's door and counter: which tavern the player is in,
// its prices, its hours, its members' dues and the player's standing there.
#pragma once

#include <cstdint>

// findTavernIndex's answer when the player's place id names no tavern; the
// visit then leaves at once.
constexpr std::int32_t noTavern = -1;

// The tavernTable row whose placeId is PlayerRecord.placeId, or noTavern.
std::int32_t findTavernIndex();

// A list price at tavern t: the price times the tavern's single-precision
// factor, truncated toward zero, kept within 0 and the largest int32. A
// tavern that is not in the table charges the list price.
std::int32_t tavernPrice(std::int32_t listPrice, std::int32_t tavern);
// A round for the house at tavern t: 80 coppers at its factor.
std::int32_t tavernRoundPrice(std::int32_t tavern);

// True when tavern t keeps its doors open at that hour.
bool tavernIsOpenAt(std::int32_t tavern, std::int32_t hour);

enum class TavernAdmission {
    membershipOffer, // dues unpaid: asked at any hour
    entrance,        // open: on to the welcome
    closed,          // outside its hours: the closed screen
};
// What meets the player at tavern t's door at that hour (closed for a
// tavern that is not in the table).
TavernAdmission tavernAdmission(std::int32_t tavern, std::int32_t hour);

// True when tavern t asks for membership dues.
bool tavernHasDues(std::int32_t tavern);
// Pays tavern t's dues when the purse holds them; the membership then lasts
// for the rest of the program run. False, and nothing taken, when short.
bool payTavernDues(std::int32_t tavern);

// The player's standing with tavern t, one up or down; it stops at the
// int32 limits instead of wrapping. A tavern not in the table is ignored.
void raiseTavernStanding(std::int32_t tavern);
void lowerTavernStanding(std::int32_t tavern);
