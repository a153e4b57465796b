// The game clock and calendar with their hourly and daily effects, the
// experience rule, and the words for the character's condition.
#pragma once

#include <cstdint>
#include <string>

// One game minute; the game loop calls it every 2.4 seconds of play.
void advanceMinute();
// One game hour: hunger, thirst, drink, timers, disease and poison.
void advanceHour();
// One new day: the date, then the day's wares, menus and interest.
void advanceDay();
void updateDaylightPhase();
void countDownMagicTimers();
void progressDisease();
void applyPoisonDamage();

// Adds experience; reaching 200 * 2^level gives one level.
void addExperience(std::int32_t amount);
void gainLevel();

std::string describeThirst();
std::string describeHunger();
std::string describeIntoxication();
std::string describeEncumbrance();
std::string describePoisoning();
std::string describeDisease();
