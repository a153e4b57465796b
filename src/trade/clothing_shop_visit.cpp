// A visit to one of the City's clothing shops.
#include "trade/clothing_shop_visit.h"

#include <cstdint>
#include <string>
#include <vector>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "trade/clothing_shop_rules.h"
#include "trade/haggle_screens.h"
#include "trade/haggling.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

// Priced in silver, unlike the copper garments; drawCompassOffer repeats the 5 in its own text, so
// both must change together.
constexpr std::int32_t compassPriceInSilver = 5;

// Welcome leads to the list on Y and to the compass offer otherwise; the compass offer always ends
// the visit, and the list can reach all three other screens.
enum class ShopScreen { welcome, list, compassOffer, done };

// The garment being bargained over, for the engine's sale to add.
std::int32_t pickedGarment = 0;

void showShopMessage(const char* text) {
    showUntilSpace(beginLocationFrame, 1, text);
}

void showPurchase() {
    showUntilAnyKey(beginLocationFrame, 1, "Excellent decision", "");
}

void showShortPurse() {
    showShopMessage("Thou would be wise to check thy funds@@BEFORE purchasing!");
}

// The engine calls addItem with no arguments, so the garment travels through pickedGarment, which
// runClothingShop sets before each bargain.
void addPickedGarment() {
    addClothingCarried(pickedGarment);
}

// Copper prices with zeroOfferBackToList false: an offer of 0 reprices the garment and keeps the
// price screen up instead of returning to the list.
const SellerRecord clothingShopSeller = {PriceCoin::copper,
                                         beginLocationFrame,
                                         " coppers. Agreed?",
                                         " coppers!",
                                         " ) Select other apparel",
                                         " ) Buy something else",
                                         "How many coppers do you offer?",
                                         PromptKind::storeOffer,
                                         false,
                                         "I'll take it!",
                                         showPurchase,
                                         showShortPurse,
                                         showCoinsInCopper};

const PriceList wareList = {beginLocationFrame,
                            "What would you like? (  to leave)",
                            "                      0          ",
                            "( ) ",
                            "",
                            clothingShopPriceColumn,
                            showCoinsInCopper};

void drawWelcome() {
    drawText(13, 0, "Welcome Stranger!");
    drawText(7, 3, "Do you wish to see our wares?");
    drawYesNoLine(TextArea::lower, centredColumn, 5);
    showCoinsInCopper();
}

void drawCompassOffer() {
    drawCentredLinesFrom(1, "Well then, How about a compass?");
    drawCentredLinesFrom(3, "I charge only 5 silvers for it.");
    drawYesNoLine(TextArea::lower, centredColumn, 5);
    showCoinsInCopper();
}

// The compass is a count on the player record, not an object: it needs no
// room in the buffer.
void offerCompass() {
    if (!askYesNo(beginLocationFrame, drawCompassOffer)) {
        return;
    }
    // Funds are checked first; the compass is counted and paid for only after the carry check
    // below also passes, so a refusal changes nothing.
    if (!canAfford(0, compassPriceInSilver, 0)) {
        showShopMessage("THAT OFFENDS ME DEEPLY!@Why don't you get serious@and only agree for "
                        "something@you can afford!");
        return;
    }
    // Paid for, the compass must have somewhere to go.
    if (!fitsInto(player.compasses, 1)) {
        showShopMessage("Thou canst carry no more compasses!");
        return;
    }
    showShopMessage("Right away!");
    ++player.compasses;
    payCoins(0, compassPriceInSilver, 0);
}

} // namespace

void runClothingShop() {
    const std::int32_t shop = findClothingShopIndex();
    if (shop == noClothingShop) {
        // A cell that names no shop: back to the street at once.
        leavePlace(enterPlace(keepPicture));
        return;
    }
    // list and wares are built in the same order, so one pick indexes both: the name and price
    // shown, and the garment and price bargained over.
    const std::vector<ClothingShopListRow> list = clothingShopList(shop);
    std::vector<PriceRow> wares;
    for (const ClothingShopListRow& row : list) {
        wares.push_back({clothingTable[row.garment].name, row.price});
    }
    // A closed shop still shows its door in the shop picture and leaves through leavePlace.
    const PlaceVisit visit = enterPlace(LocationPicture::clothingShop);
    if (!isClothingShopOpen(shop, player.hour)) {
        const ShopRecord& record = clothingShopTable[shop];
        showClosedDoor(beginLocationFrame, record.openingHour, record.closingHour);
        leavePlace(visit);
        return;
    }
    // One bargaining state for the whole visit, zeroed at the start; priceItem resets it for each
    // garment picked.
    HaggleState haggle{};
    std::int32_t scroll = 0;
    ShopScreen screen = ShopScreen::welcome;
    while (screen != ShopScreen::done) {
        switch (screen) {
        case ShopScreen::welcome:
            // Any answer but Y, the down key included, is taken as no and leads to the compass.
            screen = waitForAnswer(beginLocationFrame, drawWelcome, {"Y", "N", "down"}) == "Y"
                         ? ShopScreen::list
                         : ShopScreen::compassOffer;
            break;
        case ShopScreen::compassOffer:
            offerCompass();
            screen = ShopScreen::done;
            break;
        case ShopScreen::list: {
            const std::int32_t pick = runPriceList(wareList, wares, scroll);
            if (pick == listLeave) {
                screen = ShopScreen::done;
                break;
            }
            if (pick == listGoBack) {
                // Going back clears the offer count and returns the stage to quoted; the prices
                // stay until the next pick reprices them.
                haggle.offerCount = 0;
                haggle.stage = 0;
                screen = ShopScreen::compassOffer;
                break;
            }
            pickedGarment = list[pick].garment;
            // One-argument priceItem: a garment at 200 coppers is asked at 200 with a floor of
            // 150.
            priceItem(haggle, list[pick].price);
            const HaggleEnd end =
                haggleOverItem(clothingShopSeller, haggle, wares[pick].name,
                               player.clothingShopStanding[shop], 1, addPickedGarment);
            // Option 0 returns to the welcome, a throw-out ends the visit, and backToList leaves
            // the screen on the list.
            if (end == HaggleEnd::option0) {
                screen = ShopScreen::welcome;
            } else if (end == HaggleEnd::thrownOut) {
                screen = ShopScreen::done;
            }
            break;
        }
        case ShopScreen::done:
            break;
        }
    }
    leavePlace(visit);
}
