// The City's general store: provisions by the count, battle gear and apparel
// through the bargaining engine, and the exchange of goods and coins.
#include "trade/city_store_visit.h"

#include <cstdint>
#include <string>
#include <vector>

#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "trade/city_store_rules.h"
#include "trade/city_store_tables.h"
#include "trade/haggle_screens.h"
#include "trade/haggling.h"
#include "trade/trade.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

// The shipment promise holds because runCityStore rolls fresh stock on every entry.
const char* const outOfStockText = "I'm sorry, but I seem to be out of@@stock in that particular "
                                   "item.  I@@expect my next shipment tomorrow.";
const char* const purseFullText = "Thy purse can hold no more coins!";
const char* const checkFundsText = "Thou would be wise to check thy funds@@BEFORE purchasing!";

// Each screen function returns the next screen, and runCityStore loops on that value until it is
// leave.
enum class StoreScreen { mainMenu, provisions, battleGear, apparel, exchange, leave };

// The visit's values; the sentence the confirmation draws outlives it.
std::string provisionSentence;
// Kept across the battle-gear and apparel lists within a visit, so switching lists keeps the
// scroll position.
std::int32_t listScroll = 0; // one position for both lists
// The haggle state for the item being bargained over. It is reset on entry and whenever the player
// goes back from a list to the main menu.
HaggleState bargain{};
// Set just before haggling, so addPickedItem, which takes no arguments, knows which record to add.
const StoreItemRecord* pickedItem = nullptr;

void showStoreMessage(const std::string& text) {
    showUntilSpace(beginLocationFrame, 1, text);
}

// Main menu

void drawGreeting() {
    // A goodwill of 2 or more gets the friendly greeting; anything lower gets the rude one.
    if (player.storeGoodwill >= 2) {
        drawText(1, 1, "Welcome to our shoppe. I am Omar, Jeff's");
        drawText(4, 2, "twin brother.  How can I help you?");
    } else {
        drawCentredLinesFrom(1, "What are you here for, churl?");
    }
}

const PlaceMenu mainMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.key = "1", .column = 6, .row = 4, .text = "(1) Stocking up on provisions"},
     {.key = "2", .column = 6, .row = 5, .text = "(2) Selecting battle gear"},
     {.key = "3", .column = 6, .row = 6, .text = "(3) Choosing some apparel"},
     {.key = "4", .column = 6, .row = 7, .text = "(4) Exchanging currency"},
     {.key = "0", .column = 6, .row = 8, .text = "(0) Leave"},
     {.key = "down"}},
    drawGreeting};

StoreScreen runMainMenu() {
    // Any key other than 1 to 4 leaves the store, whether it is 0, the down entry or anything else
    // runMenu returns.
    const std::string& key = runMenu(mainMenu).key;
    if (key == "1") {
        return StoreScreen::provisions;
    }
    if (key == "2") {
        return StoreScreen::battleGear;
    }
    if (key == "3") {
        return StoreScreen::apparel;
    }
    if (key == "4") {
        return StoreScreen::exchange;
    }
    return StoreScreen::leave;
}

// Provisions

PlaceMenu makeProvisionsMenu() {
    // Built from storeProvisions so the menu's keys and lines follow the table: the five
    // provisions fill rows 3 to 7 and the 0 entry lands on row 8.
    PlaceMenu menu = {beginLocationFrame,
                      TextArea::lower,
                      {{.column = 1, .row = 1, .text = "What provisions are you interested in?"}},
                      nullptr};
    std::int32_t row = 3;
    for (const StoreProvision& provision : storeProvisions) {
        menu.rows.push_back(
            {.key = provision.key, .column = 6, .row = row++, .text = provision.menuLine});
    }
    menu.rows.push_back({.key = "0", .column = 6, .row = row, .text = "(0) Buy something else"});
    return menu;
}
const PlaceMenu provisionsMenu = makeProvisionsMenu();

void drawProvisionSentence() {
    // A PlaceMenu draw hook takes no arguments, so the sentence it shows has to live in
    // provisionSentence and be set before runMenu.
    drawCentredLinesFrom(1, provisionSentence);
}

const PlaceMenu saleConfirmation = {
    beginLocationFrame,
    TextArea::lower,
    {{.key = "1", .column = 12, .row = 6, .text = "(1) Agree to sale"},
     {.key = "2", .column = 12, .row = 7, .text = "(2) Forget it"}},
    drawProvisionSentence};

