// Handing a place's cell to the place, and leaving it again.
#pragma once

#include <cstdint>

// Opens the place whose code the previous frame's cell lookup found.
void dispatchLocation();
// Puts the player back on the cell the place was entered from.
void stepBackFromLocation();
// The entrance to a scenario the game does not hold: 300 the Wilderness,
// 301 the Palace. It always turns the player back.
void showScenarioEntrance(std::int32_t entrance);

// Tests watch which handlers the dispatcher picks: while a hook is set it is
// called with each handler's name instead of the handler. Null restores the
// handlers.
void setPlaceHandlerHookForTests(void (*hook)(const char* handlerName));
