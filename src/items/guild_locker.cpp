#include "items/guild_locker.h"

#include <algorithm>
#include <limits>

#include "items/get_and_drop.h"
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
    return *goodCountOfPileType(code - firstCommodityCode + 1);
}

std::int32_t& lockerSlot(std::int32_t code) {
    return player.guildLocker[code - firstCommodityCode];
}

// Moves the smaller of amount and the source from source to destination,
// and no more than the destination can hold, so nothing wraps or vanishes.
std::int32_t moveCount(std::int32_t& source, std::int32_t& destination, std::int32_t amount) {
    if (amount <= 0 || source <= 0) {
        return 0;
    }
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - destination;
    const std::int64_t moved = std::min({std::int64_t{amount}, std::int64_t{source}, room});
    if (moved <= 0) {
        return 0;
    }
    source -= static_cast<std::int32_t>(moved);
    destination += static_cast<std::int32_t>(moved);
    return static_cast<std::int32_t>(moved);
}

} // namespace

std::string withdrawalPrompt(std::int32_t code) {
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
    return isLockerGood(code) ? moveCount(lockerSlot(code), playerCount(code), amount) : 0;
}

std::int32_t moveToLocker(std::int32_t code, std::int32_t amount) {
    return isLockerGood(code) ? moveCount(playerCount(code), lockerSlot(code), amount) : 0;
}
