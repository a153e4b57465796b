/*
 * Holds the bargaining rules without screens: priceItem sets the prices, answerOffer moves the
 * state on each offer, and offerNeedsCounterRoll tells the caller when to draw the random roll
 * that answerOffer then only clamps.
 */
#include "trade/haggling.h"

#include <algorithm>
#include <cstdint>

#include "shell/counts.h"

// 64-bit product before saturating: 99 gives 7425 / 100 = 74.
std::int32_t threeQuartersOf(std::int32_t listPrice) {
    return clampedCount(static_cast<std::int64_t>(listPrice) * 75 / 100);
}

void priceItem(HaggleState& state, std::int32_t listPrice) {
    priceItem(state, listPrice, threeQuartersOf(listPrice));
}

void priceItem(HaggleState& state, std::int32_t listPrice, std::int32_t floorPrice) {
    state.listPrice = listPrice;
    state.floorPrice = floorPrice;
    state.askingPrice = listPrice;
    state.offerCount = 0;
    state.stage = HaggleStage::quoted;
}

bool offerNeedsCounterRoll(const HaggleState& state, std::int32_t offer) {
    return offer >= state.floorPrice && offer < state.listPrice && offer > 0 &&
           state.offerCount < countersBeforeAccepting;
}

OfferAnswer answerOffer(HaggleState& state, std::int32_t offer, std::int32_t counterRoll) {
    if (offer <= 0) {
        // Priced afresh; the count and what the screen says stay.
        state.floorPrice = threeQuartersOf(state.listPrice);
        state.askingPrice = state.listPrice;
        return OfferAnswer::noOffer;
    }
    if (offer >= state.listPrice) {
        state.stage = HaggleStage::proposed;
        state.askingPrice = offer;
        return OfferAnswer::accepted;
    }
    state.offerCount = clampedCount(static_cast<std::int64_t>(state.offerCount) + 1);
    if (offer >= state.floorPrice) {
        state.stage = HaggleStage::proposed;
        // List 200, floor 150: offers of 160 and then 170 draw counters and raise the floor to
        // each; a third offer at 175 is taken.
        if (state.offerCount <= countersBeforeAccepting) {
            state.askingPrice = std::clamp(counterRoll, offer, state.listPrice);
            state.floorPrice = offer;
            return OfferAnswer::countered;
        }
        state.askingPrice = offer;
        return OfferAnswer::accepted;
    }
    state.stage = HaggleStage::demanded;
    state.askingPrice = state.floorPrice;
    // Only the first counted offer below the floor draws a demand; any later one, even after
    // counters, throws the player out.
    return state.offerCount == 1 ? OfferAnswer::demanded : OfferAnswer::thrownOut;
}

void raiseStanding(std::int32_t& standing) {
    // 4 stays 4, and a loaded 9 becomes 4.
    standing = std::clamp(standing, minStanding, maxStanding - 1) + 1;
}

void lowerStanding(std::int32_t& standing) {
    standing = std::clamp(standing, minStanding + 1, maxStanding) - 1;
}
