// The encounter rolls. No monster is met yet: both checks start nothing.
#include "encounters/encounters.h"

void checkFixedEncounters() {}

void checkRandomEncounter() {}
