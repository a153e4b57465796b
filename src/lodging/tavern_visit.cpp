// A visit to one of the City's taverns: the door (closed, or the members'
// dues), the entrance with its song, a seat at the bar, a table or a booth,
// the drinks and dishes of the day, rounds for the house, and the job offer.
#include "lodging/tavern_visit.h"

#include <vector>

#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "lodging/tavern_admission_screens.h"
#include "lodging/tavern_rules.h"
#include "lodging/tavern_visit_rules.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "trade/job_screens.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

// The visit's steps: runState runs one step for the current state and leaves the next one in
// state, and runTavern loops until it reaches leave.
enum class TavernState {
    leave = 0,
    entrance = 1,
    seated = 2,
    drinkList = 3,
    dishList = 7,
    jobOffer = 11,
    roundOffer = 30,
};

// One visit's values; runTavern sets them afresh on every entry.
std::int32_t tavern = 0;
// Set by the menu actions through sitAt and goTo, by orderFrom's return value, by offerRound and
// by runState itself.
TavernState state = TavernState::leave;
// Chosen at the entrance. drawSeatedMore takes its header, its snack line and whether the song
// stops from it.
TavernSeat seat = TavernSeat::none;
// Keeps pickSong to the first entrance frame. The booth clears it when it stops the song, and each
// new visit clears it too.
bool songStarted = false;
// The last four orders' names, shown in two rows of two on the seated screen and emptied on each
// visit.
TavernOnTable onTable;
PlaceVisit visit;
// One scroll position shared by the drink list and the dish list, and reset to 0 on each visit.
std::int32_t listScroll = 0;

// The buildings whose cells the automap learns on entry.
BuildingCells seenCells(std::int32_t t) {
    // Only tavern indices 3, 6, 9 and 12 have cells to learn. Every other tavern passes an empty
    // set.
    switch (t) {
    case 3:
        return happyHunterCells;
    case 6:
        return blackDevilCells;
    case 9:
        return tailOfTheDogCells;
    case 12:
        return momsBarCells;
    default:
        return {};
    }
}

// The player's standing at this visit's tavern. The free drink and meal tests and the round
// reaction all read it.
std::int32_t standingHere() {
    return player.tavernStanding[tavern];
}

// The short messages draw over the bare location frame, lyrics held.
void showTavernMessage(const std::string& text) {
    showUntilSpace(beginLocationFrame, 1, text);
}

void showShortPurse() {
    // Drawn over the song frame rather than the bare location frame used by showTavernMessage.
    showUntilSpace(beginTavernSongFrame, 3, "I'm sorry... You have not the funds.");
}

// The entrance

// The song is picked once the first welcome frame is drawn.
void pickSong() {
    // randomBetween(1, 5) gives the roll that tavernSong expects. With musicSetB, a roll of 4
    // plays a different song.
    startPlaceSong(visit, placeSong(tavernSong(randomBetween(1, 5), player.musicSetB)));
    songStarted = true;
}

// Runs on each entrance frame: the purse in copper every time, and the song only while songStarted
// is still false.
void drawEntranceMore() {
    showCoinsInCopper();
    if (!songStarted) {
        pickSong();
    }
}

// Returns false, like every entrance choice except F1.
bool sitAt(TavernSeat where) {
    seat = where;
    state = TavernState::seated;
    return false;
}

bool goTo(TavernState next) {
    state = next;
    return false;
}

// The greeting takes rows 0 and 1, and keys 1 to 4 and 0 choose. The down key leaves just as 0
// does.
const PlaceMenu entranceMenu = {beginTavernSongFrame,
                                TextArea::lower,
                                {{.column = 7, .text = "Welcome Stranger! You are at "},
                                 {.column = 7, .row = 1, .text = "the entrance. Do you wish to"},
                                 {.key = "1",
                                  .column = 9,
                                  .row = 3,
                                  .text = " ) Go to the bar",
                                  .hotKeys = "1",
                                  .action = [] { return sitAt(TavernSeat::bar); }},
                                 {.key = "2",
                                  .column = 9,
                                  .row = 4,
                                  .text = " ) Get a table",
                                  .hotKeys = "2",
                                  .action = [] { return sitAt(TavernSeat::table); }},
                                 {.key = "3",
                                  .column = 9,
                                  .row = 5,
                                  .text = " ) Sit in a private booth",
                                  .hotKeys = "3",
                                  .action = [] { return sitAt(TavernSeat::booth); }},
                                 {.key = "4",
                                  .column = 9,
                                  .row = 6,
                                  .text = " ) Apply for a job",
                                  .hotKeys = "4",
                                  .action = [] { return goTo(TavernState::jobOffer); }},
                                 {.key = "0",
                                  .column = 9,
                                  .row = 7,
                                  .text = " ) Leave",
                                  .hotKeys = "0",
                                  .action = [] { return goTo(TavernState::leave); }},
                                 {.key = "down", .action = [] { return goTo(TavernState::leave); }},
                                 // The words start again even when the music would not open; the
                                 // kit plays only a stream that opened.
                                 {.key = "F1",
                                  .action =
                                      [] {
                                          restartPlaceSong();
                                          return true;
                                      }}},
                                drawEntranceMore};

