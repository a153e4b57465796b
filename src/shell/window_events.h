// The one source of window events. The game takes them from the window's
// queue, noting those that may have spoilt the window's picture; the tests
// link a scripted source in its place.
#pragma once

#include "platform/window_event.h"

bool nextWindowEvent(WindowEvent& event);
