// The one location picture and the table of the 25 location pictures' files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture.h"

// The location pictures by what they show: the number each visit passes to
// enterPlace, and the row of locationPictureFiles.
namespace LocationPicture {
enum : std::int32_t {
    hovel = 1,
    rathskeller = 2,
    generalStore = 3,
    evilGuild = 4,
    goodGuild = 5,
    stairwayUp = 6,
    stairwayDown = 7,
    smithyAtNight = 8,
    smithy = 9,
    tavern = 10,
    inn = 11,
    clothingShop = 12,
    bank = 13,
    cityGuild = 14,
    healerIn = 15,
    trollKingsHall = 16,
    goblinKingsHall = 17,
    chapel = 18,
    fountain = 19,
    oracle = 20,
    healerOut = 21,
    lift = 22,
    ferry = 23,
    crypt = 24,
    arena = 25,
    last = arena
};
}

struct LocationPictureFiles {
    std::int32_t picture;
    const char* classic;
    const char* newArt; // the classic picture where the new art has none
};

// The folder the location pictures' files are named under.
constexpr const char* locationPictureFolder = "data/images/";

// Row n - 1 for picture n, under locationPictureFolder.
extern const LocationPictureFiles locationPictureFiles[LocationPicture::last];

extern Picture locationPictureTexture;
extern Sprite locationPictureSprite;

// The file of location picture 1 to 25 for the display style in use, under
// "data/images/"; "" for any other number.
std::string locationPictureFile(std::int32_t pictureNumber);
// Loads that picture into the one location texture (a number outside 1 to
// 25, or a file that cannot be read, keeps the previous picture) and places
// its sprite, scaled 2 x 2, above the location screen's text.
void loadLocationPicture(std::int32_t pictureNumber);
