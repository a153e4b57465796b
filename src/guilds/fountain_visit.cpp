// The fountains: a drink refreshes by Dungeon level.
#include "guilds/fountain_visit.h"

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/quest_site_rules.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/random.h"
#include "world/enter_place.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t fountainPicture = 19;

std::vector<PlaceCell> fountainCells(std::int32_t mapNumber) {
    std::vector<PlaceCell> cells;
    if (mapNumber == 1) {
        for (std::int32_t y = 52; y <= 54; ++y) {
            for (std::int32_t x = 13; x <= 15; ++x) {
                cells.push_back({x, y});
            }
        }
    } else if (mapNumber == 2) {
        cells = {{24, 16}, {25, 16}, {24, 15}, {25, 15}};
    }
    return cells;
}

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
    {{"", centredColumn, 1, "You're facing a crystal clear fountain.", "", nullptr},
     {"1", 6, 3, "Do you (1) Take a drink or", "", drink},
     {"0", 13, 4, "(0) Leave?", "", nullptr},
     {"down", 0, 0, "", "", nullptr}},
    nullptr};

} // namespace

void runFountain() {
    const PlaceVisit visit = enterPlace(fountainPicture, fountainCells(player.mapNumber));
    runMenu(fountainMenu);
    leavePlace(visit);
}
