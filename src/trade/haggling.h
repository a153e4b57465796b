// Bargaining over one item at a seller: the store, the clothing shops and
// the smiths run the same price screen, offers and answers, and differ only
// in what their seller record says.
#pragma once

#include <cstdint>
#include <string>

#include "shell/place_kit.h"

namespace PriceCoin {
enum : std::int32_t { silver = 1, copper = 2 };
}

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

// What differs between the sellers.
struct SellerRecord {
    std::int32_t coin; // PriceCoin
    FrameStarter beginFrame;
    const char* priceSuffix;  // " silvers. Agreed?"
    const char* demandSuffix; // " silvers!"
    const char* option3Label; // " ) Select other battle gear"
    const char* option0Label; // " ) Buy something else"
    const char* offerPrompt;
    std::int32_t offerPromptKind;
    bool zeroOfferBackToList; // the smiths: an offer of 0 goes back to the list
    const char* acceptText;
    void (*showPurchase)();   // the seller's purchase screen
    void (*showShortPurse)(); // the seller's short-purse screen
    ScreenDrawer purseLine;   // showCoinsInSilver or showCoinsInCopper
};

// How a bargain ended, for the seller's own screen loop.
enum class HaggleEnd {
    backToList, // a sale, a short purse, option 3, or the smiths' offer of 0
    option0,    // the seller's option-0 destination
    thrownOut   // the visit ends: the standing is already lowered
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

// Runs the price screen and what follows until the bargain ends. A sale
// pays the asking price and then calls addItem; objectsAdded rows are asked
// for before any money is taken (a full buffer refuses the sale with a
// message and takes nothing). standing is the seller's entry, held in 0..4.
HaggleEnd haggleOverItem(const SellerRecord& seller, HaggleState& state,
                         const std::string& itemName, std::int32_t& standing,
                         std::int32_t objectsAdded, void (*addItem)());
