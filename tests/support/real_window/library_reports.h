// SFML's error stream as the pixel tests reach it: a line written there as
// SFML would write one, and what SFML said since the last take.
#pragma once

#include <string>

namespace library_reports {

void writeAsSfml(const std::string& text);
std::string take();

} // namespace library_reports
