/*
 * Moves the game clock and everything on the player record that changes with it. advanceMinute
 * rolls into advanceHour after minute 59. advanceHour adds needs, rolls into advanceDay at
 * midnight and then runs timers, disease, poison and the daylight phase, while advanceDay wraps
 * the date and runs the new-day hooks. addExperience raises at most one level per call, and the
 * describe functions turn counters into status words.
 */
#include "world/clock.h"

#include <algorithm>

#include "shell/counts.h"
#include "shell/random.h"
#include "world/item_services.h"
#include "world/player_record.h"
#include "world/subsystem_hooks.h"

namespace {

constexpr std::int32_t daysPerMonth = 31;
constexpr std::int32_t monthsPerYear = 12;

// Thresholds and effects of the hourly needs and afflictions.
constexpr std::int32_t needsPerHour = 2;
constexpr std::int32_t rabiesKnownAt = 15;
constexpr std::int32_t rabiesDamage = 5;
constexpr std::int32_t poisonDamage[4] = {2, 5, 7, 10}; // weak, normal, strong, deadly

// From this level on the threshold lies beyond the int32 range.
constexpr std::int32_t unreachableLevel = 24;

void countDown(std::int32_t& timer) {
    if (timer > 0) {
        --timer;
    }
}

} // namespace

void advanceMinute() {
    // A clock value from a damaged save may lie past its range; it wraps as
    // the last value would.
    if (player.minute >= 59) {
        player.minute = 0;
        advanceHour();
    } else {
        ++player.minute;
    }
    updateDaylightPhase();
}

void advanceHour() {
    addToCount(player.hunger, needsPerHour);
    addToCount(player.thirst, needsPerHour);
    // An hour of 23 or more, even a damaged value, wraps to 0 and starts a new day.
    const bool midnight = player.hour >= 23;
    player.hour = midnight ? 0 : player.hour + 1;
    countDown(player.intoxication);
    if (midnight) {
        advanceDay();
    }
    // These steps run after any new-day hooks, and the phase is worked out last; advanceMinute
    // then works it out once more.
    countDownMagicTimers();
    progressDisease();
    applyPoisonDamage();
    updateDaylightPhase();
}

// Every new day brings the day's wares, menus and interest, the first of a
// month included.
void advanceDay() {
    // Day 31 or more moves to day 1 of the next month, and month 12 or more moves to month 1 of
    // the next year.
    if (player.day >= daysPerMonth) {
        player.day = 1;
        if (player.month >= monthsPerYear) {
            player.month = 1;
            // The last year an int can count repeats.
            addToCount(player.year, 1);
        } else {
            ++player.month;
        }
    } else {
        ++player.day;
    }
    runNewDayHooks();
}

void updateDaylightPhase() {
    // Dawn climbs from 2 to 7 in half-hour steps from 04:30, full day from
    // 07:30, dusk runs back from 7 to 2 from 16:00, night from 19:00.
    const std::int64_t halfHour = (std::int64_t{player.hour} * 60 + player.minute) / 30;
    std::int32_t phase = 1;
    // For example, 05:00 is half-hour 10, phase 3; 07:00 is 14, phase 7; 18:30 is 37, phase 2.
    if (halfHour >= 9 && halfHour <= 14) {
        phase = static_cast<std::int32_t>(halfHour - 7);
    } else if (halfHour >= 15 && halfHour <= 31) {
        phase = 0;
    } else if (halfHour >= 32 && halfHour <= 37) {
        phase = static_cast<std::int32_t>(39 - halfHour);
    }
    player.daylightPhase = phase;
}

void countDownMagicTimers() {
    countDown(player.protectionPlus1);
    countDown(player.protectionPlus2);
    for (std::int32_t& timer : player.invulnerabilities) {
        countDown(timer);
    }
}

