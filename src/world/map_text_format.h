// The line and value rules shared by the map-file readers.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

// Reads one line without its line feed or a carriage return before it;
// false when the input holds no further line.
bool readMapLine(std::istream& in, std::string& line);

// The value of a "key = value" line: the text from the second character
// after the first "=", or "" when the line has no "=" or ends too soon.
std::string mapLineValue(const std::string& line);

// A number read from the start of a value: leading white space, an optional
// sign, then digits up to the first other character; 0 without digits.
// Values beyond 32 bits are held at the nearest end of the range.
std::int32_t parseMapNumber(const std::string& value);

// Reads a value line and stores its number; false at the end of the input.
bool readMapNumberLine(std::istream& in, std::int32_t& field);
bool readMapTextLine(std::istream& in, std::string& field);
