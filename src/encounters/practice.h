// Practice: a statistic grows with the successes it wins in encounters.
#pragma once

#include <cstdint>

// Counts one success; every 255th raises the statistic by one and starts
// the count again. Both stop at the int limit rather than wrap.
void practise(std::int32_t& successes, std::int32_t& statistic);
