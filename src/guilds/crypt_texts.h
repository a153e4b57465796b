// The crypt's texts: the ghost's words and the story he tells.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t cryptStoryPageCount = 11;

extern const char* const cryptOpeningText;
extern const char* const cryptNoMoreText;
extern const char* const cryptNoRoomText;

// Page 0 to 10 of the story ("@" breaks rows); page 8 names the player. ""
// outside that range.
std::string cryptStoryPage(std::int32_t page, const std::string& playerName);
