// Map maintenance routines kept for the map makers; no screen calls them.
#pragma once

#include <istream>

void saveDungeonTextMap();
void importBinaryMap();
void dumpSpecialCells();
// The binary map's reader over any stream; returns the records read.
int readBinaryMap(std::istream& in);
