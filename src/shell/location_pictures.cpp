#include "shell/location_pictures.h"

#include "shell/pictures.h"

#include "shell/settings.h"
#include "shell/window.h"
#include "world/game_types.h"

Picture locationPictureTexture;
Sprite locationPictureSprite;

namespace {

struct LocationPictureFiles {
    const char* classic;
    const char* newArt; // the classic picture where the new art has none
};

// Pictures 1 to 25, under "data/images/", in the order of their numbers.
const LocationPictureFiles locationPictures[LocationPicture::last] = {
    {"locations/retreat.png", "locations2/inn.png"},                    // hovel
    {"locations/rathskeller.png", "locations2/rathskeller.png"},        // rathskeller
    {"locations/oDamon.png", "locations2/shop.png"},                    // generalStore
    {"locations/evilGuild.png", "locations2/guild.png"},                // evilGuild
    {"locations/goodGuild.png", "locations2/guild.png"},                // goodGuild
    {"locations/stairwayUp.png", "locations/stairwayUp.png"},           // stairwayUp
    {"locations/stairwayDown.png", "locations/stairwayDown.png"},       // stairwayDown
    {"locations/citySmithyNight.png", "locations/citySmithyNight.png"}, // smithyAtNight
    {"locations/imgCitySmithy.png", "locations2/smithy.png"},           // smithy
    {"locations/imgCityTavern.png", "locations2/tavern.png"},           // tavern
    {"locations/imgCityInn.png", "locations2/inn.png"},                 // inn
    {"locations/imgCityShop.png", "locations2/shop.png"},               // clothingShop
    {"locations/imgCityBank.png", "locations2/bank.png"},               // bank
    {"locations/imgCityGuild.png", "locations2/guild.png"},             // cityGuild
    {"locations/imgCityHealer.png", "locations2/healer1.png"},          // healerIn
    {"locations/trolls.png", "locations2/trolls.png"},                  // trollKingsHall
    {"locations/goblins.png", "locations2/goblins.png"},                // goblinKingsHall
    {"locations/chapel.png", "locations/chapel.png"},                   // chapel
    {"locations/fountain.png", "locations/fountain.png"},               // fountain
    {"locations/oracle.png", "locations/oracle.png"},                   // oracle
    {"locations/imgCityHealer.png", "locations2/healer2.png"},          // healerOut
    {"locations/lift.png", "locations/lift.png"},                       // lift
    {"locations/ferry.png", "locations2/river.png"},                    // ferry
    {"locations/undead.png", "locations2/undead.png"},                  // crypt
    {"locations/arena.png", "locations/arena.png"},                     // arena
};

} // namespace

std::string locationPictureFile(std::int32_t pictureNumber) {
    if (pictureNumber < 1 || pictureNumber > LocationPicture::last) {
        return "";
    }
    const LocationPictureFiles& files = locationPictures[pictureNumber - 1];
    return displayMode == DisplayMode::classicArt ? files.classic : files.newArt;
}

void loadLocationPicture(std::int32_t pictureNumber) {
    const std::string file = locationPictureFile(pictureNumber);
    if (!file.empty()) {
        // Loaded afresh on every entry; a failed load keeps the last picture.
        locationPictureTexture.loadFromFile("data/images/" + file);
    }
    bindPicture(locationPictureSprite, locationPictureTexture);
    locationPictureSprite.setScale(2.0f, 2.0f);
    locationPictureSprite.setPosition(static_cast<float>((windowWidth - 640) / 2),
                                      static_cast<float>(pictureTop));
}
