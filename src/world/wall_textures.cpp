// The texture sets of the zones, the wall-texture and background lists, and
// the pictures they name.
#include <GL/glu.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>

#include "shell/settings.h"
#include "shell/value_reading.h"
#include "world/game_types.h"
#include "world/maze_renderer.h"
#include "world/player_record.h"
#include "world/texture_filtering.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
// These fallbacks are defined only when the GL headers lack the tokens, so the anisotropy and
// level-of-detail calls below still compile.
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
#ifndef GL_TEXTURE_LOD_BIAS
#define GL_TEXTURE_LOD_BIAS 0x8501
#endif

// Rows are looked up by a zone's textureSet, and only through textureSetRecord, which bounds the
// index; wallTextureForCode reads the seeThrough, door and wall fields of the chosen row.
const TextureSetRecord zoneTable[zoneTableSize] = {
    {9, 10, 11, 3, 61},   {4, 5, 6, 8, 60},    {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},
    {12, 13, 14, 18, 0},  {4, 5, 6, 7, 0},     {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},
    {4, 5, 6, 7, 0},      {4, 5, 6, 7, 0},     {4, 5, 6, 7, 0},      {16, 17, 2, 18, 0},
    {12, 13, 2, 15, 64},  {12, 13, 2, 19, 63}, {4, 5, 6, 7, 0},      {20, 20, 20, 7, 0},
    {21, 22, 23, 24, 0},  {25, 26, 26, 7, 0},  {25, 26, 26, 34, 40}, {35, 35, 35, 3, 0},
    {21, 22, 23, 42, 36}, {43, 44, 0, 45, 62}, {46, 47, 0, 45, 62},  {48, 48, 49, 50, 0},
    {51, 51, 51, 52, 0},  {55, 56, 57, 42, 0}, {58, 59, 58, 8, 0},   {65, 66, 67, 61, 52},
};

// One entry per row of zoneTable, in the same order; noPicture marks a zone that has no
// background.
const std::int32_t zoneBackgroundPictures[zoneTableSize] = {
    15,        10, 8,         noPicture, 48, 46,        noPicture, noPicture, noPicture, noPicture,
    noPicture, 12, noPicture, noPicture, 15, noPicture, 16,        noPicture, 17,        noPicture,
    noPicture, 44, 44,        45,        8,  15,        12,        16,
};

std::string wallTextureNames[wallTextureCount];
// Zero marks a slot with no GL texture yet, which is how createWallTextures knows which names to
// delete before making new ones.
std::uint32_t wallTextures[wallTextureCount] = {};
std::string backgroundNames[backgroundCount];
sf::Texture backgroundTextures[backgroundCount];

// Every list and picture path built in this file starts from this folder, e.g. "data/" +
// "map/textures.txt".
std::string mazeDataFolder = "data/";

namespace {

const TextureSetRecord emptyTextureSet{0, 0, 0, 0, 0};

// The classic art mode picks the original lists and image folders; every other display mode picks
// the updated or alternate ones.
bool classicPictures() {
    return displayMode == DisplayMode::classicArt;
}

// Opens a list; a list that is missing gets its one error line, a list that
// ends early another, and the names it did not give stay empty.
void readListFile(const std::string& path, std::string* names, int count) {
    // Clearing first means a missing or short list leaves blanks rather than names from an earlier
    // load, e.g. after a switch of display mode.
    for (int i = 0; i < count; ++i) {
        names[i].clear();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "Error: " << path << " could not be loaded" << std::endl;
        return;
    }
    // readPictureList returns how many names it stored, so any count below the asked one means the
    // file ran out of lines.
    if (readPictureList(in, names, count) < count) {
        std::cerr << "Error: " << path << " ends early" << std::endl;
    }
}

// A picture that cannot be read still gets a plain grey texture, so the
// surfaces that use it stay solid instead of showing what lies behind.
void fillPlaceholderTexture() {
    // A single opaque texel built as mipmaps, so the texture stays complete under the mipmapped
    // minifying filter set later.
    const unsigned char grey[4] = {128, 128, 128, 255};
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, grey);
}

float anisotropyLimit() {
    // Needs a current GL context; the extension is found by a substring search, and 0 is returned
    // when the string is absent or does not list it, which createWallTextures takes as no
    // anisotropy.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr ||
        std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") == nullptr) {
        return 0.0f;
    }
    GLfloat limit = 0.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limit);
    return limit;
}

} // namespace

// Stops at whichever comes first, count names or the end of the stream; each line goes through
// labelledText. With three lines and a count of 5 it returns 3 and leaves names[3] and names[4] as
// they were.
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
    // The display mode must be set before this call, since it picks which list file is read.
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

// Needs a current GL context; the names must already be loaded through loadWallTextureNames, or
// every slot gets the grey placeholder.
void createWallTextures() {
    // Every game start makes a fresh set; the previous game's set goes.
    for (std::uint32_t& texture : wallTextures) {
        if (texture != 0) {
            const GLuint name = texture;
            glDeleteTextures(1, &name);
            texture = 0;
        }
    }
    GLuint names[wallTextureCount] = {};
    // All names are made in one call, so each slot gets a fresh name even when its picture later
    // fails to load.
    glGenTextures(wallTextureCount, names);
    const std::string folder = mazeDataFolder + (classicPictures() ? "images/textures_original/"
                                                                   : "images/textures_alternate/");
    // A software renderer gets no anisotropy and instead a level-of-detail bias.
    const bool software =
        isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Clamped to both the driver's limit and the hardwareAnisotropy setting: a limit of 16 and a
    // setting of 8 give 8; a missing extension gives 0, so no anisotropy parameter is set.
    const float anisotropy = software ? 0.0f : std::min(anisotropyLimit(), hardwareAnisotropy);
    sf::Image picture;
    for (int i = 0; i < wallTextureCount; ++i) {
        wallTextures[i] = names[i];
        glBindTexture(GL_TEXTURE_2D, names[i]);
        const bool read = !wallTextureNames[i].empty() &&
                          picture.loadFromFile(folder + wallTextureNames[i] + ".png");
        // A picture that loads with a zero width or height is treated as unreadable and gets the
        // placeholder.
        if (read && picture.getSize().x > 0 && picture.getSize().y > 0) {
            gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, static_cast<GLint>(picture.getSize().x),
                              static_cast<GLint>(picture.getSize().y), GL_RGBA, GL_UNSIGNED_BYTE,
                              picture.getPixelsPtr());
        } else {
            fillPlaceholderTexture();
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        if (anisotropy > 0.0f) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        }
        if (software) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, softwareLodBias);
        }
    }
    // Unbinding keeps later texture calls from changing the last wall texture.
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Any set outside 0 to zoneTableSize - 1, such as -1 or zoneTableSize itself, gets the empty
// record instead of reading past the table.
const TextureSetRecord& textureSetRecord(std::int32_t set) {
    if (set < 0 || set >= zoneTableSize) {
        return emptyTextureSet;
    }
    return zoneTable[set];
}

// Codes 1 to 14 go through the player's current texture set; any other code is used as the texture
// number itself, e.g. 30 gives 30 and 5 gives the set's wall.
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
