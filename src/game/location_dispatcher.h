// Handing a place's cell to the place.
#pragma once

#include <cstdint>

// Opens the place whose code the previous frame's cell lookup found.
void dispatchLocation();

// Tests watch which handlers the dispatcher picks: while a hook is set it is
// called with each handler's name instead of the handler. Null restores the
// handlers.
void setPlaceHandlerHookForTests(void (*hook)(const char* handlerName));
