// The Dungeon's once-only squares as a map holds them. A player who runs
// from a square's fight steps back onto an open neighbour that opens
// nothing; make-data refuses a Dungeon map on which a square has none, and
// the game says so of a cells file changed since.
#pragma once

#include <cstdint>
#include <string>

// The location codes of the once-only squares; the map generator takes the
// same range.
constexpr std::int32_t firstFixedEncounterCode = 128;
constexpr std::int32_t lastFixedEncounterCode = 159;

bool isOnceOnlySquareCode(std::int32_t locationCode);
// Whether the cell at (x, y) of the current map has a neighbour that opens
// nothing with no solid wall between, on either cell's side.
bool hasPlainWayOff(std::int32_t x, std::int32_t y);
// One error line on standard error, naming the cells file and the square,
// for each once-only square of the current map without a plain way off.
// The City's map holds none: its codes in that range are places.
void reportSquaresWithoutWayOff(std::int32_t mapNumber, const std::string& cellsPath);
