// The smiths' rules: which smith a cell names, hours, prices and floors,
// the list's price columns, the wares of a damaged stock and what a sale adds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "trade/smithy_rules.h"
#include "trade/trade.h"

namespace {

constexpr std::int32_t sharp = 0;
constexpr std::int32_t occum = 1;
constexpr std::int32_t best = 2;
constexpr std::int32_t knight = 3;

} // namespace

TEST(SmithRules, PlaceIdsNameTheirSmithAndNothingElse) {
    EXPECT_EQ(findSmithIndex(55), sharp);
    EXPECT_EQ(findSmithIndex(56), occum);
    EXPECT_EQ(findSmithIndex(57), best);
    EXPECT_EQ(findSmithIndex(58), knight);
    for (std::int32_t stray : {0, 54, 59, -1, INT_MAX}) {
        EXPECT_EQ(findSmithIndex(stray), -1) << stray;
    }
}

TEST(SmithRules, OpenFromTheOpeningHourUntilTheClosingHour) {
    const struct {
        std::int32_t smith, hour;
        bool open;
    } cases[] = {
        {sharp, 3, false},   {sharp, 4, true},    {sharp, 19, true},  {sharp, 20, false},
        {occum, 4, false},   {occum, 5, true},    {occum, 20, true},  {occum, 21, false},
        {best, 7, false},    {best, 8, true},     {best, 18, true},   {best, 19, false},
        {knight, 10, false}, {knight, 11, true},  {knight, 14, true}, {knight, 15, false},
        {knight, 0, false},  {knight, 23, false}, {-1, 12, false},    {smithCount, 12, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smithIsOpenAt(c.smith, c.hour), c.open) << c.smith << " at " << c.hour;
    }
}

TEST(SmithRules, PricesTruncateTheSinglePrecisionProductAndFloorsUseItUnrounded) {
    const struct {
        std::int32_t smith, ware, listPrice, floorPrice;
    } cases[] = {
        {knight, 0, 265, 199},     // 113 x 2.35f = 265.549..., three quarters 199.16
        {sharp, 1, 212, 159},      // 129 x 1.65f = 212.849...
        {sharp, 21, 52799, 39599}, // 32000 x 1.65f = 52799.99..., not 52800
        {occum, 0, 152, 114},      // 113 x 1.35f = 152.55...
        {best, 22, 99600, 74700},  // 41500 x 2.4f = 99600.004
    };
    for (const auto& c : cases) {
        const SmithPrice price = smithPriceOf(c.smith, c.ware);
        EXPECT_EQ(price.listPrice, c.listPrice) << c.smith << "/" << c.ware;
        EXPECT_EQ(price.floorPrice, c.floorPrice) << c.smith << "/" << c.ware;
    }
    // Indices from nowhere price nothing; huge products stop at the limit.
    EXPECT_EQ(smithPriceOf(-1, 0).listPrice, 0);
    EXPECT_EQ(smithPriceOf(0, smithWareCount).listPrice, 0);
    EXPECT_EQ(smithWarePrice(INT_MAX, 2.4f).listPrice, INT_MAX);
    EXPECT_EQ(smithWarePrice(INT_MAX, 2.4f).floorPrice, INT_MAX);
    EXPECT_EQ(smithWarePrice(INT_MIN, 2.4f).listPrice, INT_MIN);
    // A factor that is no number prices nothing; an infinite one the most.
    EXPECT_EQ(smithWarePrice(129, std::nanf("")).listPrice, 0);
    EXPECT_EQ(smithWarePrice(129, std::nanf("")).floorPrice, 0);
    EXPECT_EQ(smithWarePrice(129, HUGE_VALF).floorPrice, INT_MAX);
    EXPECT_EQ(smithWarePrice(0, HUGE_VALF).listPrice, 0); // 0 x infinity is NaN
}

TEST(SmithRules, ListPricesEndAtColumn32) {
    const struct {
        std::int32_t price, column;
    } cases[] = {{0, 30}, {999, 30}, {1000, 28}, {9999, 28}, {10000, 27}, {52799, 27}};
    for (const auto& c : cases) {
        EXPECT_EQ(smithPriceColumn(c.price), c.column) << c.price;
    }
}

TEST(SmithRules, SalesAddTheWeaponOrEverySuitPieceInOrder) {
    const struct {
        std::int32_t ware;
        bool weapon;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {0, true, {61}},               // a Stiletto
        {14, true, {56}},              // a Tower Shield
        {4, false, {0, 1, 2, 3}},      // Padded Armor
        {15, false, {12, 13, 14}},     // Ring Mail
        {20, false, {24, 25, 26}},     // Chain Mail
        {22, false, {35, 36, 37, 38}}, // Plate Armor
        {-1, false, {}},
        {smithWareCount, false, {}},
    };
    for (const auto& c : cases) {
        const SmithSaleObjects sale = smithSaleObjects(c.ware);
        EXPECT_EQ(sale.weapon, c.weapon) << c.ware;
        EXPECT_EQ(sale.rows, c.rows) << c.ware;
    }
    EXPECT_EQ(smithWareListName(4), "Padded Armor");
    EXPECT_EQ(smithWareListName(smithWareCount), "");
}

TEST(SmithRules, StockEntriesThatNameNoWareAreLeftOut) {
    const std::int32_t damaged[smithStockSize] = {0, 3, -7, 5, 23, 9, 1000, 12, 20, 22};
    std::copy(std::begin(damaged), std::end(damaged), smithStock[occum]);
    EXPECT_EQ(smithWaresOfDay(occum), (std::vector<std::int32_t>{0, 3, 5, 9, 12, 20, 22}));
    EXPECT_TRUE(smithWaresOfDay(-1).empty());
    EXPECT_TRUE(smithWaresOfDay(smithCount).empty());
}
