// The ten places a carried object is held or worn, and eating and drinking.
#pragma once

#include <cstdint>
#include <string>

// One food packet: hunger falls by 16 (not below 0). Nothing without one.
void eatFoodPacket();
// One water flask: thirst falls by 15 (not below 0). Nothing without one.
void drinkWaterFlask();
// Into the slot of the piece's body part at once; other parts change nothing.
void wearArmour(std::int32_t row);

// True when the row is in use and one of the ten slots holds it.
bool isEquipped(std::int32_t row);
// What a slot names: its row while that row is in use, else noObjectRow (a
// save may hold anything there).
std::int32_t slotRow(std::int32_t slotValue);

// The two hands of the "Use as:" dialog.
namespace HandChoice {
enum : std::int32_t { primary = 1, secondary = 2 };
}
// The row into that hand, out of the other one, and carried.
void takeInHand(std::int32_t row, std::int32_t hand);

// The first of the four clothing slots that names nothing, or -1.
std::int32_t firstEmptyClothingSlot();
// The garment into clothing slot 0 to 3, and carried; the one it replaces
// stays carried.
void wearInClothingSlot(std::int32_t slot, std::int32_t row);

enum class TorchLighting { lit, noTorches, noRoom };
// One unlit torch becomes a lit one (a new weapon row) in that hand. With no
// torch, or no row free for the lit one, nothing changes.
TorchLighting lightTorchInHand(std::int32_t hand);

// "st", "nd", "rd" or "th" after the hour.
const char* hourOrdinalEnding(std::int32_t hour);
// What the timepiece says, "@" breaking the rows.
std::string timepieceText(std::int32_t hour, std::int32_t minute);
