// The eight number reels of the statistics roll: their tables, their clock,
// the stop rule and their drawing.
#pragma once

#include <cstdint>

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

// The reels, their clock and the stop rule of a scenario (Scenario::city or
// Scenario::dungeon; anything else counts as the City).
void startStatReels(std::int32_t scenario);
void stepStatReels(std::int32_t scenario);
void stopStatReels(std::int32_t scenario);
// The reels' statistics, hit points and money into the player record.
void storeRolledStatistics(std::int32_t scenario);
// Draws the eight reels into the open frame (the gate goes over them).
void drawStatReels();
