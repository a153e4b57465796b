// Numbers written as text for the screen and the save files, and the one
// hexadecimal reader the weapon file needs.
#pragma once

#include <cstdint>
#include <string>

// Decimal, as an output stream writes an int: "-7", "1200".
std::string formatInt(std::int32_t value);
// As an output stream writes a double by default: six significant digits,
// trailing zeros dropped ("2.5", "0.05").
std::string formatFloat(float value);
// Decimal with one comma before the last three digits from 1000 up
// ("12,345", "1234,567"); 999 and below, negatives included, unchanged.
std::string formatWithComma(std::int32_t value);
// The same comma rule over a decimal text of any length; the purse lines use
// it for totals that do not fit an int.
std::string insertThousandsComma(const std::string& decimal);
// The text read as a hexadecimal int the way a hex stream extracts one:
// blanks, a sign and "0x" allowed, stops at the first other character; no
// number gives 0, beyond the int range the largest or smallest int.
std::int32_t parseHex(const std::string& text);
