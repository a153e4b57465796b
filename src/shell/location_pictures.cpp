/*
 * Picks and loads the picture shown on the location screen. A picture number selects a row of the
 * file table by its position, and the display mode picks that row's classic or new-art file. The
 * one shared texture and sprite take the picture, and beginLocationFrame draws that sprite on each
 * frame. Several rows share a file.
 */
#include "shell/location_pictures.h"

#include "shell/pictures.h"

#include "shell/settings.h"
#include "shell/window.h"
#include "world/game_types.h"

// One texture and one sprite serve every location, and each load replaces what the previous visit
// showed.
Picture locationPictureTexture;
Sprite locationPictureSprite;

// Pictures 1 to 25, in the order of their numbers.
const LocationPictureFiles locationPictureFiles[LocationPicture::last] = {
    {.picture = LocationPicture::hovel,
     .classic = "locations/retreat.png",
     .newArt = "locations2/inn.png"},
    {.picture = LocationPicture::rathskeller,
     .classic = "locations/rathskeller.png",
     .newArt = "locations2/rathskeller.png"},
    {.picture = LocationPicture::generalStore,
     .classic = "locations/oDamon.png",
     .newArt = "locations2/shop.png"},
    {.picture = LocationPicture::evilGuild,
     .classic = "locations/evilGuild.png",
     .newArt = "locations2/guild.png"},
    {.picture = LocationPicture::goodGuild,
     .classic = "locations/goodGuild.png",
     .newArt = "locations2/guild.png"},
    {.picture = LocationPicture::stairwayUp,
     .classic = "locations/stairwayUp.png",
     .newArt = "locations/stairwayUp.png"},
    {.picture = LocationPicture::stairwayDown,
     .classic = "locations/stairwayDown.png",
     .newArt = "locations/stairwayDown.png"},
    {.picture = LocationPicture::smithyAtNight,
     .classic = "locations/citySmithyNight.png",
     .newArt = "locations/citySmithyNight.png"},
    {.picture = LocationPicture::smithy,
     .classic = "locations/imgCitySmithy.png",
     .newArt = "locations2/smithy.png"},
    {.picture = LocationPicture::tavern,
     .classic = "locations/imgCityTavern.png",
     .newArt = "locations2/tavern.png"},
    {.picture = LocationPicture::inn,
     .classic = "locations/imgCityInn.png",
     .newArt = "locations2/inn.png"},
    {.picture = LocationPicture::clothingShop,
     .classic = "locations/imgCityShop.png",
     .newArt = "locations2/shop.png"},
    {.picture = LocationPicture::bank,
     .classic = "locations/imgCityBank.png",
     .newArt = "locations2/bank.png"},
    {.picture = LocationPicture::cityGuild,
     .classic = "locations/imgCityGuild.png",
     .newArt = "locations2/guild.png"},
    {.picture = LocationPicture::healerIn,
     .classic = "locations/imgCityHealer.png",
     .newArt = "locations2/healer1.png"},
    {.picture = LocationPicture::trollKingsHall,
     .classic = "locations/trolls.png",
     .newArt = "locations2/trolls.png"},
    {.picture = LocationPicture::goblinKingsHall,
     .classic = "locations/goblins.png",
     .newArt = "locations2/goblins.png"},
    {.picture = LocationPicture::chapel,
     .classic = "locations/chapel.png",
     .newArt = "locations/chapel.png"},
    {.picture = LocationPicture::fountain,
     .classic = "locations/fountain.png",
     .newArt = "locations/fountain.png"},
    {.picture = LocationPicture::oracle,
     .classic = "locations/oracle.png",
     .newArt = "locations/oracle.png"},
    {.picture = LocationPicture::healerOut,
     .classic = "locations/imgCityHealer.png",
     .newArt = "locations2/healer2.png"},
    {.picture = LocationPicture::lift,
     .classic = "locations/lift.png",
     .newArt = "locations/lift.png"},
    {.picture = LocationPicture::ferry,
     .classic = "locations/ferry.png",
     .newArt = "locations2/river.png"},
    {.picture = LocationPicture::crypt,
     .classic = "locations/undead.png",
     .newArt = "locations2/undead.png"},
    {.picture = LocationPicture::arena,
     .classic = "locations/arena.png",
     .newArt = "locations/arena.png"},
};

std::string locationPictureFile(std::int32_t pictureNumber) {
    // Only 1 to 25 name a row. The table is indexed by position and its picture field is never
    // read, so the rows must stay in number order.
    if (pictureNumber < 1 || pictureNumber > LocationPicture::last) {
        return "";
    }
    const LocationPictureFiles& files = locationPictureFiles[pictureNumber - 1];
    // Any display mode other than classicArt takes the new-art file.
    return displayMode == DisplayMode::classicArt ? files.classic : files.newArt;
}

void loadLocationPicture(std::int32_t pictureNumber) {
    const std::string file = locationPictureFile(pictureNumber);
    // An empty name, which an out-of-range number gives, skips the load and leaves the texture as
    // it was.
    if (!file.empty()) {
        // Loaded afresh on every entry; a failed load keeps the last picture.
        locationPictureTexture.loadFromFile(locationPictureFolder + file);
    }
    // The sprite is bound again on every call, whether or not the load succeeded, so it shows
    // whatever the texture now holds.
    bindPicture(locationPictureSprite, locationPictureTexture);
    // Doubles the picture in each direction. The x position centres a 640-pixel span in the
    // window, so a window 800 wide would put it at 80. The width difference is halved as an
    // integer before it becomes a float.
    locationPictureSprite.setScale(2.0f, 2.0f);
    locationPictureSprite.setPosition(static_cast<float>((windowWidth - 640) / 2),
                                      static_cast<float>(pictureTop));
}
