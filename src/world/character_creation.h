// Character creation: the name and sex, then the statistic reels and the
// join screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One spinning number reel of the statistics roll. Its clock counts frames,
// so the reels spin at a speed that follows the frame limit
// (framesPerSecond, shell/window.h).
struct StatReelRecord {
    std::int32_t value;   // the number in the reel's window
    std::int32_t next;    // the number scrolling in below it
    std::int32_t x;       // tens digit, pixels from the creation art origin
    std::int32_t y;       // scroll position; falls by one pixel per step
    std::int32_t counter; // frames left before the next step
    std::int32_t delay;   // the reel steps once every delay + 1 frames
};

// The reels in use: 0 stamina, 1 charisma, 2 strength, 3 intelligence,
// 4 wisdom, 5 skill, 6 hit points, 7 money.
constexpr int statReelCount = 8;
constexpr int moneyReel = 7;
extern StatReelRecord statReels[statReelCount];
extern const StatReelRecord cityStatReels[statReelCount];
extern const StatReelRecord dungeonStatReels[statReelCount];

// The longest name the entry takes.
constexpr std::size_t maxNameLength = 24;

// Name and sex screen: runs until the player confirms with "Y".
void enterNameAndSex();
// One whole frame of that screen with the name typed so far.
void drawNameEntryScreen(const std::string& typedName);
// Applies one typed piece (pollTypedPieces of shell/input.h) to the name;
// false when it ends the typing.
bool applyTypedPiece(std::string& typedName, const std::string& piece);

// The reels, their clock and the stop rule of a scenario (Scenario::city or
// Scenario::dungeon; anything else counts as the City).
void startStatReels(std::int32_t scenario);
void stepStatReels(std::int32_t scenario);
void stopStatReels(std::int32_t scenario);
// The reels' statistics, hit points and money into the player record.
void storeRolledStatistics(std::int32_t scenario);
// Draws the eight reels into the open frame (the gate goes over them).
void drawStatReels();

void rollCityCharacter();
void rollDungeonCharacter();

// Tests only: shortens the blocking waits of creation (the Dungeon's
// one-second pauses, and the short rest between polls while a Yes/No or sex
// answer is awaited) to nothing.
void setCreationWaitsShortened(bool shortened);
// Blocks the thread for that long (no frames, no input), unless shortened.
void blockCreationFor(std::int32_t milliseconds);
