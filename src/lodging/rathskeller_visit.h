// A visit to the rathskeller.
#pragma once

#include <cstdint>

// One visit of the rathskeller (location code 29); steps back out.
void visitRathskeller(std::int32_t locationCode);
