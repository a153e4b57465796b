// The encounter's frame, for the item screens an encounter opens.
#include "items/encounter_screen_services.h"

#include "encounters/encounter_screens.h"

const EncounterScreenServices encounterScreenServices = {.drawEncounterFrame = drawEncounterFrame};
