#include "world/automap.h"

#include <cstring>

std::uint8_t automapSeen[automapPlanes * automapPlaneSize];

void clearAutomap() {
    std::memset(automapSeen, 0, sizeof automapSeen);
}
