#include "shell/pictures.h"

#include "shell/picture_files.h"
#include "shell/settings.h"
#include "shell/song_font.h"
#include "shell/window.h"
#include "world/player_record.h"

Picture encounterSheetTexture;
Sprite encounterSprite;
Picture compassTextures[4];
Sprite compassSprite;
Picture cityBannerTexture;
Sprite cityBannerSprite;
Picture statusLineBannerTexture;
Sprite statusLineBannerSprite;
Picture dungeonDigitTextures[10];
Picture cityDigitTextures[10];
Sprite bigDigitSprite;
Picture dungeonGateTexture;
Sprite dungeonGateSprite;
Picture cityGateTexture;
Sprite cityGateSprite;

namespace {

constexpr std::int32_t compassSize = 128;
// The encounter sheet as gen_37_encounters.py draws it; the data test
// test_shared_layouts.py holds the two copies equal.
constexpr std::int32_t sheetFrameWidth = 64;
constexpr std::int32_t sheetFrameHeight = 128;
constexpr std::int32_t sheetFramesPerRow = 8;

// A picture that cannot be read is reported by the platform and leaves the picture
// as it was; the game goes on without it.
void loadPicture(Picture& texture, const std::string& path) {
    texture.loadFromFile(path);
}

} // namespace

void bindPicture(Sprite& sprite, const Picture& texture) {
    const PixelRect rect = sprite.getTextureRect();
    sprite.setTexture(texture, rect.width == 0 || rect.height == 0);
}

void loadGameImages() {
    loadSongFont();
    loadDigitAndGateImages();
    loadCompassBannersAndSheet();
}

void loadCompassBannersAndSheet() {
    loadPicture(compassTextures[CompassFace::north], pictureFile(GamePicture::compassNorth));
    loadPicture(compassTextures[CompassFace::south], pictureFile(GamePicture::compassSouth));
    loadPicture(compassTextures[CompassFace::west], pictureFile(GamePicture::compassWest));
    loadPicture(compassTextures[CompassFace::east], pictureFile(GamePicture::compassEast));
    loadPicture(cityBannerTexture, pictureFile(GamePicture::cityBanner));
    bindPicture(cityBannerSprite, cityBannerTexture);
    loadPicture(statusLineBannerTexture, pictureFile(GamePicture::statusLineBanner));
    bindPicture(statusLineBannerSprite, statusLineBannerTexture);
    // Bound frame by frame by the encounter screen.
    loadPicture(encounterSheetTexture, pictureFile(GamePicture::encounterSheet));
}

void loadDigitAndGateImages() {
    for (int digit = 0; digit < 10; ++digit) {
        loadPicture(dungeonDigitTextures[digit], pictureFile(GamePicture::dungeonDigit0 + digit));
    }
    for (int digit = 0; digit < 10; ++digit) {
        loadPicture(cityDigitTextures[digit], pictureFile(GamePicture::cityDigit0 + digit));
    }
    loadPicture(dungeonGateTexture, pictureFile(GamePicture::dungeonGate));
    dungeonGateTexture.setSmooth(false);
    loadPicture(cityGateTexture, pictureFile(GamePicture::cityGate));
    cityGateTexture.setSmooth(false);
}

void drawBigDigit(const std::string& digit, std::int32_t offsetX, std::int32_t offsetY) {
    Picture* digits =
        player.scenario == Scenario::dungeon ? dungeonDigitTextures : cityDigitTextures;
    for (int d = 0; d < 10; ++d) {
        if (digit == std::to_string(d)) {
            bindPicture(bigDigitSprite, digits[d]);
            break;
        }
    }
    bigDigitSprite.setPosition(static_cast<float>(creationArtLeft + offsetX),
                               static_cast<float>(creationArtTop + offsetY));
    drawSprite(bigDigitSprite);
}

void drawDungeonGatePicture() {
    bindPicture(dungeonGateSprite, dungeonGateTexture);
    dungeonGateSprite.setPosition(static_cast<float>(creationArtLeft),
                                  static_cast<float>(creationArtTop + 64));
    drawSprite(dungeonGateSprite);
}

void drawCityGatePicture() {
    bindPicture(cityGateSprite, cityGateTexture);
    cityGateSprite.setPosition(static_cast<float>(creationArtLeft),
                               static_cast<float>(creationArtTop + 78));
    drawSprite(cityGateSprite);
}

void drawCompass() {
    if (player.compasses <= 0) {
        return;
    }
    const bool fullView = displayMode == DisplayMode::newArtFullView;
    const std::int32_t fullViewTop = (windowHeight - compassSize) / 2;
    if (fullView && player.screenMode != ScreenMode::location) {
        drawPanel(16.0f, static_cast<float>(fullViewTop), 130.0f, 130.0f, Colour(0, 0, 0, 128),
                  yellowColour, 1.0f);
    }
    switch (player.facing) {
    case Facing::west:
        bindPicture(compassSprite, compassTextures[CompassFace::west]);
        break;
    case Facing::north:
        bindPicture(compassSprite, compassTextures[CompassFace::north]);
        break;
    case Facing::east:
        bindPicture(compassSprite, compassTextures[CompassFace::east]);
        break;
    case Facing::south:
        bindPicture(compassSprite, compassTextures[CompassFace::south]);
        break;
    default:
        break; // keeps the face bound last
    }
    if (fullView) {
        compassSprite.setPosition(16.0f, static_cast<float>(fullViewTop));
    } else {
        compassSprite.setPosition(static_cast<float>((viewLeft - compassSize) / 2),
                                  static_cast<float>(viewTop + (viewHeight - compassSize) / 2));
    }
    drawSprite(compassSprite);
}

void setEncounterSheetFrame(std::int32_t frame) {
    encounterSprite.setTextureRect(PixelRect((frame % sheetFramesPerRow) * sheetFrameWidth,
                                             (frame / sheetFramesPerRow) * sheetFrameHeight,
                                             sheetFrameWidth, sheetFrameHeight));
}
