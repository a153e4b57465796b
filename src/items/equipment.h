// The ten places a carried object is held or worn, and eating and drinking.
#pragma once

#include <cstdint>

// One food packet: hunger falls by 16 (not below 0). Nothing without one.
void eatFoodPacket();
// One water flask: thirst falls by 15 (not below 0). Nothing without one.
void drinkWaterFlask();
// Into the slot of the piece's body part at once; other parts change nothing.
void wearArmour(std::int32_t row);
