/*
 * Applies the general store's rules to the shared player record and to storeProvisionStock. Prices
 * are in silvers, at ten silvers to a gold coin. The query functions change nothing, so a caller
 * can check and word its message first. buyProvision, exchangeGoods and exchangeCoinsForGold each
 * repeat their own check before touching the purse. Counts and totals are worked in 64 bits and
 * brought back to int32 through clampedCount, roomIn and addToCount.
 */
#include "trade/city_store_rules.h"

#include <algorithm>

#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/number_format.h"
#include "world/player_record.h"

namespace {

// Compasses and timepieces are reported out of stock on this day, whatever their stock says.
constexpr std::int32_t noDeliveryDay = 30;

} // namespace

bool storeHasProvision(const StoreProvision& provision, std::int32_t day) {
    const std::int32_t slot = provision.stockSlot;
    if (day == noDeliveryDay && (slot == storeTimepieceSlot || slot == storeCompassSlot)) {
        return false;
    }
    return storeProvisionStock[slot] > 0;
}

std::string provisionQuestion(const StoreProvision& provision) {
    return std::string("How many ") + provision.word + " do you want@@at " +
           formatInt(provision.price) + " silvers each?";
}

std::int32_t provisionTotal(const StoreProvision& provision, std::int32_t quantity) {
    // The product is widened first, so a large quantity times the price cannot overflow before
    // clampedCount brings it back to int32.
    return clampedCount(static_cast<std::int64_t>(provision.price) * quantity);
}

std::string provisionTotalSentence(const StoreProvision& provision, std::int32_t quantity) {
    const std::string price = formatInt(provision.price);
    if (quantity == 1) {
        return "That will be " + price + " silvers for one of@my fine " + provision.word + ".";
    }
    // Example: three torches at 4 give "Let's see...3 torches at@4 silvers each comes to a
    // total@of 12 silvers."
    return "Let's see..." + formatInt(quantity) + " " + provision.word + " at@" + price +
           " silvers each comes to a total@of " + formatInt(provisionTotal(provision, quantity)) +
           " silvers.";
}

std::int32_t provisionRoom(const StoreProvision& provision) {
    return roomIn(player.*provision.field);
}

bool buyProvision(const StoreProvision& provision, std::int32_t quantity) {
    const std::int32_t total = provisionTotal(provision, quantity);
    // Both checks come before any change, so a refusal leaves the purse, the count and the stock
    // as they were.
    if (!canAfford(0, total, 0) || quantity > provisionRoom(provision)) {
        return false;
    }
    payCoins(0, total, 0);
    addToCount(player.*provision.field, quantity);
    addToCount(storeProvisionStock[provision.stockSlot], -static_cast<std::int64_t>(quantity));
    return true;
}

GoldAndSilver goodsExchangeValue(const GoodsExchange& exchange, std::int32_t quantity) {
    const std::int64_t silvers = static_cast<std::int64_t>(exchange.rate) * quantity;
    // Example: three gems at rate 22 are 66 silvers, paid as 6 gold and 6 silver.
    return {clampedCount(silvers / 10), clampedCount(silvers % 10)};
}

bool purseCanTakeExchange(const GoodsExchange& exchange, std::int32_t quantity) {
    const GoldAndSilver paid = goodsExchangeValue(exchange, quantity);
    return purseCanTake(paid.gold, paid.silver, 0);
}

bool exchangeGoods(const GoodsExchange& exchange, std::int32_t quantity) {
    if (!purseCanTakeExchange(exchange, quantity)) {
        return false;
    }
    const GoldAndSilver paid = goodsExchangeValue(exchange, quantity);
    addToCount(player.*exchange.goods, -static_cast<std::int64_t>(quantity));
    addToCount(player.goldCoins, paid.gold);
    addToCount(player.silverCoins, paid.silver);
    return true;
}

std::int64_t purseWorthInSilver() {
    // Copper counts only in whole tens, so 1 gold and 15 copper are worth 11 silvers, which just
    // meets the fee.
    return std::int64_t{player.goldCoins} * 10 + player.silverCoins + player.copperCoins / 10;
}

bool canExchangeCoins() {
    return purseWorthInSilver() >= coinExchangeFee;
}

bool goldHasRoom() {
    return roomIn(player.goldCoins) > 0;
}

bool exchangeCoinsForGold() {
    if (!goldHasRoom()) {
        return false;
    }
    payCoins(0, coinExchangeFee, 0);
    // Paying whole gold coins' worth out of silver and copper, lower coins
    // first as payCoins does, worked in 64 bits so a rich purse cannot wrap.
    const std::int64_t copper = player.copperCoins;
    const std::int64_t silver = player.silverCoins;
    const std::int64_t golds =
        std::min<std::int64_t>((silver + copper / 10) / 10, roomIn(player.goldCoins));
    // If too little is left after the fee to make one gold, the fee stays paid and true is
    // returned.
    if (golds <= 0) {
        return true;
    }
    const std::int64_t paidInCopper = golds * 100;
    player.goldCoins += static_cast<std::int32_t>(golds);
    if (paidInCopper <= copper) {
        player.copperCoins = static_cast<std::int32_t>(copper - paidInCopper);
        return true;
    }
    // The coppers run out: whole silvers pay the rest, the change in copper.
    const std::int64_t rest = paidInCopper - copper;
    // Example, after the fee: 25 silver and 37 copper make 2 gold, which costs 200 copper. That
    // leaves 163 owed after the coppers, so 17 silvers are broken and 7 copper come back, leaving
    // 8 silver. Because golds was bounded by silver plus the copper tens, silversBroken never
    // exceeds silver.
    const std::int64_t silversBroken = (rest + 9) / 10;
    player.silverCoins = static_cast<std::int32_t>(silver - silversBroken);
    player.copperCoins = static_cast<std::int32_t>(silversBroken * 10 - rest);
    return true;
}
