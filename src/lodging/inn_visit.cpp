// The City's inns: the counter, rooms by the night with a wake-up call and
// healing sleep, the time and date, and the inn's job.
#include "lodging/inn_visit.h"

#include <string>

#include "lodging/inn_rules.h"
#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "lodging/month_names.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "trade/job_screens.h"
#include "world/building_cells.h"
#include "world/player_record.h"
#include "world/work_hours_screens.h"

namespace {

constexpr std::int32_t cheapKinds = 5; // the first page's room kinds

// The visit: this inn's row, the room page shown and the room chosen.
std::int32_t innRow = 0;
std::int32_t roomPage = 0;
std::int32_t roomKind = 0;

void drawPurse() {
    showCoinsInCopper();
}

const char* const cheapRoomLines[cheapKinds] = {
    " ) the common area floor         coppers", " ) a Bed with no bath            coppers",
    " ) a Bed with common Bath        coppers", " ) a Room, with common Bath      coppers",
    " ) a Room with Bath              coppers"};
const char* const betterRoomLines[cheapKinds] = {
    " ) a Premium Room", " ) a Deluxe Room", " ) a Small Suite", " ) a Suite", " ) Our BEST Suite"};

// The first page's prices end at column 32 or 33 whatever their width.
std::int32_t cheapPriceColumn(std::int32_t price) {
    return price <= 99 ? 31 : price <= 999 ? 30 : 29;
}

void drawRoomPage() {
    drawText(8, 0, "Would you like to sleep in");
    for (std::int32_t line = 0; line < cheapKinds; ++line) {
        const std::int32_t row = 2 + line;
        const std::int32_t price = roomPrice(innRow, roomPage * cheapKinds + line);
        const std::string hotKey(1, static_cast<char>('1' + line));
        if (roomPage == 0) {
            drawHotKeyText(TextArea::lower, 1, row, cheapRoomLines[line], hotKey);
            drawNumber(cheapPriceColumn(price), row, price);
        } else {
            drawHotKeyText(TextArea::lower, 1, row, betterRoomLines[line], hotKey);
            drawText(price < 1000 ? 30 : 28, row, formatWithComma(price));
            drawText(34, row, "coppers");
        }
    }
    drawHotKeyText(TextArea::lower, 1, 7,
                   roomPage == 0 ? " ) Something better" : " ) Something cheaper", "6");
    showCoinsInCopper();
}

void drawRate() {
    const std::int32_t price = roomPrice(innRow, roomKind);
    drawCentredLinesFrom(0, "Our rate for sleeping in");
    drawCentredLinesFrom(1, roomKindTable[roomKind].name + " is " + formatWithComma(price) +
                                " coppers.");
    drawCentredLinesFrom(3, "Do you wish to sign in?");
    showCoinsInCopper();
    drawYesNoLine(TextArea::lower, centredColumn, 5);
}

// Three keys to a line: the second and third have no line of their own.
const PlaceMenu wakeUpCallMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .text = "How many hours from now do you wish"},
     {.column = centredColumn, .row = 1, .text = "your wake-up call to be set for"},
     {.column = centredColumn, .row = 2, .text = "(Maximum of 12 hours)?"},
     {.key = "1",
      .column = 3,
      .row = 4,
      .text = " ) 1 hour    ) 2 hours   ) 3 hours",
      .hotKeys = "1           2           3"},
     {.key = "2"},
     {.key = "3"},
     {.key = "4",
      .column = 3,
      .row = 5,
      .text = " ) 4 hours   ) 5 hours   ) 6 hours",
      .hotKeys = "4           5           6"},
     {.key = "5"},
     {.key = "6"},
     {.key = "7",
      .column = 3,
      .row = 6,
      .text = " ) 7 hours   ) 8 hours   ) 9 hours",
      .hotKeys = "7           8           9"},
     {.key = "8"},
     {.key = "9"},
     {.key = "A",
      .column = 3,
      .row = 7,
      .text = " ) 10 hours  ) 11 hours  ) 12 hours",
      .hotKeys = "A           B           C"},
     {.key = "B"},
     {.key = "C"}},
    nullptr};

