#include "items/guild_locker.h"

#include <algorithm>
#include <limits>

#include "items/get_and_drop.h"
#include "world/player_record.h"

namespace {

struct LockerGood {
    std::int32_t PlayerRecord::*count;
    const char* words; // after "Withdraw how " and "Deposit how "
};

// In code order from 1000; the slot is the row.
const LockerGood lockerGoods[] = {
    {&PlayerRecord::foodPackets, "many Food Packets?"},
    {&PlayerRecord::waterFlasks, "many Water Flasks?"},
    {&PlayerRecord::torches, "many Unlit Torches?"},
    {&PlayerRecord::timepieces, "many Timepieces?"},
    {&PlayerRecord::compasses, "many Compasses?"},
    {&PlayerRecord::keys, "many Keys?"},
    {&PlayerRecord::crystals, "many Crystals?"},
    {&PlayerRecord::gems, "many Gems?"},
    {&PlayerRecord::jewels, "many Jewels?"},
    {&PlayerRecord::goldCoins, "much Gold?"},
    {&PlayerRecord::silverCoins, "much Silver?"},
    {&PlayerRecord::copperCoins, "much Copper?"},
};

const LockerGood* lockerGood(std::int32_t code) {
    if (code < firstCommodityCode || code > lastCommodityCode) {
        return nullptr;
    }
    return &lockerGoods[code - firstCommodityCode];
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
    const LockerGood* good = lockerGood(code);
    return good != nullptr ? std::string("Withdraw how ") + good->words : std::string();
}

std::string depositPrompt(std::int32_t code) {
    if (code == ringChargeCode) {
        return "It costs a silver per unit. How many?";
    }
    const LockerGood* good = lockerGood(code);
    return good != nullptr ? std::string("Deposit how ") + good->words : std::string();
}

std::int32_t withdrawalLimit(std::int32_t code) {
    return lockerGood(code) != nullptr ? lockerSlot(code) : 0;
}

std::int32_t depositLimit(std::int32_t code) {
    if (code == ringChargeCode) {
        // A save may hold any count; the ring never takes more than 99.
        return maxRingCharges - std::clamp(player.guildRingCharges, 0, maxRingCharges);
    }
    const LockerGood* good = lockerGood(code);
    return good != nullptr ? player.*(good->count) : 0;
}

std::int32_t moveFromLocker(std::int32_t code, std::int32_t amount) {
    const LockerGood* good = lockerGood(code);
    return good != nullptr ? moveCount(lockerSlot(code), player.*(good->count), amount) : 0;
}

std::int32_t moveToLocker(std::int32_t code, std::int32_t amount) {
    const LockerGood* good = lockerGood(code);
    return good != nullptr ? moveCount(player.*(good->count), lockerSlot(code), amount) : 0;
}
