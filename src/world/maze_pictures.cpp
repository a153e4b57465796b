// The texture sets of the zones, the wall-texture and background lists, and
// the pictures they name.
#include <iostream>
#include <optional>
#include <sstream>

#include "shell/file_reading.h"
#include "shell/settings.h"
#include "shell/value_reading.h"
#include "world/game_types.h"
#include "world/maze_gl.h"
#include "world/maze_renderer.h"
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

std::string wallTextureNames[wallTextureCount];
std::uint32_t wallTextures[wallTextureCount] = {};
std::string backgroundNames[backgroundCount];
Picture backgroundTextures[backgroundCount];

std::string mazeDataFolder = "data/";

namespace {

const TextureSetRecord emptyTextureSet{0, 0, 0, 0, 0};
// Room for every name with long lines; what lies past it is never read.
constexpr std::size_t maxListFileBytes = std::size_t{1} << 20;

bool classicPictures() {
    return displayMode == DisplayMode::classicArt;
}

// Reads a list; a list that cannot be read (missing, or a FIFO, a folder or
// a device in its place) gets its one error line, a list that ends early
// another, and the names it did not give stay empty.
void readListFile(const std::string& path, std::string* names, int count) {
    for (int i = 0; i < count; ++i) {
        names[i].clear();
    }
    const std::optional<std::string> text = readRegularFile(path, maxListFileBytes);
    if (!text) {
        std::cerr << "Error: " << path << " could not be loaded" << std::endl;
        return;
    }
    std::istringstream in(*text);
    if (readPictureList(in, names, count) < count) {
        std::cerr << "Error: " << path << " ends early" << std::endl;
    }
}

} // namespace

int readPictureList(std::istream& in, std::string* names, int count) {
    int read = 0;
    std::string line;
    while (read < count && readTextLine(in, line)) {
        names[read] = labelledText(line);
        ++read;
    }
    return read;
}

void loadBackgrounds() {
    const std::string list =
        classicPictures() ? "map/backgrounds.txt" : "map/backgroundsUpdated.txt";
    readListFile(mazeDataFolder + list, backgroundNames, backgroundCount);
    for (int i = 0; i < backgroundCount; ++i) {
        // A line that names nothing loads nothing; the slot keeps its picture.
        if (!backgroundNames[i].empty()) {
            backgroundTextures[i].loadFromFile(mazeDataFolder + "images/backgrounds/" +
                                               backgroundNames[i] + ".png");
        }
    }
}

void loadWallTextureNames() {
    const std::string list = classicPictures() ? "map/textures.txt" : "map/texturesUpdated.txt";
    readListFile(mazeDataFolder + list, wallTextureNames, wallTextureCount);
}

void createWallTextures() {
    // Every game start makes a fresh set; the previous game's set goes.
    for (std::uint32_t& texture : wallTextures) {
        freeWallTexture(texture);
        texture = 0;
    }
    const std::string folder = mazeDataFolder + (classicPictures() ? "images/textures_original/"
                                                                   : "images/textures_alternate/");
    Image picture;
    for (int i = 0; i < wallTextureCount; ++i) {
        const bool read = !wallTextureNames[i].empty() &&
                          loadImageFile(folder + wallTextureNames[i] + ".png", picture);
        wallTextures[i] = makeWallTexture(read ? &picture : nullptr);
    }
}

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
