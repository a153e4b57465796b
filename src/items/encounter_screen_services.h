// What the item screens opened inside an encounter draw over, without
// including the encounters, which build on the items. The hub fills it in
// (src/game/encounter_screen_services.cpp).
#pragma once

#include "shell/frame_starter.h"

struct EncounterScreenServices {
    // Starts and fills one encounter frame: the monster over the maze, the
    // encounter's header and the message shown; the caller presents it.
    FrameStarter drawEncounterFrame;
};

extern const EncounterScreenServices encounterScreenServices;
