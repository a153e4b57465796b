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

constexpr std::int32_t quarterCells = 32;
constexpr std::int32_t legendX = 528;

struct LegendTile {
    std::int32_t y;
    std::int32_t tile;
};

constexpr LegendTile legendTiles[] = {
    {50, MapTile::smithy},
    {86, MapTile::shop},
    {122, MapTile::bankOrGuild},
    {158, MapTile::lodging},
    {196, MapTile::foodAndDrink},
    {228, MapTile::bankOrGuild},
    {260, MapTile::crossingCryptOrHealer},
};

struct LegendLabel {
    std::int32_t column;
    std::int32_t row;
    const char* text;
};

constexpr LegendLabel cityLabels[] = {
    {33, 0, "The City"}, {35, 2, "Smithy"},  {35, 4, "Shop"},   {35, 6, "Bank"},
    {35, 8, "Inn"},      {35, 10, "Tavern"}, {35, 12, "Guild"}, {35, 14, "Healer"},
};

constexpr LegendLabel dungeonLabels[] = {
    {33, 0, "Dungeon"}, {35, 2, "Smithy"}, {35, 3, "D & P"},  {35, 5, "Vault"},
    {35, 7, "Retreat"}, {35, 9, "Other"},  {35, 11, "Guild"},
};

std::int32_t quarterOrigin(std::int32_t coordinate) {
    return coordinate < quarterCells ? 0 : quarterCells;
}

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
        drawMapTile(mapTileSize * (player.x - originX), mapTileSize * (player.y - originY), arrow);
    }
    for (const LegendTile& legend : legendTiles) {
        drawMapTile(legendX, legend.y, legend.tile);
    }
}

void runAutomapScreen() {
    player.screenMode = ScreenMode::fullScreen;
    player.automapBusy = true;
    for (;;) {
        beginFrame();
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
