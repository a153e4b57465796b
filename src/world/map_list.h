// The map list: which maps there are, their files' prefix and size, and the
// folder their files are read from.
#pragma once

#include <istream>
#include <string>

#include "world/map_data.h"

extern MapRecord mapTable[mapTableSize];

// The folder the map files are read from, "data/map/" in the game; tests
// point it at their fixtures.
extern std::string mapDataFolder;

// Writes its one error line to standard error when the file cannot be
// opened, ends early or holds more than the table, and keeps whatever it
// could read.
void loadMapsFile();
// False after a map list that could not be read whole. Its one line then
// stands for the map files it would have named: a map left without a record
// (no prefix) reads nothing and reports nothing more.
extern bool mapListLoaded;

// The same reader over any stream: false when the input ended before its
// record count or held more than the table.
bool readMapList(std::istream& in);
