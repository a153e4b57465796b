// What the oracle says: its wisdoms and the words of a visit. "@" breaks a
// line.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t oracleWisdomTotal = 10;
const char* oracleWisdomText(std::int32_t index); // 0 to 9, else null

extern const char* const oracleOncePerDayText;
extern const char* const oracleGreetingLines[3];
extern const char* const oracleNoInterestText;
extern const char* const oracleOnlyGoldText;
extern const char* const oracleGoldHurledText;
extern const char* const oracleNotEnoughText;
extern const char* const oracleRingDestroyedText;
extern const char* const oraclePatienceText;
extern const char* const oracleFarewellText;
// The burning of an offering, by the good's word or the object's name.
std::string oracleTossText(const std::string& what);
std::string oracleFlareText(const std::string& what);
std::string oracleRingFlareText(const std::string& name);
