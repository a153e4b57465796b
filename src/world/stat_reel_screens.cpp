// The eight number reels of the statistics roll: their tables, their clock,
// the stop rule and their drawing.
#include "world/stat_reel_screens.h"

#include <climits>
#include <string>

#include "shell/pictures.h"
#include "shell/random.h"
#include "world/game_types.h"
#include "world/player_record.h"

StatReelRecord statReels[statReelCount];

// clang-format off
const StatReelRecord cityStatReels[statReelCount] = {
    {.value = 8,  .next = 16, .x = 48,  .y = 96,  .counter = 2, .delay = 2},
    {.value = 13, .next = 21, .x = 128, .y = 96,  .counter = 0, .delay = 0},
    {.value = 15, .next = 10, .x = 208, .y = 96,  .counter = 2, .delay = 2},
    {.value = 10, .next = 10, .x = 288, .y = 96,  .counter = 4, .delay = 4},
    {.value = 18, .next = 11, .x = 368, .y = 96,  .counter = 5, .delay = 5},
    {.value = 10, .next = 12, .x = 444, .y = 96,  .counter = 1, .delay = 1},
    {.value = 23, .next = 15, .x = 528, .y = 96,  .counter = 4, .delay = 4},
    {.value = 54, .next = 47, .x = 514, .y = 370, .counter = 5, .delay = 5},
};
// clang-format on

// clang-format off
const StatReelRecord dungeonStatReels[statReelCount] = {
    {.value = 10, .next = 16, .x = 48,  .y = 96,  .counter = 2, .delay = 2},
    {.value = 13, .next = 21, .x = 128, .y = 96,  .counter = 0, .delay = 0},
    {.value = 15, .next = 10, .x = 208, .y = 96,  .counter = 2, .delay = 2},
    {.value = 10, .next = 10, .x = 288, .y = 96,  .counter = 3, .delay = 3},
    {.value = 18, .next = 11, .x = 368, .y = 96,  .counter = 4, .delay = 4},
    {.value = 10, .next = 12, .x = 444, .y = 96,  .counter = 1, .delay = 1},
    {.value = 23, .next = 15, .x = 524, .y = 96,  .counter = 3, .delay = 3},
    {.value = 54, .next = 47, .x = 544, .y = 336, .counter = 5, .delay = 5},
};
// clang-format on

namespace {

// Where the two scenarios' rolls differ.
struct RollRules {
    std::int32_t statSpan;       // new stat number: randomBetween(0, span) + 10
    std::int32_t statRestartY;   // a stat reel starts its next number here
    std::int32_t moneyTurnY;     // the money reel turns over here
    std::int32_t moneyLow;       // new money number: randomBetween(0, moneySpan)
    std::int32_t moneySpan;      // + moneyLow
    std::int32_t moneyRestartY;  // and starts its next number here
    std::int32_t statStopLimit;  // a stat reel at most this far takes next
    std::int32_t moneyStopLimit; // likewise the money reel
};

constexpr std::int32_t statTurnY = 82;
constexpr std::int32_t statStopY = 96;

const RollRules cityRules = {12, 96, 356, 49, 50, 370, 87, 361};
// The Dungeon's money reel always shows the number below at the stop.
const RollRules dungeonRules = {13, 98, 320, 50, 30, 336, 89, INT_MAX};

const RollRules& rulesOf(std::int32_t scenario) {
    return scenario == Scenario::dungeon ? dungeonRules : cityRules;
}

std::string digitOf(std::int32_t digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

// A number as two big digits, with a leading "0" below 10.
void drawTwoDigits(std::int32_t number, std::int32_t x, std::int32_t y) {
    const std::int32_t shown = number < 0 ? 0 : number % 100;
    drawBigDigit(digitOf(shown / 10), x, y);
    drawBigDigit(digitOf(shown % 10), x + 32, y);
}

} // namespace

void startStatReels(std::int32_t scenario) {
    const StatReelRecord* table = scenario == Scenario::dungeon ? dungeonStatReels : cityStatReels;
    for (int i = 0; i < statReelCount; ++i) {
        statReels[i] = table[i];
    }
}

void stepStatReels(std::int32_t scenario) {
    const RollRules& rules = rulesOf(scenario);
    for (int i = 0; i < statReelCount; ++i) {
        StatReelRecord& reel = statReels[i];
        if (reel.counter > 0) {
            --reel.counter;
            continue;
        }
        reel.counter = reel.delay;
        --reel.y;
        if (reel.y == statTurnY) {
            reel.value = reel.next;
            reel.next = randomBetween(0, rules.statSpan) + 10;
            reel.y = rules.statRestartY;
        }
        if (i == moneyReel && reel.y == rules.moneyTurnY) {
            reel.value = reel.next;
            reel.next = randomBetween(0, rules.moneySpan) + rules.moneyLow;
            reel.y = rules.moneyRestartY;
        }
    }
}

void stopStatReels(std::int32_t scenario) {
    const RollRules& rules = rulesOf(scenario);
    for (int i = 0; i < moneyReel; ++i) {
        StatReelRecord& reel = statReels[i];
        if (reel.y <= rules.statStopLimit) {
            reel.value = reel.next;
        }
        reel.y = statStopY;
    }
    StatReelRecord& money = statReels[moneyReel];
    if (money.y <= rules.moneyStopLimit) {
        money.value = money.next;
    }
    money.y = rules.moneyRestartY;
}

void storeRolledStatistics(std::int32_t scenario) {
    player.stamina = statReels[0].value;
    player.charisma = statReels[1].value;
    player.strength = statReels[2].value;
    player.intelligence = statReels[3].value;
    player.wisdom = statReels[4].value;
    player.skill = statReels[5].value;
    player.hitPoints = statReels[6].value;
    player.maxHitPoints = statReels[6].value;
    if (scenario == Scenario::dungeon) {
        // The reset's coppers stay beside the rolled silver.
        player.silverCoins = statReels[moneyReel].value;
    } else {
        player.copperCoins = statReels[moneyReel].value + 200;
    }
}

void drawStatReels() {
    for (const StatReelRecord& reel : statReels) {
        drawTwoDigits(reel.value, reel.x, reel.y);
        drawTwoDigits(reel.next, reel.x, reel.y + 16);
    }
}
