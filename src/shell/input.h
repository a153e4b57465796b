// Keyboard input reduced to key names or typed text.
#pragma once

#include <string>
#include <vector>

#include "platform/window_event.h"

std::string pollKeyName();
std::string readKeyName();
bool isAnyKeyPressed();
// The characters typed since the last poll, one piece each: a printable
// character, or "RETURN", "SPACE", "BACKSPACE". Other control characters and
// non-ASCII codes are dropped. With stopAtReturn reading stops after a
// Return, so what was pressed after it waits for the next poll.
std::vector<std::string> pollTypedPieces(bool stopAtReturn);
// The typed text of one poll: its characters, or the last word key and what
// was typed after it.
std::string pollTypedText();
