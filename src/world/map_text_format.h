// The value lines shared by the map-file readers ("label = value", one a
// line, read by the shell's value reader).
#pragma once

#include <cstdint>
#include <istream>
#include <string>

// Reads a value line and stores its number; false at the end of the input.
bool readMapNumberLine(std::istream& in, std::int32_t& field);
// Reads a value line and stores its text ("" when it has none).
bool readMapTextLine(std::istream& in, std::string& field);
