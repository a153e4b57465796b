// The full-screen automap: the quarter of the map that holds the player,
// drawn from the window's top-left corner, with a legend of place tiles.
#include "world/automap_screens.h"

#include <string>

#include "shell/input.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/mini_map.h"
#include "world/player_record.h"

namespace {

// This is the side of the quarter that is shown, and quarterOrigin turns each player coordinate
// into 0 or 32.
constexpr std::int32_t quarterCells = 32;
// This is the pixel column of the legend tiles; each legendTiles entry gives its pixel row.
constexpr std::int32_t legendX = 528;

struct LegendTile {
    std::int32_t y;
    std::int32_t tile;
};

// clang-format off
constexpr LegendTile legendTiles[] = {
    {.y = 50,  .tile = MapTile::smithy},
    {.y = 86,  .tile = MapTile::shop},
    {.y = 122, .tile = MapTile::bankOrGuild},
    {.y = 158, .tile = MapTile::lodging},
    {.y = 196, .tile = MapTile::foodAndDrink},
    {.y = 228, .tile = MapTile::bankOrGuild},
    {.y = 260, .tile = MapTile::crossingCryptOrHealer},
};
// clang-format on

struct LegendLabel {
    std::int32_t column;
    std::int32_t row;
    const char* text;
};

// clang-format off
constexpr LegendLabel cityLabels[] = {
    {.column = 33, .row = 0,  .text = "The City"}, {.column = 35, .row = 2,  .text = "Smithy"},
    {.column = 35, .row = 4,  .text = "Shop"},     {.column = 35, .row = 6,  .text = "Bank"},
    {.column = 35, .row = 8,  .text = "Inn"},      {.column = 35, .row = 10, .text = "Tavern"},
    {.column = 35, .row = 12, .text = "Guild"},    {.column = 35, .row = 14, .text = "Healer"},
};
// clang-format on

// clang-format off
constexpr LegendLabel dungeonLabels[] = {
    {.column = 33, .row = 0,  .text = "Dungeon"}, {.column = 35, .row = 2,  .text = "Smithy"},
    {.column = 35, .row = 3,  .text = "D & P"},   {.column = 35, .row = 5,  .text = "Vault"},
    {.column = 35, .row = 7,  .text = "Retreat"}, {.column = 35, .row = 9,  .text = "Other"},
    {.column = 35, .row = 11, .text = "Guild"},
};
// clang-format on

std::int32_t quarterOrigin(std::int32_t coordinate) {
    // For example, x 40 gives origin 32, which puts the player at cell 8 of the quarter; x 31
    // gives 0.
    return coordinate < quarterCells ? 0 : quarterCells;
}

// Labels are placed by text column and row, not by pixel.
template <std::size_t N> void drawLabels(const LegendLabel (&labels)[N]) {
    for (const LegendLabel& label : labels) {
        drawUpperText(label.column, label.row, label.text);
    }
}

bool leavesAutomap(const std::string& key) {
    return key == "SPACE" || key == "RETURN" || key == "M" || key == "ESC";
}

} // namespace

void drawAutomap() {
    const std::int32_t originX = quarterOrigin(player.x);
    const std::int32_t originY = quarterOrigin(player.y);
    drawSeenCells(originX, originY, quarterCells, 0, 0);
    const std::int32_t arrow = playerArrowTile(player.facing);
    if (arrow != MapTile::none) {
        // The arrow is placed mapTileSize pixels per cell from the origin, so x 40 with origin 32
        // is drawn at 8 * mapTileSize. A facing that has no arrow tile draws nothing.
        drawMapTile(mapTileSize * (player.x - originX), mapTileSize * (player.y - originY), arrow);
    }
    // Legend tiles sit at fixed pixel rows beside the text labels, which runAutomapScreen draws
    // before this call.
    for (const LegendTile& legend : legendTiles) {
        drawMapTile(legendX, legend.y, legend.tile);
    }
}

void runAutomapScreen() {
    // automapBusy stays set for the screen's whole time and is cleared on leaving. screenMode goes
    // back to maze whatever it was on entry.
    player.screenMode = ScreenMode::fullScreen;
    player.automapBusy = true;
    for (;;) {
        // Labels and map are drawn afresh on every frame until a leaving key arrives.
        beginFrame();
        // Any scenario other than the City gets the Dungeon labels.
        if (player.scenario == Scenario::city) {
            drawLabels(cityLabels);
        } else {
            drawLabels(dungeonLabels);
        }
        drawAutomap();
        presentFrame();
        // Closing the window ("QUIT") does not leave this screen.
        if (leavesAutomap(readKeyName())) {
            break;
        }
    }
    player.automapBusy = false;
    player.screenMode = ScreenMode::maze;
}
