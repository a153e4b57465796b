// What a hailed monster says.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t hailLineCount = 15;
// Line 1 to 15 of what a hailed monster says; line 2 names the monster.
std::string hailLine(std::int32_t line, const std::string& name);
