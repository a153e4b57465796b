// A visit to a guild hall.
#pragma once

// In the City the hall is chosen by the player's cell, in the Dungeon by
// PlayerRecord.placeId.
void runGuild();
