// Where a random encounter is rolled, named for a test's trace: the tables'
// cases and the screens' rolls go through the same situations.
#pragma once

#include <cstdint>

struct EncounterSituation {
    const char* name;
    std::int32_t scenario;
    std::int32_t daylightPhase;
    std::int32_t zone;
    std::int32_t mapNumber;
};
