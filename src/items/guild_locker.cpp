/*
 * Links locker codes to the player's counts and the twelve guildLocker slots, and builds the
 * locker dialogs' prompts and limits. Codes 1000 to 1011 index goodWords and guildLocker from 0
 * and name pile types from 1. Every function checks the code's range before it indexes.
 * ringChargeCode has only a prompt and a deposit limit here; the move functions return 0 for it.
 */
#include "items/guild_locker.h"

#include <algorithm>

#include "items/get_and_drop.h"
#include "shell/counts.h"
#include "world/player_record.h"

namespace {

// After "Withdraw how " and "Deposit how ", in code order from 1000.
const char* const goodWords[] = {
    "many Food Packets?", "many Water Flasks?", "many Unlit Torches?", "many Timepieces?",
    "many Compasses?",    "many Keys?",         "many Crystals?",      "many Gems?",
    "many Jewels?",       "much Gold?",         "much Silver?",        "much Copper?",
};

bool isLockerGood(std::int32_t code) {
    return code >= firstCommodityCode && code <= lastCommodityCode;
}

// The codes name the pile types 1 to 12 in the same order.
std::int32_t& playerCount(std::int32_t code) {
    // Code 1000 gives pile type 1, the player's food packets.
    return *goodCountOfPileType(code - firstCommodityCode + 1);
}

std::int32_t& lockerSlot(std::int32_t code) {
    return player.guildLocker[code - firstCommodityCode];
}

} // namespace

std::string withdrawalPrompt(std::int32_t code) {
    // An unknown code, including ringChargeCode, gives an empty prompt.
    return isLockerGood(code) ? std::string("Withdraw how ") + goodWords[code - firstCommodityCode]
                              : std::string();
}

std::string depositPrompt(std::int32_t code) {
    if (code == ringChargeCode) {
        return "It costs a silver per unit. How many?";
    }
    return isLockerGood(code) ? std::string("Deposit how ") + goodWords[code - firstCommodityCode]
                              : std::string();
}

std::int32_t withdrawalLimit(std::int32_t code) {
    return isLockerGood(code) ? lockerSlot(code) : 0;
}

std::int32_t depositLimit(std::int32_t code) {
    if (code == ringChargeCode) {
        // A save may hold any count; the ring never takes more than 99.
        return maxRingCharges - std::clamp(player.guildRingCharges, 0, maxRingCharges);
    }
    return isLockerGood(code) ? playerCount(code) : 0;
}

std::int32_t moveFromLocker(std::int32_t code, std::int32_t amount) {
    // moveUpTo never takes more than the locker holds and returns the amount moved.
    return isLockerGood(code) ? moveUpTo(lockerSlot(code), playerCount(code), amount) : 0;
}

std::int32_t moveToLocker(std::int32_t code, std::int32_t amount) {
    // The player's count is the source here, so a deposit is limited by what the player holds.
    return isLockerGood(code) ? moveUpTo(playerCount(code), lockerSlot(code), amount) : 0;
}