void sellProvision(const StoreProvision& provision) {
    // Loops only to ask again after too large a number; every other outcome returns.
    for (;;) {
        // Checked on every pass before the question, so an empty slot or the no-delivery day never
        // reaches the prompt.
        if (!storeHasProvision(provision, player.day)) {
            showStoreMessage(outOfStockText);
            return;
        }
        provisionSentence = provisionQuestion(provision);
        const std::int32_t quantity = promptNumber(provisionSentence);
        const std::int32_t stock = storeProvisionStock[provision.stockSlot];
        if (quantity > stock) {
            showStoreMessage("I only have " + formatInt(stock) + " to hand.");
            continue;
        }
        if (quantity == 0) {
            return;
        }
        // Nothing is sold that the player's count could not take.
        const std::int32_t room = provisionRoom(provision);
        // With no room at all, no number could pass the room check, so the loop ends here instead
        // of asking again.
        if (room == 0) {
            showStoreMessage(std::string("Thou canst carry no more ") + provision.word + "!");
            return;
        }
        if (quantity > room) {
            showStoreMessage("Thou canst carry only " + formatInt(room) + " more.");
            continue;
        }
        provisionSentence = provisionTotalSentence(provision, quantity);
        if (runMenu(saleConfirmation).key == "2") {
            return;
        }
        // Checked here only to choose the message, since buyProvision checks the purse and room
        // again itself. The thanks are shown before the sale is recorded.
        if (canAfford(0, provisionTotal(provision, quantity), 0)) {
            showStoreMessage("A thousand blessings.");
            buyProvision(provision, quantity);
        } else {
            showStoreMessage(checkFundsText);
        }
        return;
    }
}

StoreScreen runProvisionsMenu() {
    const std::string& key = runMenu(provisionsMenu).key;
    for (const StoreProvision& provision : storeProvisions) {
        if (key == provision.key) {
            sellProvision(provision);
            // After a sale or refusal the provisions menu comes back; 0 or any unmatched key
            // returns to the main menu.
            return StoreScreen::provisions;
        }
    }
    return StoreScreen::mainMenu;
}

// Battle gear and apparel

std::int32_t priceEndsAtColumn32(std::int32_t price) {
    // List prices run from 12 to 127. A three-digit price starts at 30 and a two-digit one at 31,
    // so both end in column 32.
    return price >= 100 ? 30 : 31;
}

const PriceList storeList = {beginLocationFrame,
                             "What would you like? (  to go back)",
                             "                      0            ",
                             "( ) ",
                             "silvers",
                             priceEndsAtColumn32,
                             showCoinsInSilver};

void showGearPurchase() {
    showUntilAnyKey(beginLocationFrame, 1, "It will serve you well!");
}
void showGearShortPurse() {
    showUntilAnyKey(beginLocationFrame, 1, "Thine eyes are bigger than thy purse!");
}
void showApparelPurchase() {
    showUntilAnyKey(beginLocationFrame, 1, "Excellent decision", "");
}
void showApparelShortPurse() {
    showStoreMessage(checkFundsText);
}

} // namespace

const SellerRecord gearSeller = {PriceCoin::silver,
                                 beginLocationFrame,
                                 " silvers. Agreed?",
                                 " silvers!",
                                 " ) Select other battle gear",
                                 " ) Buy something else",
                                 "How many silvers do you offer?",
                                 PromptKind::storeOffer,
                                 false,
                                 "I'll take it!",
                                 showGearPurchase,
                                 showGearShortPurse,
                                 showCoinsInSilver};

namespace {

SellerRecord makeApparelSeller() {
    // Copied from gearSeller so the two sellers share coin, prompts and offer wording, differing
    // only in the list label and the two closing messages.
    SellerRecord seller = gearSeller;
    seller.option3Label = " ) Select other apparel";
    seller.showPurchase = showApparelPurchase;
    seller.showShortPurse = showApparelShortPurse;
    return seller;
}
const SellerRecord apparelSeller = makeApparelSeller();

// The weapon adder leaves the weapon on the square; bought, it is carried.
void addPickedItem() {
    std::int32_t row = noObjectRow;
    switch (pickedItem->objectType) {
    case ObjectType::armour:
        row = addArmourCarried(pickedItem->itemId);
        break;
    case ObjectType::weapon:
        row = addWeaponOnFloor(pickedItem->itemId);
        break;
    case ObjectType::clothing:
        row = addClothingCarried(pickedItem->itemId);
        break;
    default:
        break;
    }
    if (row != noObjectRow) {
        setObjectLocation(row, ObjectLocation::carried);
    }
}

StoreScreen runStoreList(const StoreItemRecord (&items)[storeListSize], const SellerRecord& seller,
                         StoreScreen self) {
    // Names and prices are rebuilt on every pass from the list and the item tables.
    std::vector<PriceRow> rows;
    for (const StoreItemRecord& item : items) {
        rows.push_back({storeItemName(item), item.price});
    }
    const std::int32_t pick = runPriceList(storeList, rows, listScroll);
    if (pick == listLeave) {
        return StoreScreen::leave;
    }
    // Going back, or a pick outside the twelve rows, clears the offer count and returns the haggle
    // to its quoted stage, so the next item starts fresh.
    if (pick == listGoBack || pick < 0 || pick >= storeListSize) {
        bargain.offerCount = 0;
        bargain.stage = HaggleStage::quoted;
        return StoreScreen::mainMenu;
    }
    pickedItem = &items[pick];
    // The bargain is priced from the record before haggling. The goodwill and addPickedItem go to
    // the haggle engine with it.
    priceItem(bargain, pickedItem->price);
    switch (
        haggleOverItem(seller, bargain, rows[pick].name, player.storeGoodwill, 1, addPickedItem)) {
    case HaggleEnd::option0:
        return StoreScreen::mainMenu;
    case HaggleEnd::thrownOut:
        return StoreScreen::leave;
    // Going back to the list returns self, so the same list is shown again at the shared scroll
    // position.
    case HaggleEnd::backToList:
        break;
    }
    return self;
}

// Exchange

const PlaceMenu exchangeMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "What would you like to exchange?"},
     {.key = "1", .column = 6, .row = 4, .text = "(1) Gems for coins"},
     {.key = "2", .column = 6, .row = 5, .text = "(2) Jewels for coins"},
     {.key = "3", .column = 6, .row = 6, .text = "(3) Silver & copper coins"},
     {.key = "0", .column = 6, .row = 8, .text = "(0) Done"}},
    nullptr};

