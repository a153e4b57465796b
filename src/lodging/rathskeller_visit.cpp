// A visit to the rathskeller: a seat, the menu of the visit, a round for the
// house, the stranger with his rumour, and the farewell with its tip. The
// rules it follows live in rathskeller_rules.cpp.
#include <SFML/Audio/Music.hpp>
#include <limits>
#include <string>
#include <vector>

#include "lodging/rathskeller_rules.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/list_menu.h"
#include "shell/pictures.h"
#include "shell/place_kit_loop.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "world/automap.h"
#include "world/player_record.h"

void runRathskeller();

sf::Music rathskellerMusic;

namespace {

enum class State {
    leave = 0,
    chooseSeat,
    seated,
    roundOffer,
    farewell,
    strangerOptions,
    thanks,
    shortOfFunds,
    tipRefused,
    tipPrompt,
    order,
    orderMore,
    mealWrapped,
    strangerArrives,
    strangerTalks,
    strangerDrink,
    strangerMeal,
    rumour
};

constexpr std::int32_t rathskellerPicture = 2;
constexpr std::int32_t strangerOdds = 1000;

// One visit's values; runRathskeller sets them afresh on every entry.
State state = State::leave;
std::string greeting;
bool atBar = true;
std::string mealName;
std::int32_t mealFood = 0;
std::int32_t roundPrice = 0;
bool strangerAllowed = true;
StrangerVisit stranger{};
bool musicStarted = false;

void rollRathskellerMenu() {
    const auto items = drawRathskellerMenuItems(randomBetween);
    for (int r = 0; r < rathskellerMenuSize && r < listMenuRowCount; ++r) {
        const std::int32_t item = items[r];
        listMenuRows[r] = {item, rathskellerMenuItems[item].name,
                           rathskellerPriceText(rathskellerCharge(item))};
    }
}

void markRathskellerSeen() {
    markCellSeen(player.mapNumber, 58, 3);
    markCellSeen(player.mapNumber, 62, 3);
    for (std::int32_t x = 58; x <= 62; ++x) {
        markCellSeen(player.mapNumber, x, 2);
        markCellSeen(player.mapNumber, x, 1);
    }
}

void startRathskellerMusic() {
    if (musicStarted) {
        return;
    }
    // A tune that cannot be opened leaves the visit silent; SFML says why.
    if (rathskellerMusic.openFromFile(rathskellerTuneFor(randomBetween(0, 2)))) {
        rathskellerMusic.setLoop(false);
        rathskellerMusic.play();
    }
    musicStarted = true;
}

// Only a seated player with no stranger yet is joined, one frame in a
// thousand.
void rollStrangerVisit() {
    if (!strangerAllowed || state != State::seated ||
        !strangerArrivesOn(randomBetween(1, strangerOdds))) {
        return;
    }
    const std::int32_t description = randomBetween(0, strangerDescriptionCount - 1);
    const std::int32_t line = randomBetween(0, strangerLineCount - 1);
    const std::int32_t rumour = randomBetween(0, rathskellerRumourCount - 1);
    const std::int32_t drinkPrice = randomBetween(1, 8);
    const std::int32_t mealPrice = randomBetween(1, 18);
    stranger = pickStranger(description, line, rumour, drinkPrice, mealPrice);
    state = State::strangerArrives;
    strangerAllowed = false;
}

void drawSeated() {
    if (mealFood > 0) {
        drawCentredLinesFrom(0, "Thou art eating " + mealName + ".");
    } else {
        drawCentredLinesFrom(0, atBar ? "Thou art sitting at the bar."
                                      : "Thou art sitting at a table.");
    }
    drawCentredLinesFrom(2, "What dost thou wish?");
    drawText(6, 4, "(1) Order something");
    drawText(6, 5, "(2) Buy a round for the house");
    drawText(6, 7, "(0) Leave");
}

void drawStrangerPrice(const char* what, std::int32_t price) {
    drawCentredLinesFrom(1, std::string("The ") + what + " will cost you " + std::to_string(price) +
                                " silvers.");
    drawCentredLinesFrom(3, "OK (Y or N)");
}

void drawRathskeller() {
    switch (state) {
    case State::chooseSeat:
        drawCentredLinesFrom(0, greeting);
        drawCentredLinesFrom(2, "Where dost thou wish to sit?");
        drawText(15, 4, "(1) At the bar");
        drawText(15, 5, "(2) At a table");
        drawText(15, 7, "(0) Leave");
        break;
    case State::seated:
        drawSeated();
        break;
    case State::roundOffer:
        drawCentredLinesFrom(1, "A round for the house will cost:");
        drawCentredLinesFrom(3, std::to_string(roundPrice) + " silvers.");
        drawCentredLinesFrom(6, "Dost thou still wish to buy? (Y or N)");
        break;
    case State::farewell:
        drawText(11, 2, "(1) Say goodbye");
        drawText(11, 4, "(2) Leave a tip");
        drawText(11, 7, "(0) Leave quietly");
        break;
    case State::strangerOptions:
        drawCentredLinesFrom(0, "Dost thou wish to:");
        drawText(10, 2, "(1) Buy him a drink");
        drawText(10, 3, "(2) Buy him a meal");
        drawText(10, 4, "(3) Transact");
        drawText(10, 6, "(0) Ignore him");
        break;
    case State::thanks:
        drawCentredLinesFrom(1, "Thank you!  Please come again.");
        break;
    case State::shortOfFunds:
        drawCentredLinesFrom(2, "I'm sorry, you have not the funds.");
        break;
    case State::tipRefused:
        drawCentredLinesFrom(
            1, "Your generosity is greatly appreciated.@@However, your humor is not.");
        break;
    case State::orderMore:
        drawCentredLinesFrom(1, "Coming up!@@Is there anything else@@I can get for you? (Y or N)");
        break;
    case State::mealWrapped:
        drawCentredLinesFrom(1, "Leaving already?  You haven't@@finished your meal.  I'll wrap it@@"
                                "in a packet for you.");
        break;
    case State::strangerArrives:
        drawCentredLinesFrom(1, stranger.description);
        break;
    case State::strangerTalks:
        drawCentredLinesFrom(1, stranger.line);
        break;
    case State::strangerDrink:
        drawStrangerPrice("drink", stranger.drinkPrice);
        break;
    case State::strangerMeal:
        drawStrangerPrice("meal", stranger.mealPrice);
        break;
    case State::rumour:
        drawCentredLinesFrom(1, stranger.rumour);
        break;
    case State::leave:
    case State::tipPrompt:
    case State::order:
        break;
    }
}

void drawFrame() {
    rollStrangerVisit();
    drawRathskeller();
}

// Pays the silvers when the purse holds them; the host's mood falls by one
// for a purse too small when the shortfall angers him.
bool paySilvers(std::int32_t silvers, bool moodOnShortfall) {
    if (canAfford(0, silvers, 0)) {
        payCoins(0, silvers, 0);
        return true;
    }
    if (moodOnShortfall) {
        moveRathskellerHostMood(-1);
    }
    state = State::shortOfFunds;
    return false;
}

void orderRathskellerItem() {
    const std::int32_t item = runListMenu("What would thou like? (0 to go back)");
    if (item < 0 || item >= rathskellerItemCount) {
        state = State::seated;
        return;
    }
    if (!paySilvers(rathskellerCharge(item), true)) {
        return;
    }
    const RathskellerMeal meal = consumeRathskellerItem(item);
    if (meal.isMeal) {
        mealName = meal.name;
        mealFood = meal.food;
    }
    state = State::orderMore;
}

void leaveRathskellerTip() {
    const std::int32_t tip = promptNumber("How many silvers@dost thou wish to leave?");
    if (canAfford(0, tip, 0)) {
        payCoins(0, tip, 0);
        moveRathskellerHostMood(2);
        state = State::thanks;
    } else {
        moveRathskellerHostMood(-1);
        state = State::tipRefused;
    }
}

void payForStranger(std::int32_t price) {
    if (paySilvers(price, false)) {
        state = State::rumour;
    }
}

void handleRathskellerKey(const std::string& key) {
    switch (state) {
    case State::chooseSeat:
        if (key == "1") {
            state = State::seated;
        } else if (key == "2") {
            atBar = false;
            state = State::seated;
        } else if (key == "0" || key == "down") {
            state = State::leave;
        }
        break;
    case State::seated:
        if (key == "1") {
            state = State::order;
        } else if (key == "2") {
            state = State::roundOffer;
        } else if (key == "0") {
            state = mealFood > 0 ? State::mealWrapped : State::farewell;
        }
        break;
    case State::roundOffer:
        if (key == "Y" && paySilvers(roundPrice, true)) {
            moveRathskellerHostMood(1);
            state = State::seated;
        } else if (key == "N") {
            state = State::seated;
        }
        break;
    case State::farewell:
        if (key == "1") {
            moveRathskellerHostMood(1);
            state = State::thanks;
        } else if (key == "2") {
            state = State::tipPrompt;
        } else if (key == "0") {
            state = State::leave;
        }
        break;
    case State::strangerOptions:
        if (key == "1") {
            state = State::strangerDrink;
        } else if (key == "2") {
            state = State::strangerMeal;
        } else if (key == "3") {
            state = State::strangerTalks;
        } else if (key == "0") {
            strangerAllowed = true;
            state = State::seated;
        }
        break;
    case State::thanks:
        state = State::leave;
        break;
    case State::shortOfFunds:
    case State::rumour:
        state = State::seated;
        break;
    case State::tipRefused:
        state = State::tipPrompt;
        break;
    case State::orderMore:
        if (key == "Y") {
            state = State::order;
        } else if (key == "N") {
            state = State::seated;
        }
        break;
    case State::mealWrapped:
        if (player.foodPackets < std::numeric_limits<std::int32_t>::max()) {
            ++player.foodPackets;
        }
        state = State::farewell;
        break;
    case State::strangerArrives:
    case State::strangerTalks:
        state = State::strangerOptions;
        break;
    case State::strangerDrink:
    case State::strangerMeal:
        if (key == "Y") {
            payForStranger(state == State::strangerDrink ? stranger.drinkPrice
                                                         : stranger.mealPrice);
        } else if (key == "N") {
            state = State::strangerOptions;
        }
        break;
    case State::leave:
    case State::tipPrompt:
    case State::order:
        break;
    }
}

} // namespace

void runRathskeller() {
    state = State::chooseSeat;
    loadLocationPicture(rathskellerPicture);
    mealName.clear();
    mealFood = 0;
    atBar = true;
    strangerAllowed = true;
    roundPrice = randomBetween(5, 20);
    musicStarted = false;
    rollRathskellerMenu();
    markRathskellerSeen();
    greeting = rathskellerGreetingFor(rathskellerHostMood, player.name);
    startRathskellerMusic();

    static const std::vector<std::string> noKeys;
    const KeyRule anyKey = {noKeys, true};
    while (state != State::leave) {
        if (state == State::tipPrompt) {
            leaveRathskellerTip();
        } else if (state == State::order) {
            orderRathskellerItem();
        } else {
            handleRathskellerKey(holdScreen(beginLocationFrame, drawFrame, nullptr, anyKey));
        }
    }
    rathskellerMusic.stop();
}
