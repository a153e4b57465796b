// A visit to one of the City's weapon and armour smiths: the welcome, the
// wares of the day, the bargaining over one of them, and the smithy song.
#include "trade/smithy_visit.h"

#include <vector>

#include "items/object_buffer.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/song_files.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "trade/haggle_screens.h"
#include "trade/haggling.h"
#include "trade/smith_tables.h"
#include "trade/smithy_rules.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t nightPhase = 1;

// One visit's values; runSmithy sets them afresh on every entry.
std::int32_t smith = 0;
std::int32_t scroll = 0;
std::int32_t pickedWare = 0;
HaggleState haggle{};
PlaceVisit visit;
bool welcomeShown = false;
bool songStarted = false;

// The song starts once the first welcome frame has been shown, and plays
// on through every later screen of the visit.
void beginSmithyFrame() {
    if (welcomeShown && !songStarted) {
        startPlaceSong(visit, placeSong(Song::armor));
        songStarted = true;
    }
    beginSmithySongFrame();
}

void drawWelcome() {
    drawText(13, 0, "Welcome Stranger!");
    drawText(7, 3, "Do you wish to see our wares?");
    drawYesNoLine(TextArea::lower, centredColumn, 5);
    showCoinsInCopper();
    welcomeShown = true;
}

const PriceList wareList = {beginSmithyFrame,
                            "What would you like? (  to leave)",
                            "                      0          ",
                            "  ) ",
                            "coppers",
                            smithPriceColumn,
                            showCoinsInCopper};

void showPurchase() {
    showUntilAnyKey(beginSmithyFrame, 1, "An excellent choice!");
}

void showShortPurse() {
    showUntilAnyKey(beginSmithyFrame, 1,
                    "THAT OFFENDS ME DEEPLY!@Why don't you get serious and only@"
                    "agree to something that you can afford!");
}

const SellerRecord smithSeller = {PriceCoin::copper,
                                  beginSmithyFrame,
                                  " coppers. Agreed?",
                                  " coppers!",
                                  " ) No sale",
                                  " ) Leave",
                                  "What is your offer? (in coppers)",
                                  9,
                                  true,
                                  "Agreed!",
                                  showPurchase,
                                  showShortPurse,
                                  showCoinsInCopper};

// A weapon lies on the player's square when added; a bought one is carried.
void carry(std::int32_t row) {
    if (row >= 0 && row < objectBufferSize) {
        objectBuffer[row].location = ObjectLocation::carried;
    }
}

void addPickedWare() {
    const SmithSaleObjects sale = smithSaleObjects(pickedWare);
    for (std::int32_t row : sale.rows) {
        carry(sale.weapon ? addWeaponOnFloor(row) : addArmourCarried(row));
    }
}

// The list and its bargains until the player leaves or is thrown out.
void browseWares() {
    const std::vector<std::int32_t> wares = smithWaresOfDay(smith);
    std::vector<PriceRow> rows;
    for (std::int32_t ware : wares) {
        rows.push_back({smithWareListName(ware), smithPriceOf(smith, ware).listPrice});
    }
    for (;;) {
        const std::int32_t pick = runPriceList(wareList, rows, scroll);
        if (pick < 0 || pick >= static_cast<std::int32_t>(wares.size())) {
            return;
        }
        pickedWare = wares[pick];
        const SmithPrice price = smithPriceOf(smith, pickedWare);
        priceItem(haggle, price.listPrice, price.floorPrice);
        const std::int32_t objects =
            static_cast<std::int32_t>(smithSaleObjects(pickedWare).rows.size());
        const HaggleEnd end = haggleOverItem(smithSeller, haggle, smithWareTable[pickedWare].name,
                                             player.smithStanding[smith], objects, addPickedWare);
        if (end != HaggleEnd::backToList) {
            return;
        }
    }
}

} // namespace

void runSmithy() {
    smith = findSmithIndex(player.placeId);
    if (smith < 0) {
        // A cell that names no smith has no shop behind it.
        leavePlace(enterPlace(keepPicture));
        return;
    }
    visit = enterPlace(player.daylightPhase == nightPhase ? LocationPicture::smithyAtNight
                                                          : LocationPicture::smithy);
    scroll = 0;
    pickedWare = 0;
    haggle = HaggleState{};
    welcomeShown = false;
    songStarted = false;
    const ShopRecord& record = smithTable[smith];
    if (!smithIsOpenAt(smith, player.hour)) {
        showClosedDoor(beginSmithySongFrame, record.openingHour, record.closingHour, {"up"});
    } else if (waitForAnswer(beginSmithyFrame, drawWelcome, {"Y", "N", "down"}) == "Y") {
        browseWares();
    }
    leavePlace(visit);
}
