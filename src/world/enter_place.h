// Entering a place: the kit's first step, which marks the building seen on
// the automap.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/place_kit.h"

// Location screen mode, the place's picture, its building's cells seen on
// the current map, and its song when one is given.
PlaceVisit enterPlace(std::int32_t picture, const std::vector<PlaceCell>& seenCells = {},
                      const PlaceSong* song = nullptr);