void progressDisease() {
    std::int32_t& rabies = player.diseases[0];
    if (rabies <= 0) {
        return;
    }
    // The count rises by one each hour; from 15 on it stays there and each hour costs 5 hit
    // points.
    if (rabies < rabiesKnownAt) {
        ++rabies;
    } else {
        addToCount(player.hitPoints, -rabiesDamage);
    }
}

void applyPoisonDamage() {
    // Each active strength does its own damage, so all four together cost 24 hit points an hour.
    for (int i = 0; i < 4; ++i) {
        if (player.poisons[i] > 0) {
            addToCount(player.hitPoints, -poisonDamage[i]);
        }
    }
}

void addExperience(std::int32_t amount) {
    addToCount(player.experience, amount);
    const std::int32_t level = std::max<std::int32_t>(player.level, 0);
    if (level >= unreachableLevel) {
        return;
    }
    // Level 3 needs 1600, and level 23 needs 1677721600, the last threshold that fits. Only one
    // level is gained per call, however far the total passes it.
    const std::int64_t threshold = std::int64_t{200} << level;
    if (player.experience >= threshold) {
        gainLevel();
    }
}

void gainLevel() {
    addToCount(player.level, 1);
    // The gain is drawn from stamina as it was before this level's stat gains, and it is added to
    // current and maximum hit points alike.
    const std::int32_t hitPointGain = randomBetween(0, player.stamina);
    addToCount(player.hitPoints, hitPointGain);
    addToCount(player.maxHitPoints, hitPointGain);

    std::int32_t* const stats[] = {&player.stamina,      &player.charisma, &player.strength,
                                   &player.intelligence, &player.wisdom,   &player.skill,
                                   &player.speed};
    std::int32_t gains[7] = {};
    for (std::int32_t& gain : gains) {
        // Each of the seven stats gains 0 to 3 only when randomBetween(1, 100) exceeds 30; all
        // rolls are made before any stat changes.
        if (randomBetween(1, 100) > 30) {
            gain = randomBetween(0, 3);
        }
    }
    for (int i = 0; i < 7; ++i) {
        addToCount(*stats[i], gains[i]);
    }
}

std::string describeThirst() {
    const std::int32_t t = player.thirst;
    // Starting from 0 and rising by 2 an hour, thirst reaches Thirsty at 17 after nine hours; 33
    // and 57 bring the next words.
    if (t > 56) {
        return "Parched";
    }
    if (t >= 33) {
        return "Very Thirsty";
    }
    if (t >= 17) {
        return "Thirsty";
    }
    return "";
}

std::string describeHunger() {
    const std::int32_t h = player.hunger;
    if (h > 96) {
        return "Starving";
    }
    if (h >= 49) {
        return "Famished";
    }
    if (h >= 17) {
        return "Hungry";
    }
    return "";
}

std::string describeIntoxication() {
    const std::int64_t drink = player.intoxication;
    const std::int64_t s = player.stamina;
    // A sober character shows no word, whatever its stamina.
    if (drink <= 0) {
        return "";
    }
    // With stamina 10, for example, 1 to 9 is Tipsy, 10 to 19 is Drunk and 20 or more is Very
    // Drunk.
    if (drink >= 2 * s) {
        return "Very Drunk";
    }
    if (drink >= s) {
        return "Drunk";
    }
    return "Tipsy";
}

std::string describeEncumbrance() {
    const std::int64_t w =
        static_cast<std::int64_t>(itemServices.carriedWeight()) - player.strength;
    // For example, a weight of 250 with strength 20 leaves 230, which is Burdened; 240 to 256 is
    // Encumbered.
    if (w > 256) {
        return "Immobilized!";
    }
    if (w >= 240) {
        return "Encumbered";
    }
    if (w >= 224) {
        return "Burdened";
    }
    return "";
}

std::string describePoisoning() {
    return player.poisons[0] > 0 ? "Poisoned!" : "";
}

std::string describeDisease() {
    return player.diseases[0] > 0 ? "Diseased!" : "";
}
