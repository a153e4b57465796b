// The fountains: a drink refreshes by Dungeon level.
#include "guilds/fountain_visit.h"

#include <cstdint>
#include <string>

#include "guilds/quest_site_rules.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/random.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

// Maps 1 and 2 have their own fountain cell sets; any other map number gets an empty
// BuildingCells, so enterPlace receives no cells there.
BuildingCells fountainCells(std::int32_t mapNumber) {
    if (mapNumber == 1) {
        return firstLevelFountainCells;
    }
    if (mapNumber == 2) {
        return secondLevelFountainCells;
    }
    return {};
}

// The message is chosen from the roll before applyFountainDrink changes the player. A map whose
// roll top is zero or less always gets message 1. Returning true keeps the fountain menu up.
bool drink() {
    const std::int32_t top = fountainMessageRollTop(player.mapNumber);
    const std::int32_t roll = top > 0 ? randomBetween(1, top) : 1;
    const std::string message = fountainDrinkMessage(player.mapNumber, roll);
    applyFountainDrink(player);
    showUntilSpace(beginLocationFrame, 3, message);
    return true;
}

const PlaceMenu fountainMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "You're facing a crystal clear fountain."},
     {.key = "1", .column = 6, .row = 3, .text = "Do you (1) Take a drink or", .action = drink},
     {.key = "0", .column = 13, .row = 4, .text = "(0) Leave?"},
     {.key = "down"}},
    nullptr};

} // namespace

// The PlaceVisit from enterPlace is handed back to leavePlace once the menu returns.
void runFountain() {
    const PlaceVisit visit = enterPlace(LocationPicture::fountain, fountainCells(player.mapNumber));
    runMenu(fountainMenu);
    leavePlace(visit);
}
