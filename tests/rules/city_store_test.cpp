// The general store's goods, sentences and exchanges, without a window.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "support/rules/purse.h"
#include "trade/city_store_rules.h"
#include "trade/city_store_tables.h"
#include "world/player_record.h"

namespace {

// The word as it is written, not a string made for the call: GCC 14 takes a
// reference returned past a temporary argument for a dangling one.
const StoreProvision& provisionWord(const char* word) {
    for (const StoreProvision& provision : storeProvisions) {
        if (provision.word == std::string(word)) {
            return provision;
        }
    }
    throw std::runtime_error(std::string("no provision ") + word);
}

TEST(CityStoreTables, ListsNameTheirTablesRows) {
    EXPECT_EQ(storeItemName(storeBattleGear[0]), "Leather Breastplate");
    EXPECT_EQ(storeBattleGear[0].price, 127);
    EXPECT_EQ(storeItemName(storeBattleGear[3]), "Leather Helm");
    EXPECT_EQ(storeItemName(storeApparel[0]), "Green Cap with Feather");
    EXPECT_EQ(storeItemName(storeApparel[11]), "Heavy Leather Jacket");
    // A row outside its table names nothing instead of reading past it.
    EXPECT_EQ(storeItemName({ObjectType::armour, 1, armourKindCount}), "");
    EXPECT_EQ(storeItemName({ObjectType::clothing, 1, -1}), "");
    EXPECT_EQ(storeItemName({ObjectType::weapon, 1, 1000}), "");
}

TEST(CityStoreTables, EveryEntryRollsNineToThirteenOfEach) {
    bool sawNine = false;
    bool sawThirteen = false;
    for (unsigned seed = 1; seed < 60; ++seed) {
        std::srand(seed);
        rollStoreProvisions();
        for (std::int32_t stock : storeProvisionStock) {
            EXPECT_GE(stock, 9);
            EXPECT_LE(stock, 13);
            sawNine = sawNine || stock == 9;
            sawThirteen = sawThirteen || stock == 13;
        }
    }
    EXPECT_TRUE(sawNine);
    EXPECT_TRUE(sawThirteen);
}

TEST(CityStoreTables, CompassesAndTimepiecesMissOnDayThirty) {
    rollStoreProvisions();
    for (const StoreProvision& provision : storeProvisions) {
        const bool delivered = std::string(provision.word) != "compasses" &&
                               std::string(provision.word) != "timepieces";
        SCOPED_TRACE(provision.word);
        EXPECT_EQ(storeHasProvision(provision, 30), delivered);
        EXPECT_TRUE(storeHasProvision(provision, 31));
        EXPECT_TRUE(storeHasProvision(provision, 1));
    }
    storeProvisionStock[provisionWord("torches").stockSlot] = 0;
    EXPECT_FALSE(storeHasProvision(provisionWord("torches"), 5));
}

TEST(CityStoreTables, SentencesNameQuantityPriceAndTotal) {
    EXPECT_EQ(provisionQuestion(provisionWord("food packets")),
              "How many food packets do you want@@at 6 silvers each?");
    EXPECT_EQ(provisionTotalSentence(provisionWord("food packets"), 3),
              "Let's see...3 food packets at@6 silvers each comes to a total@of 18 silvers.");
    EXPECT_EQ(provisionTotalSentence(provisionWord("water flasks"), 1),
              "That will be 4 silvers for one of@my fine water flasks.");
    EXPECT_EQ(provisionTotal(provisionWord("compasses"), 999999), 14999985);
}

TEST(CityStoreTables, BuyingAProvisionPaysAndHandsOverOrChangesNothing) {
    rollStoreProvisions();
    const StoreProvision& torches = provisionWord("torches");
    const std::int32_t stock = storeProvisionStock[torches.stockSlot];
    setPurse(0, 10, 0);
    player.torches = 1;
    EXPECT_TRUE(buyProvision(torches, 2));
    EXPECT_EQ(player.silverCoins, 2);
    EXPECT_EQ(player.torches, 3);
    EXPECT_EQ(storeProvisionStock[torches.stockSlot], stock - 2);

    EXPECT_FALSE(buyProvision(torches, 1));
    EXPECT_EQ(player.silverCoins, 2);
    EXPECT_EQ(player.torches, 3);
    EXPECT_EQ(storeProvisionStock[torches.stockSlot], stock - 2);

    // A count at the end of the int takes no more, and nothing is paid.
    setPurse(1, 0, 0);
    player.torches = INT32_MAX;
    EXPECT_FALSE(buyProvision(torches, 1));
    EXPECT_EQ(player.torches, INT32_MAX);
    EXPECT_EQ(player.goldCoins, 1);
}

TEST(CityStoreTables, GemsAndJewelsPayInGoldAndSilver) {
    const struct {
        const GoodsExchange* exchange;
        std::int32_t quantity, gold, silver;
    } cases[] = {{&gemExchange, 3, 6, 6},
                 {&gemExchange, 5, 11, 0},
                 {&jewelExchange, 3, 9, 6},
                 {&gemExchange, 1, 2, 2},
                 {&jewelExchange, 1, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exchange->rate * c.quantity);
        const GoldAndSilver value = goodsExchangeValue(*c.exchange, c.quantity);
        EXPECT_EQ(value.gold, c.gold);
        EXPECT_EQ(value.silver, c.silver);
        setPurse(1, 2, 3);
        player.gems = 10;
        player.jewels = 10;
        exchangeGoods(*c.exchange, c.quantity);
        EXPECT_EQ(player.*c.exchange->goods, 10 - c.quantity);
        EXPECT_EQ(player.goldCoins, 1 + c.gold);
        EXPECT_EQ(player.silverCoins, 2 + c.silver);
        EXPECT_EQ(player.copperCoins, 3);
    }
    // A purse that cannot take the value keeps the goods.
    setPurse(INT32_MAX, 0, 0);
    player.gems = 999999;
    EXPECT_FALSE(exchangeGoods(gemExchange, 999999));
    EXPECT_EQ(player.goldCoins, INT32_MAX);
    EXPECT_EQ(player.gems, 999999);
}

TEST(CityStoreTables, CoinExchangeTakesTheFeeThenMakesGold) {
    const struct {
        std::int32_t gold, silver, copper;
        bool done;
        std::int32_t goldAfter, silverAfter, copperAfter;
    } cases[] = {
        {0, 40, 0, true, 2, 9, 0},     // the fee, then 20 of 29 silvers as gold
        {1, 0, 0, false, 1, 0, 0},     // worth 10 silvers: refused
        {0, 11, 0, true, 0, 0, 0},     // the fee and nothing left to change
        {0, 10, 9, false, 0, 10, 9},   // the coppers' fraction does not count
        {0, 10, 10, true, 0, 0, 0},    // 11 silvers' worth in silver and copper
        {2, 5, 0, true, 1, 4, 0},      // a gold coin breaks for the fee; 4 silvers left
        {0, 0, 250, true, 1, 0, 40},   // copper alone: 140 coppers left, 100 become gold
        {0, 3, 1234, true, 11, 3, 24}, // fee and gold paid from copper; the silver stays
        {5, 0, 0, true, 3, 9, 0},      // gold pays the fee; 39 silvers left, 30 as gold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.silver) + " " +
                     std::to_string(c.copper));
        setPurse(c.gold, c.silver, c.copper);
        EXPECT_EQ(canExchangeCoins(), c.done);
        if (c.done) {
            exchangeCoinsForGold();
        }
        EXPECT_EQ(player.goldCoins, c.goldAfter);
        EXPECT_EQ(player.silverCoins, c.silverAfter);
        EXPECT_EQ(player.copperCoins, c.copperAfter);
    }
}

TEST(CityStoreTables, CoinExchangeOfARichPurseDoesNotWrap) {
    setPurse(0, INT32_MAX, INT32_MAX);
    EXPECT_TRUE(canExchangeCoins());
    EXPECT_TRUE(exchangeCoinsForGold());
    // 11 silvers paid from copper, then every whole gold's worth.
    const std::int64_t worth = std::int64_t{INT32_MAX} * 10 + INT32_MAX - 110;
    EXPECT_EQ(player.goldCoins, worth / 100);
    EXPECT_EQ(std::int64_t{player.silverCoins} * 10 + player.copperCoins, worth % 100);
}

} // namespace
