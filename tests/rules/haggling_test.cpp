// The trader's answers to offers, driven by the offers and the counter rolls
// a screen would pass in, and the standings a bargain moves.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "trade/haggling.h"

namespace {

// One offer of a sequence and the state expected right after answerOffer handles it: the answer,
// the asking and floor prices, the number of offers counted and the stage.
struct Offer {
    std::int32_t amount;
    std::int32_t roll; // the counter roll, when one is drawn
    OfferAnswer answer;
    std::int32_t asking;
    std::int32_t floor;
    std::int32_t count;
    std::int32_t stage;
};

// A named sequence of offers made against one item priced fresh at listPrice.
struct OfferCase {
    const char* what;
    std::int32_t listPrice;
    std::vector<Offer> offers;
};

using A = OfferAnswer;
// Short names for the stages keep each expected row on one line.
constexpr std::int32_t q = HaggleStage::quoted;
constexpr std::int32_t d = HaggleStage::demanded;
constexpr std::int32_t p = HaggleStage::proposed;

// On a list price of 127 the floor starts at threeQuartersOf(127) = 95. An offer below the floor
// is demanded up to it, and a second low offer throws the buyer out. An offer from the floor to
// just below the list is countered with the roll held between that offer and 127 (500 becomes 127,
// 3 becomes 101), and that offer becomes the new floor. A third offer is accepted as it stands. An
// offer of 0 resets asking and floor to 127 and 95 but keeps the count.
const std::vector<OfferCase> offerCases = {
    {"below the floor twice",
     127,
     {{50, 0, A::demanded, 95, 95, 1, d}, {60, 0, A::thrownOut, 95, 95, 2, d}}},
    {"below the floor after a counter",
     127,
     {{100, 127, A::countered, 127, 100, 1, p}, {96, 0, A::thrownOut, 100, 100, 2, d}}},
    {"three offers between floor and list",
     127,
     {{100, 110, A::countered, 110, 100, 1, p},
      {110, 110, A::countered, 110, 110, 2, p},
      {120, 0, A::accepted, 120, 110, 3, p}}},
    {"the list price is taken", 127, {{127, 0, A::accepted, 127, 95, 0, p}}},
    {"above the list price is taken in full", 127, {{5000, 0, A::accepted, 5000, 95, 0, p}}},
    {"the floor itself draws a counter", 127, {{95, 100, A::countered, 100, 95, 1, p}}},
    {"a roll outside the span is kept in it",
     127,
     {{100, 500, A::countered, 127, 100, 1, p}, {101, 3, A::countered, 101, 101, 2, p}}},
    {"0 after a counter prices afresh",
     127,
     {{100, 120, A::countered, 120, 100, 1, p}, {0, 0, A::noOffer, 127, 95, 1, p}}},
    {"0 at once changes nothing but the prices", 283, {{0, 0, A::noOffer, 283, 212, 0, q}}},
    {"a demand then a counter then a low offer",
     127,
     {{50, 0, A::demanded, 95, 95, 1, d},
      {100, 105, A::countered, 105, 100, 2, p},
      {99, 0, A::thrownOut, 100, 100, 3, d}}},
};

TEST(Haggling, OffersGetTheirAnswers) {
    for (const OfferCase& c : offerCases) {
        // A value-initialised state for each case, so no count or stage carries over from the
        // previous sequence.
        HaggleState state{};
        priceItem(state, c.listPrice);
        for (std::size_t i = 0; i < c.offers.size(); ++i) {
            const Offer& o = c.offers[i];
            SCOPED_TRACE(testing::Message() << c.what << ", offer " << i + 1 << " of " << o.amount);
            // Rows that draw no counter pass a roll of 0.
            EXPECT_EQ(answerOffer(state, o.amount, o.roll), o.answer);
            EXPECT_EQ(state.askingPrice, o.asking);
            EXPECT_EQ(state.floorPrice, o.floor);
            EXPECT_EQ(state.offerCount, o.count);
            EXPECT_EQ(state.stage, o.stage);
            EXPECT_EQ(state.listPrice, c.listPrice);
        }
    }
}

// With list 127 and floor 95 a roll is needed only for offers from 95 to 126: lower offers are
// demanded or refused and offers at the list are taken.
TEST(Haggling, OnlyCounterOffersDrawARoll) {
    HaggleState state{};
    priceItem(state, 127);
    EXPECT_FALSE(offerNeedsCounterRoll(state, 0));
    EXPECT_FALSE(offerNeedsCounterRoll(state, 94));
    EXPECT_TRUE(offerNeedsCounterRoll(state, 95));
    EXPECT_TRUE(offerNeedsCounterRoll(state, 126));
    EXPECT_FALSE(offerNeedsCounterRoll(state, 127));
    state.offerCount = 2; // the third offer is taken as it stands
    EXPECT_FALSE(offerNeedsCounterRoll(state, 120));
}

TEST(Haggling, PickingAnItemSetsThePricesAndClearsTheCount) {
    HaggleState state{};
    priceItem(state, 127);
    answerOffer(state, 50, 0);
    EXPECT_EQ(state.offerCount, 1);
    priceItem(state, 127); // back at the list and the same item again
    EXPECT_EQ(state.offerCount, 0);
    EXPECT_EQ(state.stage, HaggleStage::quoted);
    EXPECT_EQ(state.askingPrice, 127);
    EXPECT_EQ(state.floorPrice, 95);
    // With the count back at 0, a low offer is demanded again rather than ending the haggle as a
    // second low offer would.
    EXPECT_EQ(answerOffer(state, 60, 0), OfferAnswer::demanded);

    priceItem(state, 265, 199); // a floor worked out by the seller
    EXPECT_EQ(state.floorPrice, 199);
    EXPECT_EQ(state.askingPrice, 265);
}

// The floor is the price times 75 over 100 with the fraction dropped: 283 gives 21225 / 100 = 212,
// and 1 gives 0.
TEST(Haggling, FloorIsThreeQuartersTruncated) {
    EXPECT_EQ(threeQuartersOf(127), 95);
    EXPECT_EQ(threeQuartersOf(283), 212);
    EXPECT_EQ(threeQuartersOf(1), 0);
    EXPECT_EQ(threeQuartersOf(0), 0);
    // The product does not wrap for the largest prices.
    EXPECT_EQ(threeQuartersOf(INT32_MAX), static_cast<std::int32_t>(INT32_MAX * 75LL / 100));
}

// Raising steps a standing up by one, no higher than 4, and lowering steps it down by one, no
// lower than 0. A start outside 0 to 4 is first pulled into that range, so 9 raises to 4 and
// lowers to 3, and -5 raises to 1 and lowers to 0.
TEST(Haggling, StandingsStayInRange) {
    const struct {
        std::int32_t start;
        std::int32_t raised;
        std::int32_t lowered;
    } cases[] = {{2, 3, 1},  {4, 4, 3},         {0, 1, 0},        {9, 4, 3},
                 {-5, 1, 0}, {INT32_MAX, 4, 3}, {INT32_MIN, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        std::int32_t up = c.start;
        raiseStanding(up);
        EXPECT_EQ(up, c.raised);
        std::int32_t down = c.start;
        lowerStanding(down);
        EXPECT_EQ(down, c.lowered);
    }
}

} // namespace
