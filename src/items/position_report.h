// Where the character stands, counted from the south-west corner of the map.
#pragma once

#include <cstdint>
#include <string>

// Squares north of the map's southern edge: the map's height - 1 - y on
// every map, so the 32-high levels count from their own edge; never below 0.
std::int32_t squaresNorth();
// The report's three lines ("@" breaks rows).
std::string positionReportText();