void exchangeForCoins(const GoodsExchange& exchange) {
    const std::int32_t quantity = promptNumber(exchange.question);
    // Zero asks nothing further. The held count and then the purse room are checked before any
    // payment message.
    if (quantity == 0) {
        return;
    }
    const std::int32_t held = player.*exchange.goods;
    if (quantity > held) {
        showUntilSpace(beginLocationFrame, 2, "You have only " + formatInt(held) + "!");
        return;
    }
    if (!purseCanTakeExchange(exchange, quantity)) {
        showUntilSpace(beginLocationFrame, 2, purseFullText);
        return;
    }
    const GoldAndSilver paid = goodsExchangeValue(exchange, quantity);
    // Example: three gems at 22 give "Here is 6 gold and 6 silver coins." The payment text is
    // shown before the coins change hands.
    showUntilSpace(beginLocationFrame, 2,
                   "Here is " + formatInt(paid.gold) + " gold and " + formatInt(paid.silver) +
                       " silver coins.");
    // Its result can be ignored because the purse check above has already passed for this
    // quantity.
    exchangeGoods(exchange, quantity);
}

void drawCoinQuestion() {
    // The 11 in this text is coinExchangeFee written out, and the two must agree.
    drawCentredLinesFrom(1,
                         "For 11 silvers I will exchange all@of your silver & copper coins "
                         "for gold.@This will lessen your load.@@ Would you like this? (Y or N)");
}

void exchangeSilverAndCopper() {
    if (!askYesNo(beginLocationFrame, drawCoinQuestion)) {
        return;
    }
    // Worked out before anything is shown, so the refusal, the full-purse message and the exchange
    // all rest on the same test.
    const bool enough = canExchangeCoins();
    // No fee is taken for gold the purse could not hold.
    if (enough && !goldHasRoom()) {
        showUntilSpace(beginLocationFrame, 1, purseFullText);
        return;
    }
    showUntilSpace(beginLocationFrame, 1,
                   enough ? "It's done." : "HA!  You haven't even the silver@to pay me!");
    // "It's done." appears before exchangeCoinsForGold runs, and the fee is taken only in this
    // branch.
    if (enough) {
        exchangeCoinsForGold();
    }
}

StoreScreen runExchangeMenu() {
    // Keys 1 to 3 run their exchange and stay on this menu; 0 or anything else returns to the main
    // menu.
    const std::string& key = runMenu(exchangeMenu).key;
    if (key == "1") {
        exchangeForCoins(gemExchange);
    } else if (key == "2") {
        exchangeForCoins(jewelExchange);
    } else if (key == "3") {
        exchangeSilverAndCopper();
    } else {
        return StoreScreen::mainMenu;
    }
    return StoreScreen::exchange;
}

} // namespace

void runCityStore() {
    const PlaceVisit visit = enterPlace(LocationPicture::generalStore, generalStoreCells);
    // Stock is rolled and the haggle, scroll and pick are cleared on every entry, so nothing
    // carries over from an earlier visit.
    rollStoreProvisions();
    bargain = HaggleState{};
    listScroll = 0;
    pickedItem = nullptr;
    StoreScreen screen = StoreScreen::mainMenu;
    while (screen != StoreScreen::leave) {
        switch (screen) {
        case StoreScreen::mainMenu:
            screen = runMainMenu();
            break;
        case StoreScreen::provisions:
            screen = runProvisionsMenu();
            break;
        case StoreScreen::battleGear:
            // The battle-gear and apparel screens run the same list code, each with its own table,
            // seller and screen to come back to.
            screen = runStoreList(storeBattleGear, gearSeller, StoreScreen::battleGear);
            break;
        case StoreScreen::apparel:
            screen = runStoreList(storeApparel, apparelSeller, StoreScreen::apparel);
            break;
        case StoreScreen::exchange:
            screen = runExchangeMenu();
            break;
        case StoreScreen::leave:
            break;
        }
    }
    leavePlace(visit);
}
