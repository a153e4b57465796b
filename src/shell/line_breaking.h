// Rows of text built at run time (a name in a sentence) that the console's
// 40 columns cannot hold break at a space onto the next row.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t consoleColumns = 40;

// The text with "@" in place of the space before each word that would pass
// column 40 were its row drawn from firstColumn (1 for centred rows). Rows
// the text already ends with "@" are taken one at a time; words are never
// cut, so a word wider than a row keeps a row of its own.
std::string breakLongRows(const std::string& text, std::int32_t firstColumn = 1);
