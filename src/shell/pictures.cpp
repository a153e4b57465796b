/*
 * Owns the global pictures and sprites of the encounter sheet, compass, banners, and creation
 * digits and gates. Each loader collects picture and path pairs into one list, loads them in a
 * single call, then binds or sets up the sprites that need it. The drawers bind a picture at draw
 * time and expect a frame already begun. A picture that failed to load stays as it was, and
 * bindPicture's empty-rectangle rule lets a later picture still size the sprite.
 */
#include "shell/pictures.h"

#include <vector>

#include "platform/picture_loading.h"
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

// Faces are drawn as 128-pixel squares; drawCompass centres them with this size.
constexpr std::int32_t compassSize = 128;
// The encounter sheet as gen_37_encounters.py draws it; the data test
// test_shared_layouts.py holds the two copies equal.
constexpr std::int32_t sheetFrameWidth = 64;
// Frame size and row length fix where each frame sits; setEncounterSheetFrame turns a frame number
// into a rectangle from them.
constexpr std::int32_t sheetFrameHeight = 128;
constexpr std::int32_t sheetFramesPerRow = 8;

using PictureList = std::vector<PictureLoad>;

// Stores the address of the global texture, so the batch load fills that object in place.
void addPicture(PictureList& files, Picture& texture, std::int32_t picture) {
    files.push_back({.picture = &texture, .path = pictureFile(picture)});
}

void addDigitsAndGates(PictureList& files) {
    for (int digit = 0; digit < 10; ++digit) {
        // The digit enum values are consecutive, so dungeonDigit0 + 7 is the picture for digit 7.
        addPicture(files, dungeonDigitTextures[digit], GamePicture::dungeonDigit0 + digit);
    }
    for (int digit = 0; digit < 10; ++digit) {
        addPicture(files, cityDigitTextures[digit], GamePicture::cityDigit0 + digit);
    }
    addPicture(files, dungeonGateTexture, GamePicture::dungeonGate);
    addPicture(files, cityGateTexture, GamePicture::cityGate);
}

void setUpGates() {
    // The gate pictures are drawn without smoothing.
    dungeonGateTexture.setSmooth(false);
    cityGateTexture.setSmooth(false);
}

void addCompassBannersAndSheet(PictureList& files) {
    addPicture(files, compassTextures[CompassFace::north], GamePicture::compassNorth);
    addPicture(files, compassTextures[CompassFace::south], GamePicture::compassSouth);
    addPicture(files, compassTextures[CompassFace::west], GamePicture::compassWest);
    addPicture(files, compassTextures[CompassFace::east], GamePicture::compassEast);
    addPicture(files, cityBannerTexture, GamePicture::cityBanner);
    addPicture(files, statusLineBannerTexture, GamePicture::statusLineBanner);
    // Bound frame by frame by the encounter screen.
    addPicture(files, encounterSheetTexture, GamePicture::encounterSheet);
}

void bindBanners() {
    // Binds only the banner sprites; the compass and encounter sprites are bound when they are
    // drawn.
    bindPicture(cityBannerSprite, cityBannerTexture);
    bindPicture(statusLineBannerSprite, statusLineBannerTexture);
}

// A picture that cannot be read is reported by the platform and leaves the
// picture as it was; the game goes on without it.
void loadPictures(const PictureList& files) {
    // The whole list goes to the platform as one array and count.
    loadPictureFiles(files.data(), files.size());
}

} // namespace

void bindPicture(Sprite& sprite, const Picture& texture) {
    const PixelRect rect = sprite.getTextureRect();
    // Resets the sprite's rectangle to the whole picture only when the current one has zero width
    // or height, such as a sprite that has never been bound or has only shown an empty picture.
    sprite.setTexture(texture, rect.width == 0 || rect.height == 0);
}

// One batch, so that every core decodes, in the order of the loaders below.
void loadGameImages() {
    PictureList files;
    // The song font, digits and gates, then compass, banners and sheet are queued first; the
    // binding steps run only after the single load has filled every texture.
    addPicture(files, songFontTexture, GamePicture::songFont);
    addDigitsAndGates(files);
    addCompassBannersAndSheet(files);
    loadPictures(files);
    bindSongFont();
    setUpGates();
    bindBanners();
}

void loadCompassBannersAndSheet() {
    PictureList files;
    addCompassBannersAndSheet(files);
    loadPictures(files);
    bindBanners();
}

void loadDigitAndGateImages() {
    PictureList files;
    addDigitsAndGates(files);
    loadPictures(files);
    setUpGates();
}

void drawBigDigit(const std::string& digit, std::int32_t offsetX, std::int32_t offsetY) {
    Picture* digits =
        player.scenario == Scenario::dungeon ? dungeonDigitTextures : cityDigitTextures;
    for (int d = 0; d < 10; ++d) {
        // Only the strings "0" through "9" match. Any other string leaves whatever digit was bound
        // last.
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
    // In full view the face gets a half-transparent black panel with a yellow edge, except on the
    // location screen.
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
        // A facing outside the four leaves the sprite on the face it last showed.
        break; // keeps the face bound last
    }
    if (fullView) {
        compassSprite.setPosition(16.0f, static_cast<float>(fullViewTop));
    } else {
        // Outside full view the face is centred in the strip left of the view and centred against
        // the view's height.
        compassSprite.setPosition(static_cast<float>((viewLeft - compassSize) / 2),
                                  static_cast<float>(viewTop + (viewHeight - compassSize) / 2));
    }
    drawSprite(compassSprite);
}

void setEncounterSheetFrame(std::int32_t frame) {
    // Frame 10 with 8 frames to a row is column 2, row 1, so its rectangle starts at x 128, y 128.
    encounterSprite.setTextureRect(PixelRect((frame % sheetFramesPerRow) * sheetFrameWidth,
                                             (frame / sheetFramesPerRow) * sheetFrameHeight,
                                             sheetFrameWidth, sheetFrameHeight));
}
