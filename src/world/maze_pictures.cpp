// The wall-texture and background lists, and the pictures they name.
#include "world/maze_pictures.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/maze_view_backend.h"
#include "platform/picture_loading.h"
#include "shell/file_reading.h"
#include "shell/settings.h"
#include "shell/value_reading.h"
#include "world/game_types.h"

std::string wallTextureNames[wallTextureCount];
std::uint32_t wallTextures[wallTextureCount] = {};
std::string backgroundNames[backgroundCount];
Picture backgroundTextures[backgroundCount];

std::string mazeDataFolder = "data/";

namespace {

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
    std::vector<PictureLoad> files;
    for (int i = 0; i < backgroundCount; ++i) {
        // A line that names nothing loads nothing; the slot keeps its picture.
        if (!backgroundNames[i].empty()) {
            files.push_back(
                {.picture = &backgroundTextures[i],
                 .path = mazeDataFolder + "images/backgrounds/" + backgroundNames[i] + ".png"});
        }
    }
    loadPictureFiles(files.data(), files.size());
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
    // A name that is empty reads nothing: its slot gets the plain texture.
    std::string paths[wallTextureCount];
    for (int i = 0; i < wallTextureCount; ++i) {
        if (!wallTextureNames[i].empty()) {
            paths[i] = folder + wallTextureNames[i] + ".png";
        }
    }
    makeWallTextures(paths, wallTextureCount, wallTextures);
}
