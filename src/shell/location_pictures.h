// The one location picture and the table of the 25 location pictures' files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture.h"

extern Picture locationPictureTexture;
extern Sprite locationPictureSprite;

// The file of location picture 1 to 25 for the display style in use, under
// "data/images/"; "" for any other number.
std::string locationPictureFile(std::int32_t pictureNumber);
// Loads that picture into the one location texture (a number outside 1 to
// 25, or a file that cannot be read, keeps the previous picture) and places
// its sprite, scaled 2 x 2, above the location screen's text.
void loadLocationPicture(std::int32_t pictureNumber);
