// Reading whole numbers and "label = value" lines from files the player may
// have edited or damaged: nothing overflows, nothing is read past the text.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// Which characters a number may follow. The weapon file passes over spaces
// and tabs only; the other files pass over any white space but the line
// feed, which always ends a line.
enum class LeadingBlanks { spacesAndTabs, whiteSpace };

struct ScannedNumber {
    std::int32_t value;
    const char* next; // the first character after the number
};

// The number that starts at p: leading blanks, an optional sign, then digits
// up to the first other character; 0 without digits. Values beyond 32 bits
// are held at the nearest end of the range.
ScannedNumber scanWholeNumber(const char* p, const char* end, LeadingBlanks blanks);

// The same for the start of a text; whatever follows the number is ignored.
std::int32_t readWholeNumber(std::string_view text,
                             LeadingBlanks blanks = LeadingBlanks::whiteSpace);

// The value of a "label = value" line: the text from the second character
// after the first "=", blanks at its end included; nothing when the line has
// no "=" or ends before the value could begin.
std::optional<std::string_view> labelledValue(std::string_view line);
// The same as text, "" when the line has no value.
std::string labelledText(std::string_view line);

// Reads one line without its line feed or a carriage return before it;
// false when the input holds no further line.
bool readTextLine(std::istream& in, std::string& line);
