/*
 * Maps each picture number to its image file through one fixed table. The table is indexed by the
 * picture number itself, and pictureFile is the only lookup. The loaders in pictures.cpp pass it
 * the enum values and get back paths relative to the game folder.
 */
#include "shell/picture_files.h"

const PictureFile pictureFiles[GamePicture::count] = {
    {.picture = GamePicture::plainFont, .file = "data/images/qvfont.png"},
    {.picture = GamePicture::smoothFont, .file = "data/images/qvfontSmooth.png"},
    {.picture = GamePicture::songFont, .file = "data/images/songFont.png"},
    {.picture = GamePicture::logo, .file = "data/images/logo640x240.png"},
    {.picture = GamePicture::mapTiles, .file = "data/images/maptiles.png"},
    {.picture = GamePicture::compassNorth, .file = "data/images/compass_n.png"},
    {.picture = GamePicture::compassSouth, .file = "data/images/compass_s.png"},
    {.picture = GamePicture::compassWest, .file = "data/images/compass_w.png"},
    {.picture = GamePicture::compassEast, .file = "data/images/compass_e.png"},
    {.picture = GamePicture::cityBanner, .file = "data/images/cityBanner.png"},
    {.picture = GamePicture::statusLineBanner, .file = "data/images/cityBannerStatusLine.png"},
    {.picture = GamePicture::encounterSheet, .file = "data/images/encounters/encounters.png"},
    {.picture = GamePicture::dungeonDigit0, .file = "data/images/0.png"},
    {.picture = GamePicture::dungeonDigit1, .file = "data/images/1.png"},
    {.picture = GamePicture::dungeonDigit2, .file = "data/images/2.png"},
    {.picture = GamePicture::dungeonDigit3, .file = "data/images/3.png"},
    {.picture = GamePicture::dungeonDigit4, .file = "data/images/4.png"},
    {.picture = GamePicture::dungeonDigit5, .file = "data/images/5.png"},
    {.picture = GamePicture::dungeonDigit6, .file = "data/images/6.png"},
    {.picture = GamePicture::dungeonDigit7, .file = "data/images/7.png"},
    {.picture = GamePicture::dungeonDigit8, .file = "data/images/8.png"},
    {.picture = GamePicture::dungeonDigit9, .file = "data/images/9.png"},
    {.picture = GamePicture::cityDigit0, .file = "data/images/c0.png"},
    {.picture = GamePicture::cityDigit1, .file = "data/images/c1.png"},
    {.picture = GamePicture::cityDigit2, .file = "data/images/c2.png"},
    {.picture = GamePicture::cityDigit3, .file = "data/images/c3.png"},
    {.picture = GamePicture::cityDigit4, .file = "data/images/c4.png"},
    {.picture = GamePicture::cityDigit5, .file = "data/images/c5.png"},
    {.picture = GamePicture::cityDigit6, .file = "data/images/c6.png"},
    {.picture = GamePicture::cityDigit7, .file = "data/images/c7.png"},
    {.picture = GamePicture::cityDigit8, .file = "data/images/c8.png"},
    {.picture = GamePicture::cityDigit9, .file = "data/images/c9.png"},
    {.picture = GamePicture::dungeonGate, .file = "data/images/locations2/gate3.png"},
    {.picture = GamePicture::cityGate, .file = "data/images/cityGate.png"},
};

std::string pictureFile(std::int32_t picture) {
    // Guards the index: -1, or GamePicture::count itself, falls outside the table and yields "".
    if (picture < 0 || picture >= GamePicture::count) {
        return "";
    }
    // The stored C string is copied into the returned std::string.
    return pictureFiles[picture].file;
}
