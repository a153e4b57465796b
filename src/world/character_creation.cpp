#include "world/character_creation.h"

// The creation screens are not built yet: a new character keeps the name,
// statistics and money that the reset gave it.
void enterNameAndSex() {}

void rollCityCharacter() {}

void rollDungeonCharacter() {}
