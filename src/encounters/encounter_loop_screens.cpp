/*
 * Defines runEncounter with an empty body, so a call returns at once without running anything.
 */
#include "encounters/encounter_loop.h"

void runEncounter(std::int32_t, std::int32_t) {}
