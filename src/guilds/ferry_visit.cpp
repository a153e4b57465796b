// The ferry landing on the river: the ghostly boatman rows the player across
// for his fare at midnight and takes any other offering down the river.
#include "guilds/ferry_visit.h"

#include <cstdint>
#include <string>

#include "guilds/ferry_rules.h"
#include "items/get_and_drop.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t copperCode = 1011;

void drawBoatman() {
    drawCentredLinesFrom(0, "A ghostly figure is waiting@for you at the dock...@He slowly opens "
                            "his@outstretched hand.");
}

const PlaceMenu ferryMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.key = "1", .column = 4, .row = 5, .text = "Do you (1) Offer something or"},
     {.key = "0", .column = 4, .row = 6, .text = "       (0) Leave"},
     {.key = "down"}},
    drawBoatman};

bool isCarriedRow(std::int32_t row) {
    return row >= 0 && row < player.objectCount && row < objectBufferSize &&
           objectBuffer[row].location == ObjectLocation::carried;
}

// The offering that was chosen; false when it earned no trip (nothing
// chosen, or a row the pages should never return).
bool takeOffering(std::int32_t choice, PlaceVisit& visit) {
    std::string name;
    if (choice == copperCode) {
        const std::int32_t amount = askItemAmount(InventoryMode::offer);
        const FerryFare fare =
            ferryCopperOffer(amount, player.copperCoins, player.hour, player.minute);
        if (fare == FerryFare::crossing) {
            player.copperCoins -= ferryFareCoppers;
            showMessageUntilSpace("The mysterious boatman takes his@@fee and places it in his "
                                  "pouch.@@He then rows you across the@@river in his boat.");
            leavePlaceAt(visit, ferryAcrossX, ferryAcrossY, 1.6f);
            return true;
        }
        if (fare == FerryFare::notEnough) {
            showMessageUntilSpace("You don't have enough.");
        }
        name = ferryGoodName(copperCode);
    } else if (choice >= firstCommodityCode && choice <= lastCommodityCode) {
        // The boatman counts what is offered but takes none of it.
        askItemAmount(InventoryMode::offer);
        name = ferryGoodName(choice);
    } else if (isCarriedRow(choice)) {
        name = getObjectName(choice);
        setObjectLocation(choice, ObjectLocation::gone);
    } else {
        return false;
    }
    showMessageUntilSpace(downTheRiverText(name));
    leavePlaceAt(visit, ferryDownRiverX, ferryDownRiverY, 1.6f);
    return true;
}

} // namespace

void runRiverCrossing() {
    PlaceVisit visit = enterPlace(LocationPicture::ferry, ferryLandingCells);
    for (;;) {
        showMessageUntilSpace("You are at a river crossing.@@The river looks too swift to "
                              "safely@@swim across.");
        if (runMenu(ferryMenu).key != "1") {
            leavePlace(visit);
            return;
        }
        if (takeOffering(runInventoryPages(InventoryMode::offer), visit)) {
            return;
        }
    }
}
