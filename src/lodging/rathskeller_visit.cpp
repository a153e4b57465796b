// A visit to the rathskeller: a seat, the menu of the visit, a round for the
// house, the stranger with his rumour, and the farewell with its tip. The
// rules it follows live in rathskeller_rules.cpp.
#include "lodging/rathskeller_visit.h"

#include <string>

#include "lodging/lodging.h"
#include "lodging/rathskeller_rules.h"
#include "lodging/rathskeller_texts.h"
#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/game_frames.h"
#include "shell/list_menu.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t strangerOdds = 1000;

// One visit's values; visitRathskeller sets them afresh on every entry.
std::string greeting;
bool atBar = true;
std::string mealName;
std::int32_t mealFood = 0;
std::int32_t roundPrice = 0;
bool strangerAllowed = true;
StrangerVisit stranger{};
// What the stranger's drink or meal on offer is and costs.
const char* offeredTreat = "";
std::int32_t offeredPrice = 0;

void rollRathskellerMenu() {
    const auto items = drawRathskellerMenuItems(randomBetween);
    for (int r = 0; r < rathskellerMenuSize && r < listMenuRowCount; ++r) {
        const std::int32_t item = items[r];
        listMenuRows[r] = {.id = item,
                           .name = rathskellerMenuItems[item].name,
                           .priceText = rathskellerPriceText(rathskellerCharge(item))};
    }
}

// The short messages: centred from a row, no footer, until any key.
void showMessage(std::int32_t row, const std::string& text) {
    showUntilAnyKey(beginLocationFrame, row, text, "");
}

// Pays the silvers when the purse holds them; else says so, and the host's
// mood falls by one when the shortfall angers him.
bool paySilvers(std::int32_t silvers, bool moodOnShortfall) {
    if (canAfford(0, silvers, 0)) {
        payCoins(0, silvers, 0);
        return true;
    }
    if (moodOnShortfall) {
        moveRathskellerHostMood(-1);
    }
    showMessage(2, "I'm sorry, you have not the funds.");
    return false;
}

// The stranger

// Only a seated player with no stranger yet is joined, one frame in a
// thousand.
bool strangerArrives() {
    if (!strangerAllowed || !strangerArrivesOn(randomBetween(1, strangerOdds))) {
        return false;
    }
    const std::int32_t description = randomBetween(0, strangerDescriptionCount - 1);
    const std::int32_t line = randomBetween(0, strangerLineCount - 1);
    const std::int32_t rumour = randomBetween(0, rathskellerRumourCount - 1);
    const std::int32_t drinkPrice = randomBetween(1, 8);
    const std::int32_t mealPrice = randomBetween(1, 18);
    stranger = pickStranger(description, line, rumour, drinkPrice, mealPrice);
    strangerAllowed = false;
    return true;
}

void drawTreatPrice() {
    drawCentredLinesFrom(1, std::string("The ") + offeredTreat + " will cost you " +
                                std::to_string(offeredPrice) + " silvers.");
    drawCentredLinesFrom(3, "OK (Y or N)");
}

// "N" shows the choices again; paid or not, the stranger's visit ends.
bool treatStranger(const char* treat, std::int32_t price) {
    offeredTreat = treat;
    offeredPrice = price;
    if (!askYesNo(beginLocationFrame, drawTreatPrice)) {
        return true;
    }
    if (paySilvers(price, false)) {
        showMessage(1, stranger.rumour);
    }
    return false;
}

bool buyHimADrink() {
    return treatStranger("drink", stranger.drinkPrice);
}

bool buyHimAMeal() {
    return treatStranger("meal", stranger.mealPrice);
}

bool hearHimOut() {
    showMessage(1, stranger.line);
    return true;
}

// Another stranger may come later.
bool ignoreHim() {
    strangerAllowed = true;
    return false;
}

const PlaceMenu strangerMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .text = "Dost thou wish to:"},
     {.key = "1", .column = 10, .row = 2, .text = "(1) Buy him a drink", .action = buyHimADrink},
     {.key = "2", .column = 10, .row = 3, .text = "(2) Buy him a meal", .action = buyHimAMeal},
     {.key = "3", .column = 10, .row = 4, .text = "(3) Transact", .action = hearHimOut},
     {.key = "0", .column = 10, .row = 6, .text = "(0) Ignore him", .action = ignoreHim}},
    nullptr};

void meetStranger() {
    showMessage(1, stranger.description);
    runMenu(strangerMenu);
}

// The seat

void drawComingUp() {
    drawCentredLinesFrom(1, "Coming up!@@Is there anything else@@I can get for you? (Y or N)");
}

