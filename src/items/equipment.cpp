#include "items/equipment.h"

void eatFoodPacket() {}
void drinkWaterFlask() {}
void wearArmour(std::int32_t) {}