// One hour's chance of waking with more hit points, better in better rooms.
void restOneHour() {
    player.hitPoints =
        hitPointsAfterSleepHour(player.hitPoints, player.maxHitPoints,
                                roomKindTable[roomKind].restChance, randomBetween(0, 255));
}

// The purse is tested before the night and the room paid on waking, so the
// sleep itself can never leave a bill unpaid.
void signInAndSleep() {
    const std::int32_t price = roomPrice(innRow, roomKind);
    if (!canAfford(0, 0, price)) {
        showUntilAnyKey(beginLocationFrame, 1, "I'm sorry, you have not the funds.");
        return;
    }
    const std::string key = runMenu(wakeUpCallMenu).key;
    workHours(beginLocationFrame, 2, "You are sleeping in@" + roomKindTable[roomKind].name + ".",
              wakeUpHoursForKey(key), restOneHour);
    showUntilAnyKey(beginLocationFrame, 2,
                    "Brave adventurer...@It is time to wake up.@I hope you rested well.");
    payCoins(0, 0, price);
}

// The room pages, the rate and the night; false when "0" on a page leaves
// the inn.
bool stayTheNight() {
    roomPage = 0;
    for (;;) {
        const std::string key =
            waitForAnswer(beginLocationFrame, drawRoomPage, {"1", "2", "3", "4", "5", "6", "0"});
        if (key == "0") {
            return false;
        }
        if (key == "6") {
            roomPage = 1 - roomPage;
            continue;
        }
        roomKind = roomPage * cheapKinds + (key[0] - '1');
        if (askYesNo(beginLocationFrame, drawRate)) {
            signInAndSleep();
        }
        return true;
    }
}

void drawTime() {
    drawText(7, 2, "Hour " + formatInt(player.hour) + " of day " + formatInt(player.day));
    drawText(7, 3, std::string("In the month of ") + monthName(player.month));
    drawText(7, 4, "In year " + formatInt(player.year) + " since abduction");
    drawCentredLinesFrom(9, pressAKeyFooter);
}

bool checkTheTime() {
    waitForAnyKey(beginLocationFrame, drawTime);
    return true;
}

bool applyForJob() {
    runJobOffer(innJobTable, innJobOffers[innRow], JobPlace::inn);
    return true;
}

const PlaceMenu counterMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = 6, .text = "You are at the Inn's counter"},
     {.column = 10, .row = 2, .text = "Do you wish to"},
     {.key = "1",
      .column = 12,
      .row = 4,
      .text = " ) Stay the night",
      .hotKeys = "1",
      .action = stayTheNight},
     {.key = "2",
      .column = 12,
      .row = 5,
      .text = " ) Check the time",
      .hotKeys = "2",
      .action = checkTheTime},
     {.key = "3",
      .column = 12,
      .row = 6,
      .text = " ) Apply for a job",
      .hotKeys = "3",
      .action = applyForJob},
     {.key = "0", .column = 12, .row = 7, .text = " ) Leave", .hotKeys = "0"},
     {.key = "down"}},
    drawPurse};

// The inns whose building the automap learns on entry, by name, so that
// only innTable says which row each is.
BuildingCells innBuildingCells(std::int32_t row) {
    const struct {
        const char* inn;
        const BuildingCells& cells;
    } marked[] = {
        {"Green Boar Inn", greenBoarInnCells},
        {"Traveller's Inn", travellersInnCells},
        {"Midnight Inn", midnightInnCells},
    };
    for (const auto& m : marked) {
        if (innTable[row].name == m.inn) {
            return m.cells;
        }
    }
    return {};
}

} // namespace

void runInn() {
    const std::int32_t row = findInnIndex();
    // A cell that is no inn's counter leaves at once, before any table is read.
    if (row == noInn) {
        leavePlace(enterPlace(keepPicture));
        return;
    }
    innRow = row;
    const PlaceVisit visit = enterPlace(LocationPicture::inn, innBuildingCells(row));
    runMenu(counterMenu);
    leavePlace(visit);
}