// From the visit's list until nothing more is wanted or paid for.
bool orderSomething() {
    for (;;) {
        const std::int32_t item = runListMenu("What would thou like? (0 to go back)");
        if (item < 0 || item >= rathskellerItemCount ||
            !paySilvers(rathskellerCharge(item), true)) {
            return true;
        }
        const RathskellerMeal meal = consumeRathskellerItem(item);
        if (meal.isMeal) {
            mealName = meal.name;
            mealFood = meal.food;
        }
        if (!askYesNo(beginLocationFrame, drawComingUp)) {
            return true;
        }
    }
}

void drawRoundOffer() {
    drawCentredLinesFrom(1, "A round for the house will cost:");
    drawCentredLinesFrom(3, std::to_string(roundPrice) + " silvers.");
    drawCentredLinesFrom(6, "Dost thou still wish to buy? (Y or N)");
}

bool buyARound() {
    if (askYesNo(beginLocationFrame, drawRoundOffer) && paySilvers(roundPrice, true)) {
        moveRathskellerHostMood(1);
    }
    return true;
}

void drawSeatLine() {
    if (mealFood > 0) {
        drawCentredLinesFrom(0, "Thou art eating " + mealName + ".");
    } else {
        drawCentredLinesFrom(0, atBar ? "Thou art sitting at the bar."
                                      : "Thou art sitting at a table.");
    }
}

const PlaceMenu seatMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 2, .text = "What dost thou wish?"},
     {.key = "1", .column = 6, .row = 4, .text = "(1) Order something", .action = orderSomething},
     {.key = "2",
      .column = 6,
      .row = 5,
      .text = "(2) Buy a round for the house",
      .action = buyARound},
     {.key = "0", .column = 6, .row = 7, .text = "(0) Leave"}},
    drawSeatLine};

// Until "0"; a stranger may join the player at any frame of it.
void stayAtTheSeat() {
    while (runMenuWatching(seatMenu, strangerArrives) == nullptr) {
        meetStranger();
    }
}

// Arriving and leaving

void drawGreeting() {
    drawCentredLinesFrom(0, greeting);
}

bool sitAtATable() {
    atBar = false;
    return false;
}

const PlaceMenu seatChoiceMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 2, .text = "Where dost thou wish to sit?"},
     {.key = "1", .column = 15, .row = 4, .text = "(1) At the bar"},
     {.key = "2", .column = 15, .row = 5, .text = "(2) At a table", .action = sitAtATable},
     {.key = "0", .column = 15, .row = 7, .text = "(0) Leave"},
     {.key = "down"}},
    drawGreeting};

void thankThePlayer() {
    showMessage(1, "Thank you!  Please come again.");
}

bool sayGoodbye() {
    moveRathskellerHostMood(1);
    thankThePlayer();
    return false;
}

// Asked again after a tip the purse cannot pay; a tip of nothing is a tip.
bool leaveATip() {
    for (;;) {
        const std::int32_t tip = promptNumber("How many silvers@dost thou wish to leave?");
        if (canAfford(0, tip, 0)) {
            payCoins(0, tip, 0);
            moveRathskellerHostMood(2);
            break;
        }
        moveRathskellerHostMood(-1);
        showMessage(1, "Your generosity is greatly appreciated.@@However, your humor is not.");
    }
    thankThePlayer();
    return false;
}

const PlaceMenu farewellMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.key = "1", .column = 11, .row = 2, .text = "(1) Say goodbye", .action = sayGoodbye},
     {.key = "2", .column = 11, .row = 4, .text = "(2) Leave a tip", .action = leaveATip},
     {.key = "0", .column = 11, .row = 7, .text = "(0) Leave quietly"}},
    nullptr};

// A meal left unfinished goes with the player in a packet.
void wrapTheMeal() {
    showMessage(1, "Leaving already?  You haven't@@finished your meal.  I'll wrap it@@"
                   "in a packet for you.");
    addToCount(player.foodPackets, 1);
}

void runRathskeller() {
    const std::string choice = runMenu(seatChoiceMenu).key;
    if (choice == "0" || choice == "down") {
        return;
    }
    stayAtTheSeat();
    if (mealFood > 0) {
        wrapTheMeal();
    }
    runMenu(farewellMenu);
}

} // namespace

void visitRathskeller(std::int32_t /*locationCode*/) {
    PlaceVisit visit = enterPlace(LocationPicture::rathskeller, rathskellerCells);
    mealName.clear();
    mealFood = 0;
    atBar = true;
    strangerAllowed = true;
    roundPrice = randomBetween(5, 20);
    rollRathskellerMenu();
    greeting = rathskellerGreetingFor(rathskellerHostMood, player.name);
    // Every visit draws its tune after its menu.
    startPlaceSong(visit, placeSong(rathskellerTuneFor(randomBetween(0, 2))));
    runRathskeller();
    leavePlace(visit);
}
