// Bargaining over one item at a seller: the store, the clothing shops and
// the smiths run the same price screen, offers and answers, and differ only
// in what their seller record says.
#pragma once

#include <cstdint>
#include <string>

#include "shell/place_kit.h"
#include "trade/haggling.h"

namespace PriceCoin {
enum : std::int32_t { silver = 1, copper = 2 };
}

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

// Runs the price screen and what follows until the bargain ends. A sale
// pays the asking price and then calls addItem; objectsAdded rows are asked
// for before any money is taken (a full buffer refuses the sale with a
// message and takes nothing). standing is the seller's entry, held in 0..4.
HaggleEnd haggleOverItem(const SellerRecord& seller, HaggleState& state,
                         const std::string& itemName, std::int32_t& standing,
                         std::int32_t objectsAdded, void (*addItem)());
