// Keyboard input reduced to key names or typed text.
#pragma once

#include <string>

#include "shell/window_event.h"

// The one source of window events. The game takes them from the window's
// queue; the tests link a scripted source in its place.
bool nextWindowEvent(WindowEvent& event);

std::string pollKeyName();
std::string readKeyName();
bool isAnyKeyPressed();
std::string pollTypedText();