// welcome runs whenever the state is entrance, including after a job offer, so both gift tests run
// again each time. A penniless regular can see both messages before the menu.
void welcome() {
    if (giveFreeDrink(player, standingHere())) {
        showTavernMessage("Friend, you thirst.@Let me get you a drink.");
    }
    if (giveFreeMeal(player, standingHere())) {
        showTavernMessage("Friend, you hunger.@Let me get you some food.");
    }
    runMenu(entranceMenu);
}

// The seat

void drawSeatedMore() {
    // A seat of none falls to the default and is drawn as the booth, which also stops the song.
    switch (seat) {
    case TavernSeat::bar:
        drawText(7, 0, "You are sitting at the bar.");
        drawText(23, 3, "A few nuts");
        break;
    case TavernSeat::table:
        drawText(7, 0, "You are at your table.");
        drawText(26, 3, "Popcorn");
        break;
    default:
        drawText(7, 0, "You are in a private booth.");
        drawText(7, 3, "A smokey torch  A few nuts");
        // The booth is quiet: the song stops and stays stopped.
        stopPlaceSong(visit);
        songStarted = false;
        break;
    }
    showCoinsInCopper();
    setTextColour(208, 178, 2, 255);
    // The names fill columns 7 and 23 of rows 1 and 2 in slot order, not in the order served,
    // because putOnTable wraps round the four slots.
    drawText(7, 1, onTable.names[0]);
    drawText(23, 1, onTable.names[1]);
    drawText(7, 2, onTable.names[2]);
    drawText(23, 2, onTable.names[3]);
    // Back to the normal colour, so the menu lines drawn afterwards are not in the names' colour.
    setNormalTextColour();
}

// Unlike the entrance menu, this one has no down or F1 key, and each choice only sets the next
// state.
const PlaceMenu seatedMenu = {beginTavernSongFrame,
                              TextArea::lower,
                              {{.key = "1",
                                .column = 7,
                                .row = 4,
                                .text = " ) Hail the Barkeeper",
                                .hotKeys = "1",
                                .action = [] { return goTo(TavernState::drinkList); }},
                               {.key = "2",
                                .column = 7,
                                .row = 5,
                                .text = " ) Hail the Waitress",
                                .hotKeys = "2",
                                .action = [] { return goTo(TavernState::dishList); }},
                               {.key = "3",
                                .column = 7,
                                .row = 6,
                                .text = " ) Buy a round for the house",
                                .hotKeys = "3",
                                .action = [] { return goTo(TavernState::roundOffer); }},
                               {.key = "0",
                                .column = 7,
                                .row = 7,
                                .text = " ) Leave",
                                .hotKeys = "0",
                                .action = [] { return goTo(TavernState::leave); }}},
                              drawSeatedMore};

// The drinks and dishes of the day

const PriceList menuOfTheDay = {beginTavernSongFrame,
                                "What would you like? (  to go back)",
                                "                      0            ",
                                "  ) ",
                                "coppers",
                                tavernPriceColumn,
                                showCoinsInCopper};

// A menu slot that names no row (a damaged save) is served as row 0.
std::int32_t menuRow(std::int32_t item, std::int32_t rows) {
    // For example, item 12 in the 12-row drink table is out of range and is listed as row 0, while
    // item 11 stays as it is.
    return item >= 0 && item < rows ? item : 0;
}

