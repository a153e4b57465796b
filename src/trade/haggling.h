// The rules of bargaining over one item at a seller: the prices, the
// trader's answer to an offer and the standing it leaves. The price screen
// that the store, the clothing shops and the smiths share is in
// haggle_screens.h.
#pragma once

#include <cstdint>

namespace HaggleStage {
enum : std::int32_t { quoted = 0, demanded = 1, proposed = 2 };
}

// The bargaining values of the item being haggled over; a handler keeps one
// for a visit, all 0 when the visit starts.
struct HaggleState {
    std::int32_t listPrice;
    std::int32_t floorPrice;
    std::int32_t askingPrice;
    std::int32_t offerCount;
    std::int32_t stage; // 0 the price quoted, 1 the floor demanded, 2 a price proposed
};

// Sets the three prices for a picked item and clears the offer count and
// stage. The smiths pass the floor worked out from the unrounded price.
void priceItem(HaggleState& state, std::int32_t listPrice);
void priceItem(HaggleState& state, std::int32_t listPrice, std::int32_t floorPrice);
// The list price times 75 / 100, truncated, saturated at the int range.
std::int32_t threeQuartersOf(std::int32_t listPrice);

// The first offers between floor and list price draw a counter-offer; the
// next one is taken.
constexpr std::int32_t countersBeforeAccepting = 2;

enum class OfferAnswer {
    noOffer,   // 0: the item priced afresh (the smiths go back to the list)
    accepted,  // askingPrice is what the trader takes
    countered, // askingPrice is the counter-offer
    demanded,  // askingPrice is the floor
    thrownOut  // a second offer below the floor
};

// True when the answer to this offer is a counter-offer, which needs a roll
// from randomBetween(offer, listPrice).
bool offerNeedsCounterRoll(const HaggleState& state, std::int32_t offer);
// The trader's answer to an offer, and the state it leaves; counterRoll is
// used only for a counter-offer (kept between offer and list price).
OfferAnswer answerOffer(HaggleState& state, std::int32_t offer, std::int32_t counterRoll);

// Standings stay in 0..4, also when a loaded value was outside them.
constexpr std::int32_t minStanding = 0;
constexpr std::int32_t maxStanding = 4;
void raiseStanding(std::int32_t& standing);
void lowerStanding(std::int32_t& standing);
