/*
 * Runs one bargain for any seller: haggleOverItem loops on a price screen answered with 1, 2, 3 or
 * 0, passes offers to answerOffer, and on agreement calls settle, which checks the purse, then the
 * buffer room, and only then raises the standing, pays and adds the item. The price screen's
 * drawer takes no arguments, so the seller, state and item name reach it through file-scope
 * pointers set before each wait. All that differs between sellers comes from the SellerRecord.
 */
#include "trade/haggle_screens.h"

#include <cstdint>
#include <string>

#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "trade/haggling.h"

namespace {

const char* const thrownOutText =
    "Leave my shoppe and don't return@@until you are ready to make a decent@@offer!";
const char* const noRoomText = "Thou canst carry no more!@@Make some room and come back.";

// The bargain the price screen draws; a drawer takes no arguments.
const SellerRecord* shownSeller = nullptr;
const HaggleState* shownState = nullptr;
const std::string* shownItem = nullptr;

// The heading follows the stage: a demand shows the floor, a proposal asks about the asking price,
// and a fresh quote names the item.
void drawPriceScreen() {
    const SellerRecord& seller = *shownSeller;
    const std::string price = formatWithComma(shownState->askingPrice);
    switch (shownState->stage) {
    case HaggleStage::demanded:
        drawCentredLinesFrom(1, "I demand at least " + price + seller.demandSuffix);
        break;
    case HaggleStage::proposed:
        drawCentredLinesFrom(1, "Would you consider " + price + "?");
        break;
    default:
        drawCentredLinesFrom(0, "The cost for " + *shownItem);
        drawCentredLinesFrom(1, "is " + price + seller.priceSuffix);
        break;
    }
    drawText(11, 3, " ) Agree to price");
    drawText(11, 4, " ) Make an offer");
    drawText(11, 5, seller.option3Label);
    drawText(11, 6, seller.option0Label);
    if (seller.purseLine != nullptr) {
        seller.purseLine();
    }
    // The option digits are drawn over the blank first column of each label in the highlight
    // colour, then normal colour is restored for later drawing.
    setHighlightTextColour();
    drawText(11, 3, "1");
    drawText(11, 4, "2");
    drawText(11, 5, "3");
    drawText(11, 6, "0");
    setNormalTextColour();
}

// The coin picks which place of canAfford gets the price: silver the second, any other coin the
// third, copper included.
bool canPay(const SellerRecord& seller, std::int32_t price) {
    return seller.coin == PriceCoin::silver ? canAfford(0, price, 0) : canAfford(0, 0, price);
}

void pay(const SellerRecord& seller, std::int32_t price) {
    if (seller.coin == PriceCoin::silver) {
        payCoins(0, price, 0);
    } else {
        payCoins(0, 0, price);
    }
}

// The room is asked for before anything changes hands, so a full buffer
// loses nothing.
bool hasRoomFor(const SellerRecord& seller, std::int32_t objectsAdded) {
    // A sale that adds no rows skips the check.
    if (objectsAdded <= 0 || hasRoomForObjects(objectsAdded)) {
        return true;
    }
    showUntilAnyKey(seller.beginFrame, 1, noRoomText);
    return false;
}

void sell(const SellerRecord& seller, const HaggleState& state, void (*addItem)()) {
    if (seller.showPurchase != nullptr) {
        seller.showPurchase();
    }
    pay(seller, state.askingPrice);
    if (addItem != nullptr) {
        addItem();
    }
}

void showShortPurse(const SellerRecord& seller) {
    if (seller.showShortPurse != nullptr) {
        seller.showShortPurse();
    }
}

// The agreed price paid, or the short purse, or no room; back to the list.
HaggleEnd settle(const SellerRecord& seller, const HaggleState& state, std::int32_t* standing,
                 std::int32_t objectsAdded, void (*addItem)()) {
    // A short purse is reported first and skips the room check; the standing rises only when the
    // sale goes through.
    if (!canPay(seller, state.askingPrice)) {
        showShortPurse(seller);
    } else if (hasRoomFor(seller, objectsAdded)) {
        if (standing != nullptr) {
            raiseStanding(*standing);
        }
        sell(seller, state, addItem);
    }
    return HaggleEnd::backToList;
}

} // namespace

HaggleEnd haggleOverItem(const SellerRecord& seller, HaggleState& state,
                         const std::string& itemName, std::int32_t& standing,
                         std::int32_t objectsAdded, void (*addItem)()) {
    for (;;) {
        shownSeller = &seller;
        shownState = &state;
        shownItem = &itemName;
        const std::string key =
            waitForAnswer(seller.beginFrame, drawPriceScreen, {"1", "2", "3", "0"});
        if (key == "1") {
            // Agreeing to the price as it stands passes no standing, so only an accepted offer
            // raises it.
            return settle(seller, state, nullptr, objectsAdded, addItem);
        }
        if (key == "3") {
            return HaggleEnd::backToList;
        }
        if (key == "0") {
            return HaggleEnd::option0;
        }
        const std::int32_t offer = promptAmount(seller.offerPrompt, seller.offerPromptKind);
        // The roll is drawn only when answerOffer will use it: with list 200, floor 150 and no
        // earlier offers, an offer of 160 draws between 160 and 200.
        const std::int32_t roll =
            offerNeedsCounterRoll(state, offer) ? randomBetween(offer, state.listPrice) : 0;
        switch (answerOffer(state, offer, roll)) {
        // With zeroOfferBackToList false the loop redraws the price screen at the repriced list
        // price.
        case OfferAnswer::noOffer:
            if (seller.zeroOfferBackToList) {
                return HaggleEnd::backToList;
            }
            break;
        case OfferAnswer::accepted:
            showUntilAnyKey(seller.beginFrame, 1, seller.acceptText, "");
            return settle(seller, state, &standing, objectsAdded, addItem);
        case OfferAnswer::thrownOut:
            showUntilAnyKey(seller.beginFrame, 1, thrownOutText, "");
            lowerStanding(standing);
            return HaggleEnd::thrownOut;
        // A counter-offer or demand loops back; the redrawn screen shows the new asking price and
        // stage.
        case OfferAnswer::countered:
        case OfferAnswer::demanded:
            break;
        }
    }
}