// Shows the list and serves the pick; returns the next state.
template <typename Record, std::size_t N, typename Serve>
TavernState orderFrom(const Record (&table)[N], const std::int32_t (&menu)[tavernMenuSize],
                      TavernState listState, Serve serve) {
    // Each of the six menu slots becomes one row, priced for this tavern by tavernPrice. The rows
    // keep the menu's order, so one pick indexes both rows and menu.
    std::vector<PriceRow> rows;
    for (std::int32_t item : menu) {
        const Record& record = table[menuRow(item, static_cast<std::int32_t>(N))];
        rows.push_back({record.name, tavernPrice(record.price, tavern)});
    }
    const std::int32_t pick = runPriceList(menuOfTheDay, rows, listScroll);
    // listLeave ends the whole visit, not just the list.
    if (pick == listLeave) {
        return TavernState::leave;
    }
    // Any other pick outside the six rows returns to the seat without ordering.
    if (pick < 0 || pick >= tavernMenuSize) {
        return TavernState::seated;
    }
    const Record& chosen = table[menuRow(menu[pick], static_cast<std::int32_t>(N))];
    // The charge is the price shown on the row, so the list and the payment agree.
    const std::int32_t price = rows[pick].price;
    // A short purse, or an order that will not fit, returns listState, so the list opens again for
    // another pick.
    if (!canAfford(0, 0, price)) {
        showShortPurse();
        return listState;
    }
    // What comes with the order must have room before it is paid for.
    if (!canTakeOrder(player, chosen)) {
        showTavernMessage("Thou canst carry no more!");
        return listState;
    }
    // With both checks passed, the coins are paid, the order is applied to the player and its name
    // goes on the table, in that order.
    showUntilSpace(beginTavernSongFrame, 3, "Right away!");
    payCoins(0, 0, price);
    serve(player, chosen);
    putOnTable(onTable, chosen.name);
    return TavernState::seated;
}

// Rounds for the house

std::int32_t roundCost = 0;

// Reads roundCost, so offerRound must set it before askYesNo draws this.
void drawRoundOffer() {
    drawCentredLinesFrom(0, "A round for the house will cost@@" + formatInt(roundCost) +
                                " coppers.@@@Dost thou still wish to buy? (Y or N)");
}

void offerRound() {
    // The state goes back to seated first, so every way out below, a No included, returns to the
    // seat.
    roundCost = tavernRoundPrice(tavern);
    state = TavernState::seated;
    if (!askYesNo(beginTavernSongFrame, drawRoundOffer)) {
        return;
    }
    // A round the player cannot pay for lowers the standing here, just as a paid round raises it.
    if (!payIfAffordable(0, 0, roundCost)) {
        lowerTavernStanding(tavern);
        showTavernMessage("I'm sorry you have not the funds.");
        return;
    }
    raiseTavernStanding(tavern);
    // The reaction is chosen by the standing just raised.
    showTavernMessage(roundReaction(standingHere(), player.name));
}

// One step per call. Each case leaves state set for the next pass of runTavern's loop.
void runState() {
    switch (state) {
    case TavernState::entrance:
        welcome();
        break;
    case TavernState::seated:
        runMenu(seatedMenu);
        break;
    case TavernState::drinkList:
        state = orderFrom(drinkTable, tavernDrinkMenus[tavern], state, serveDrink);
        break;
    case TavernState::dishList:
        state = orderFrom(dishTable, tavernFoodMenus[tavern], state, serveDish);
        break;
    case TavernState::roundOffer:
        offerRound();
        break;
    case TavernState::jobOffer:
        // After the job offer the visit returns to the entrance, so welcome runs again.
        runJobOffer(tavernJobTable, tavernJobOffers[tavern], JobPlace::tavern);
        state = TavernState::entrance;
        break;
    // A state not listed here ends the visit.
    default:
        state = TavernState::leave;
        break;
    }
}

} // namespace

void runTavern() {
    tavern = findTavernIndex();
    if (tavern == noTavern) {
        // A cell that names no tavern has nothing behind its door.
        leavePlace(enterPlace(keepPicture));
        return;
    }
    // The visit's values live at file scope and keep the last visit's contents, so each one is
    // reset here before the door is tried.
    visit = enterPlace(LocationPicture::tavern, seenCells(tavern));
    onTable = TavernOnTable{};
    seat = TavernSeat::none;
    songStarted = false;
    listScroll = 0;
    // The door: the members' dues or the closed screen may end the visit.
    state = runTavernAdmission(beginTavernSongFrame, tavern) ? TavernState::entrance
                                                             : TavernState::leave;
    // Each pass runs one state. leavePlace runs once the state becomes leave, whatever path led
    // there, and a refusal at the door skips the loop entirely.
    while (state != TavernState::leave) {
        runState();
    }
    leavePlace(visit);
}
