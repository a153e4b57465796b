#include "world/maze_view_rules.h"

#include "shell/settings.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/player_record.h"

const TextureSetRecord zoneTable[zoneTableSize] = {
    {9, 10, 11, 3, 61},   {4, 5, 6, 8, 60},    {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},
    {12, 13, 14, 18, 0},  {4, 5, 6, 7, 0},     {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},
    {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},     {4, 5, 6, 7, 0},      {16, 17, 2, 18, 0},
    {12, 13, 2, 15, 64},  {12, 13, 2, 19, 63}, {4, 5, 6, 7, 0},      {20, 20, 20, 7, 0},
    {21, 22, 23, 24, 0},  {25, 26, 26, 7, 0},  {25, 26, 26, 34, 40}, {35, 35, 35, 3, 0},
    {21, 22, 23, 42, 36}, {43, 44, 0, 45, 62}, {46, 47, 0, 45, 62},  {48, 48, 49, 50, 0},
    {51, 51, 51, 52, 0},  {55, 56, 57, 42, 0}, {58, 59, 58, 8, 0},   {65, 66, 67, 61, 52},
};

const std::int32_t zoneBackgroundPictures[zoneTableSize] = {
    15,        10, 8,         noPicture, 48, 46,        noPicture, noPicture, noPicture, noPicture,
    noPicture, 12, noPicture, noPicture, 15, noPicture, 16,        noPicture, 17,        noPicture,
    noPicture, 44, 44,        45,        8,  15,        12,        16,
};

namespace {

const TextureSetRecord emptyTextureSet{0, 0, 0, 0, 0};

// The Arena's stands, behind an Arena whose texture set names no picture.
constexpr std::int32_t arenaStandsBackground = 44;

// The City's open sky: four pictures a daylight phase, facing east, south,
// north and west in turn; the night's first, then the day's, then the six
// dusk steps' one after another.
constexpr std::int32_t nightSkyBackground = 0;
constexpr std::int32_t daySkyBackground = 4;
constexpr std::int32_t firstDuskSkyBackground = 18;
constexpr std::int32_t skyBackgroundsPerPhase = 4;

// The daylight phases (the clock's): day, night, then the twilight steps.
constexpr std::int32_t dayPhase = 0;
constexpr std::int32_t nightPhase = 1;
constexpr std::int32_t firstDuskPhase = 2;
constexpr std::int32_t lastDuskPhase = 7;

// The ceilings of the Dungeon levels outside every zone, whatever a cell
// names.
constexpr std::int32_t stoneCeilingTexture = 61; // level 1
constexpr std::int32_t caveCeilingTexture = 36;  // level 2
constexpr std::int32_t frostStoneTexture = 52;   // level 4

// The first sky picture of a daylight phase, noPicture for no phase.
std::int32_t firstSkyBackground(std::int32_t phase) {
    if (phase == dayPhase) {
        return daySkyBackground;
    }
    if (phase == nightPhase) {
        return nightSkyBackground;
    }
    if (phase >= firstDuskPhase && phase <= lastDuskPhase) {
        return firstDuskSkyBackground + skyBackgroundsPerPhase * (phase - firstDuskPhase);
    }
    return noPicture;
}

std::int32_t skyBackground(std::int32_t phase, std::int32_t facing) {
    const std::int32_t first = firstSkyBackground(phase);
    if (first == noPicture) {
        return noPicture;
    }
    switch (facing) {
    case Facing::east:
        return first;
    case Facing::south:
        return first + 1;
    case Facing::north:
        return first + 2;
    case Facing::west:
        return first + 3;
    default:
        return noPicture;
    }
}

std::int32_t openCeilingOfMap(std::int32_t mapNumber) {
    switch (mapNumber) {
    case 1:
        return stoneCeilingTexture;
    case 2:
        return caveCeilingTexture;
    case 4:
        return frostStoneTexture;
    default:
        return 0;
    }
}

// A floor or ceiling of 0 is none, and so is a number past the texture list.
std::int32_t flatTextureOrNone(std::int32_t texture) {
    return texture > 0 && texture < wallTextureCount ? texture : noPicture;
}

} // namespace

const TextureSetRecord& textureSetRecord(std::int32_t set) {
    if (set < 0 || set >= zoneTableSize) {
        return emptyTextureSet;
    }
    return zoneTable[set];
}

std::int32_t wallTextureForCode(std::int32_t code) {
    const TextureSetRecord& set = textureSetRecord(player.textureSet);
    switch (code) {
    case 1:
    case 2:
        return set.seeThrough;
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        return set.door;
    case 5:
    case 6:
    case 13:
    case 14:
        return set.wall;
    default:
        return code;
    }
}

bool isSeeThroughWall(std::int32_t code) {
    return code == 1 || code == 2;
}

std::int32_t shownWallHeight(std::int32_t height) {
    return displayMode == DisplayMode::classicArt ? 1 : height;
}

std::int32_t mazeBackgroundPicture() {
    std::int32_t picture = noPicture;
    if (player.scenario == Scenario::arena) {
        picture = arenaStandsBackground;
    }
    if (player.textureSet >= 0 && player.textureSet < zoneTableSize &&
        zoneBackgroundPictures[player.textureSet] != noPicture) {
        picture = zoneBackgroundPictures[player.textureSet];
    }
    if (player.scenario == Scenario::city && player.zone == noZone) {
        const std::int32_t sky = skyBackground(player.daylightPhase, player.facing);
        if (sky != noPicture) {
            picture = sky;
        }
    }
    return picture;
}

std::int32_t ceilingTextureForCell(std::int32_t cellCeiling) {
    if (player.zone == noZone) {
        // Outside every zone the map alone decides, whatever the cell says.
        return flatTextureOrNone(openCeilingOfMap(player.mapNumber));
    }
    if (cellCeiling != 0) {
        return flatTextureOrNone(cellCeiling);
    }
    return flatTextureOrNone(textureSetRecord(player.textureSet).ceiling);
}

std::int32_t floorTextureForCell(std::int32_t cellFloor) {
    if (cellFloor > 0) {
        return flatTextureOrNone(cellFloor);
    }
    // The classic art's open City shows no floor but a cell's own.
    if (player.scenario == Scenario::city && displayMode == DisplayMode::classicArt &&
        player.zone == noZone) {
        return noPicture;
    }
    return flatTextureOrNone(textureSetRecord(player.textureSet).floor);
}

bool viewCellMapPosition(std::int32_t column, std::int32_t row, std::int32_t& mapX,
                         std::int32_t& mapY) {
    const std::int32_t x = player.x;
    const std::int32_t y = player.y;
    switch (player.facing) {
    case Facing::west:
        mapX = x + row - viewNearestRow;
        mapY = y + viewCentreColumn - column;
        return true;
    case Facing::north:
        mapX = x + column - viewCentreColumn;
        mapY = y + row - viewNearestRow;
        return true;
    case Facing::east:
        mapX = x + viewNearestRow - row;
        mapY = y + column - viewCentreColumn;
        return true;
    case Facing::south:
        mapX = x + viewCentreColumn - column;
        mapY = y + viewNearestRow - row;
        return true;
    default:
        return false;
    }
}

MazeFog mazeViewFog() {
    if (player.scenario == Scenario::dungeon) {
        return displayMode == DisplayMode::newArt || displayMode == DisplayMode::newArtFullView
                   ? MazeFog::on
                   : MazeFog::off;
    }
    if (player.scenario == Scenario::city) {
        return MazeFog::off;
    }
    return MazeFog::unchanged;
}
