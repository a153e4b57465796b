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

// Pictures 1 to 25, under "data/images/".
const LocationPictureFiles locationPictures[25] = {
    {"locations/retreat.png", "locations2/inn.png"},                    // 1 the hovel
    {"locations/rathskeller.png", "locations2/rathskeller.png"},        // 2
    {"locations/oDamon.png", "locations2/shop.png"},                    // 3 the general store
    {"locations/evilGuild.png", "locations2/guild.png"},                // 4
    {"locations/goodGuild.png", "locations2/guild.png"},                // 5
    {"locations/stairwayUp.png", "locations/stairwayUp.png"},           // 6
    {"locations/stairwayDown.png", "locations/stairwayDown.png"},       // 7
    {"locations/citySmithyNight.png", "locations/citySmithyNight.png"}, // 8
    {"locations/imgCitySmithy.png", "locations2/smithy.png"},           // 9
    {"locations/imgCityTavern.png", "locations2/tavern.png"},           // 10
    {"locations/imgCityInn.png", "locations2/inn.png"},                 // 11
    {"locations/imgCityShop.png", "locations2/shop.png"},               // 12
    {"locations/imgCityBank.png", "locations2/bank.png"},               // 13
    {"locations/imgCityGuild.png", "locations2/guild.png"},             // 14
    {"locations/imgCityHealer.png", "locations2/healer1.png"},          // 15
    {"locations/trolls.png", "locations2/trolls.png"},                  // 16
    {"locations/goblins.png", "locations2/goblins.png"},                // 17
    {"locations/chapel.png", "locations/chapel.png"},                   // 18
    {"locations/fountain.png", "locations/fountain.png"},               // 19
    {"locations/oracle.png", "locations/oracle.png"},                   // 20
    {"locations/imgCityHealer.png", "locations2/healer2.png"},          // 21
    {"locations/lift.png", "locations/lift.png"},                       // 22
    {"locations/ferry.png", "locations2/river.png"},                    // 23
    {"locations/undead.png", "locations2/undead.png"},                  // 24
    {"locations/arena.png", "locations/arena.png"},                     // 25
};

} // namespace

std::string locationPictureFile(std::int32_t pictureNumber) {
    if (pictureNumber < 1 || pictureNumber > 25) {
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
