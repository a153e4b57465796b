// The four values of qvz.ini, read once before the window opens. Opening the
// window holds the size to the display and then sets it to the size the
// window really has.
#pragma once

#include <cstdint>
#include <istream>

extern std::int32_t fullscreenSetting;
extern std::int32_t displayMode;
extern std::int32_t windowWidth;
extern std::int32_t windowHeight;

// Reads qvz.ini from the working directory; false when it cannot be opened
// or is not a regular file.
bool loadSettings();
// The same from an open stream (the file's text).
void readSettings(std::istream& in);
