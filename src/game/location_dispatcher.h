// Handing a place's cell to the place.
#pragma once

#include <cstdint>

struct PlaceHandler;

// Opens the place whose code the previous frame's cell lookup found.
void dispatchLocation();

// Tests watch which handlers the dispatcher picks: while a hook is set it is
// given each handler (its function and argument, and its name) instead of
// running it. Null restores the handlers.
void setPlaceHandlerHookForTests(void (*hook)(const PlaceHandler& handler));
