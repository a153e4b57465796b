// The file of every picture the game shows besides the location pictures
// (location_pictures.h) and the maze's walls and skies, which the lists
// under data/map name.
#pragma once

#include <cstdint>
#include <string>

// The pictures, in the order of their rows in pictureFiles; each run of
// digits is in the digits' order.
namespace GamePicture {
enum : std::int32_t {
    // The text console's font sheets and the lyrics' font.
    plainFont,
    smoothFont,
    songFont,
    logo,
    mapTiles,
    // The status header's.
    compassNorth,
    compassSouth,
    compassWest,
    compassEast,
    cityBanner,
    statusLineBanner,
    encounterSheet,
    // Character creation's reels and gates.
    dungeonDigit0,
    dungeonDigit1,
    dungeonDigit2,
    dungeonDigit3,
    dungeonDigit4,
    dungeonDigit5,
    dungeonDigit6,
    dungeonDigit7,
    dungeonDigit8,
    dungeonDigit9,
    cityDigit0,
    cityDigit1,
    cityDigit2,
    cityDigit3,
    cityDigit4,
    cityDigit5,
    cityDigit6,
    cityDigit7,
    cityDigit8,
    cityDigit9,
    dungeonGate,
    cityGate,
    count
};
}

struct PictureFile {
    std::int32_t picture;
    const char* file; // from the game folder
};

extern const PictureFile pictureFiles[GamePicture::count];

// The picture's file; "" for a number outside the table.
std::string pictureFile(std::int32_t picture);
