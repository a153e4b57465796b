/*
 * Tests how the shell loads picture files from a scratch data folder and places the sprites that
 * show them. The pictures covered are location pictures per art style, compass faces, banners, the
 * encounter sheet, big digits and gate pictures. Each test writes solid-colour files, calls a
 * loader, then checks texture sizes, sprite rectangles and positions, or pixels of a captured
 * frame. ErrorStreamWatcher counts the report lines for missing files. Drawing checks follow the
 * order beginFrame, draw call, then presentAndCapture or presentFrame, and read the global player
 * record.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "shell/location_pictures.h"
#include "shell/picture_files.h"
#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/song_font.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"
#include "world/player_record.h"

using picture_test::blackColour;
using picture_test::blueColour;
using picture_test::cyanColour;
using picture_test::ErrorStreamWatcher;
using picture_test::greenColour;
using picture_test::magentaColour;
using picture_test::presentAndCapture;
using picture_test::redColour;
using picture_test::ScratchDataFolder;
using picture_test::whiteColour;
using picture_test::writePicture;

namespace {

// The loaders and draw calls read and change shared globals such as player and the test window, so
// the fixture puts them in a known state around every test.
class Pictures : public testing::Test {
  protected:
    void SetUp() override {
        // TearDown ends with the same call, so every test starts from the window layout the
        // previous one left restored.
        useTestWindow(0);
        player.screenMode = ScreenMode::maze;
        player.scenario = Scenario::city;
    }
    void TearDown() override {
        // Tests raise compasses and turn the player; leaving a positive count would make a later
        // drawCompass show a face where a test expects black.
        player.compasses = 0;
        player.facing = Facing::north;
        player.screenMode = ScreenMode::maze;
        useTestWindow(0);
    }
};

// Where a location picture's file lies in each art.
std::string classicFile(std::int32_t number) {
    // Picture numbers start at 1 while the table rows start at 0, so hovel, number 1, reads row 0;
    // only numbers 1 to the table's length are valid here.
    return locationPictureFolder + std::string(locationPictureFiles[number - 1].classic);
}
std::string newArtFile(std::int32_t number) {
    return locationPictureFolder + std::string(locationPictureFiles[number - 1].newArt);
}

Colour pixelOf(const Picture& texture, unsigned x, unsigned y) {
    // Copies the texture back into an image on every call, so the check sees the pixels the
    // texture actually holds.
    return texture.copyToImage().getPixel(x, y);
}

} // namespace

// The classic art shows each row's classic file, both new-art styles its
// new-art file; a number outside 1 to 25 names none.
TEST_F(Pictures, LocationPictureFileFollowsTheArtStyle) {
    for (const std::int32_t style :
         {DisplayMode::classicArt, DisplayMode::newArt, DisplayMode::newArtFullView}) {
        // The global display mode is set directly, without rebuilding the window, because only the
        // file lookup is under test.
        displayMode = style;
        for (const LocationPictureFiles& row : locationPictureFiles) {
            EXPECT_EQ(locationPictureFile(row.picture),
                      style == DisplayMode::classicArt ? row.classic : row.newArt)
                << row.picture << " style " << style;
        }
        // Zero, one past LocationPicture::last and a negative number all give the empty string in
        // every style.
        for (const std::int32_t outside : {0, LocationPicture::last + 1, -1}) {
            EXPECT_EQ(locationPictureFile(outside), "") << outside;
        }
    }
    // The fixture does not reset displayMode, so it is put back for later tests.
    displayMode = DisplayMode::classicArt;
}

TEST_F(Pictures, LocationPictureReloadsOnEveryEntryAndKeepsThePrevious) {
    ScratchDataFolder folder;
    writePicture(classicFile(LocationPicture::hovel), 4, 3, redColour);
    // A sprite keeps the rectangle it already has, so it is cleared here to let the 4 x 3 picture
    // set it.
    locationPictureSprite.setTextureRect(PixelRect()); // as before any location
    loadLocationPicture(1);
    EXPECT_EQ(locationPictureSprite.getTextureRect(), PixelRect(0, 0, 4, 3));
    ASSERT_EQ(locationPictureTexture.getSize(), (PictureSize{4, 3}));
    EXPECT_EQ(pixelOf(locationPictureTexture, 0, 0), redColour);
    EXPECT_EQ(locationPictureSprite.getTexture(), &locationPictureTexture);
    // A scale of 2 draws the 4 x 3 picture as 8 x 6 screen pixels.
    EXPECT_EQ(locationPictureSprite.getScale(), Point2(2.0f, 2.0f));
    EXPECT_EQ(locationPictureSprite.getPosition(),
              Point2(static_cast<float>(textLeft), static_cast<float>(pictureTop)));

    // Nothing is cached: the same number reads the file again.
    writePicture(classicFile(LocationPicture::hovel), 4, 3, blueColour);
    loadLocationPicture(1);
    EXPECT_EQ(pixelOf(locationPictureTexture, 0, 0), blueColour);

    // 0 and 26 load nothing but still place the sprite; so does a missing file.
    for (std::int32_t number : {0, 26, 3}) {
        ErrorStreamWatcher errors;
        // Position and scale are knocked off their usual values first, so the checks below prove
        // that the load itself placed the sprite again.
        locationPictureSprite.setPosition(0.0f, 0.0f);
        locationPictureSprite.setScale(1.0f, 1.0f);
        loadLocationPicture(number);
        EXPECT_EQ(pixelOf(locationPictureTexture, 0, 0), blueColour) << number;
        EXPECT_EQ(locationPictureSprite.getScale(), Point2(2.0f, 2.0f)) << number;
        EXPECT_EQ(locationPictureSprite.getPosition(),
                  Point2(static_cast<float>(textLeft), static_cast<float>(pictureTop)))
            << number;
        // Number 3 is the general store, whose file was never written, so only that case reports
        // one line naming it; 0 and 26 report nothing about it.
        EXPECT_EQ(errors.linesNaming(classicFile(LocationPicture::generalStore)),
                  number == 3 ? 1 : 0);
    }

    // The new art reads its own folder, placed for that style's layout.
    useTestWindow(DisplayMode::newArtFullView);
    writePicture(newArtFile(LocationPicture::hovel), 4, 3, greenColour);
    loadLocationPicture(1);
    EXPECT_EQ(pixelOf(locationPictureTexture, 0, 0), greenColour);
    EXPECT_EQ(locationPictureSprite.getPosition(),
              Point2(static_cast<float>((windowWidth - 640) / 2), static_cast<float>(pictureTop)));
}

// Pictures of one sprite share one size; the sprite keeps the rectangle of
// the first picture it showed, unless that one was missing.
TEST_F(Pictures, SpritesKeepTheirRectangleUnlessTheyOnlyShowedAMissingPicture) {
    ScratchDataFolder folder;
    ErrorStreamWatcher errors;
    // The texture is emptied so the failed load of picture 2 leaves both the texture and the
    // cleared rectangle blank.
    locationPictureTexture.clear();
    locationPictureSprite.setTextureRect(PixelRect());
    loadLocationPicture(2); // missing: blank
    EXPECT_EQ(errors.linesNaming(classicFile(LocationPicture::rathskeller)), 1);
    writePicture(classicFile(LocationPicture::fountain), 6, 2, redColour);
    loadLocationPicture(19);
    // The first picture actually shown sets the rectangle to 6 x 2.
    EXPECT_EQ(locationPictureSprite.getTextureRect(), PixelRect(0, 0, 6, 2));
    writePicture(classicFile(LocationPicture::chapel), 9, 9, redColour);
    loadLocationPicture(18);
    // The 9 x 9 chapel picture keeps the fountain's 6 x 2 rectangle, so only its top-left corner
    // would be drawn.
    EXPECT_EQ(locationPictureSprite.getTextureRect(), PixelRect(0, 0, 6, 2));

    Sprite sprite;
    Picture empty, small, large;
    small.loadFromImage(picture_test::solidImage(2, 3, redColour));
    large.loadFromImage(picture_test::solidImage(5, 5, redColour));
    // Binding the empty picture leaves the rectangle empty, so the small picture still sets 2 x 3
    // and the large one only swaps the texture.
    bindPicture(sprite, empty);
    bindPicture(sprite, small);
    EXPECT_EQ(sprite.getTextureRect(), PixelRect(0, 0, 2, 3));
    bindPicture(sprite, large);
    EXPECT_EQ(sprite.getTexture(), &large);
    EXPECT_EQ(sprite.getTextureRect(), PixelRect(0, 0, 2, 3));
}

TEST_F(Pictures, CompassShowsTheFaceOfTheFacingBesideTheView) {
    ScratchDataFolder folder;
    // Four distinct colours let one captured pixel tell which face was drawn.
    const Colour north(200, 0, 0), south(0, 200, 0), west(0, 0, 200), east(200, 200, 0);
    writePicture(pictureFile(GamePicture::compassNorth), 128, 128, north);
    writePicture(pictureFile(GamePicture::compassSouth), 128, 128, south);
    writePicture(pictureFile(GamePicture::compassWest), 128, 128, west);
    writePicture(pictureFile(GamePicture::compassEast), 128, 128, east);
    {
        ErrorStreamWatcher errors; // no banners here
        // The braces end the watcher before drawing starts, so it only covers the loader.
        loadCompassBannersAndSheet();
    }

    // The 128-wide compass is centred in the space left of the view: with viewLeft 160 it would
    // start at x 16.
    const int left = (viewLeft - 128) / 2;
    // The compass is centred on the view's height.
    const int top = viewTop + (viewHeight - 128) / 2;
    compassSprite.setTextureRect(PixelRect());
    player.compasses = 1;
    struct Case {
        std::int32_t facing;
        Colour colour;
    };
    // An unknown facing keeps the face shown last.
    for (const Case& c :
         {Case{Facing::west, west}, Case{Facing::north, north}, Case{Facing::east, east},
          Case{Facing::south, south}, Case{0, south}, Case{7, south}}) {
        player.facing = c.facing;
        beginFrame();
        drawCompass();
        const Image& shot = presentAndCapture();
        SCOPED_TRACE(c.facing);
        EXPECT_EQ(shot.getPixel(left, top), c.colour);
        EXPECT_EQ(shot.getPixel(left + 127, top + 127), c.colour);
        // Corners inside and one pixel outside each edge prove the face is exactly 128 x 128 at
        // left, top, unscaled.
        EXPECT_EQ(shot.getPixel(left - 1, top + 64), blackColour);
        EXPECT_EQ(shot.getPixel(left + 128, top + 64), blackColour);
        EXPECT_EQ(shot.getPixel(left + 64, top - 1), blackColour);
        EXPECT_EQ(shot.getPixel(left + 64, top + 128), blackColour);
    }

    // Without a compass nothing shows.
    player.facing = Facing::north;
    // Both a zero and a negative compass count draw nothing.
    for (std::int32_t count : {0, -1}) {
        player.compasses = count;
        beginFrame();
        drawCompass();
        EXPECT_EQ(presentAndCapture().getPixel(left + 64, top + 64), blackColour);
    }
}

TEST_F(Pictures, FullViewCompassSitsInATranslucentBoxAtTheLeftEdge) {
    ScratchDataFolder folder;
    writePicture(pictureFile(GamePicture::compassEast), 128, 128, cyanColour);
    {
        ErrorStreamWatcher errors; // only the east face is here
        loadCompassBannersAndSheet();
    }
    useTestWindow(DisplayMode::newArtFullView);
    // In full view the compass is centred on the whole window height, not on the view.
    const int top = (windowHeight - 128) / 2;
    compassSprite.setTextureRect(PixelRect());
    player.facing = Facing::east;

    struct Case {
        std::int32_t compasses, screenMode;
        bool face, box;
    };
    for (const Case& c :
         {Case{1, ScreenMode::maze, true, true}, Case{2, ScreenMode::encounter, true, true},
          Case{1, ScreenMode::location, true, false}, Case{0, ScreenMode::maze, false, false}}) {
        player.compasses = c.compasses;
        player.screenMode = c.screenMode;
        beginFrame();
        drawCompass();
        const Image& shot = presentAndCapture();
        SCOPED_TRACE(testing::Message() << c.compasses << " in mode " << c.screenMode);
        // The face covers columns 16 to 143, 128 pixels.
        EXPECT_EQ(shot.getPixel(16, top) == cyanColour, c.face);
        EXPECT_EQ(shot.getPixel(143, top + 127) == cyanColour, c.face);
        // The box's outline lies just outside its 130 x 130 pixels.
        EXPECT_EQ(shot.getPixel(15, top + 60) == yellowColour, c.box);
        // The outline at columns 15 and 146 bounds a box interior of 16 to 145.
        EXPECT_EQ(shot.getPixel(146, top + 60) == yellowColour, c.box);
        EXPECT_EQ(shot.getPixel(80, top + 130) == yellowColour, c.box);
        // Column 145 lies inside the box but past the face and reads black in every case, with or
        // without the box.
        EXPECT_EQ(shot.getPixel(145, top + 60), blackColour);
    }
}

TEST_F(Pictures, BigDigitsFollowTheScenarioAtTheMomentOfDrawing) {
    ScratchDataFolder folder;
    ErrorStreamWatcher errors; // the gates and most digits are missing here
    // Only digit 4 of each set is written, in different colours, so the two sets can be told
    // apart.
    writePicture(pictureFile(GamePicture::dungeonDigit4), 2, 2, redColour);
    writePicture(pictureFile(GamePicture::cityDigit4), 2, 2, greenColour);
    loadDigitAndGateImages();
    // Every other digit and both gates are reported, each file once.
    EXPECT_EQ(errors.linesNaming(pictureFile(GamePicture::dungeonDigit0)), 1);
    EXPECT_EQ(errors.linesNaming(pictureFile(GamePicture::cityDigit9)), 1);
    EXPECT_EQ(errors.linesNaming(pictureFile(GamePicture::dungeonGate)), 1);
    EXPECT_EQ(errors.linesNaming(pictureFile(GamePicture::cityGate)), 1);
    EXPECT_EQ(pixelOf(dungeonDigitTextures[4], 1, 1), redColour);
    EXPECT_EQ(pixelOf(cityDigitTextures[4], 1, 1), greenColour);

    beginFrame();
    player.scenario = Scenario::city;
    drawBigDigit("7", 10, 20);
    EXPECT_EQ(bigDigitSprite.getTexture(), &cityDigitTextures[7]);
    // The digit is placed relative to the creation-art origin: 10, 20 lands at creationArtLeft +
    // 10, creationArtTop + 20.
    EXPECT_EQ(bigDigitSprite.getPosition(), Point2(static_cast<float>(creationArtLeft + 10),
                                                   static_cast<float>(creationArtTop + 20)));
    player.scenario = Scenario::dungeon;
    // A negative offset is accepted and moves the sprite left of the origin.
    drawBigDigit("0", -4, 0);
    EXPECT_EQ(bigDigitSprite.getTexture(), &dungeonDigitTextures[0]);
    EXPECT_EQ(bigDigitSprite.getPosition().x, static_cast<float>(creationArtLeft - 4));
    // A text that is no digit keeps the picture and still moves the sprite.
    for (const char* text : {"", "10", "x", " 3"}) {
        drawBigDigit(text, 1, 2);
        // As these cases show, a multi-character text such as "10" or " 3" is refused like an
        // empty or non-digit one.
        EXPECT_EQ(bigDigitSprite.getTexture(), &dungeonDigitTextures[0]) << text;
        EXPECT_EQ(bigDigitSprite.getPosition().y, static_cast<float>(creationArtTop + 2));
    }
    // The Arena draws the City digits.
    player.scenario = Scenario::arena;
    drawBigDigit("4", 0, 0);
    EXPECT_EQ(bigDigitSprite.getTexture(), &cityDigitTextures[4]);
    // Closes the frame opened before the first drawBigDigit.
    presentFrame();
}

TEST_F(Pictures, GatePicturesStandBelowTheCreationArtOrigin) {
    ScratchDataFolder folder;
    ErrorStreamWatcher errors;
    writePicture(pictureFile(GamePicture::dungeonGate), 3, 2, magentaColour);
    writePicture(pictureFile(GamePicture::cityGate), 3, 2, yellowColour);
    loadDigitAndGateImages();
    EXPECT_EQ(errors.linesNaming(pictureFile(GamePicture::cityGate)), 0);
    // Smoothing stays off, so the pictures keep hard pixel edges when scaled.
    EXPECT_FALSE(dungeonGateTexture.isSmooth());
    EXPECT_FALSE(cityGateTexture.isSmooth());

    dungeonGateSprite.setTextureRect(PixelRect());
    cityGateSprite.setTextureRect(PixelRect());
    beginFrame();
    drawDungeonGatePicture();
    EXPECT_EQ(dungeonGateSprite.getTexture(), &dungeonGateTexture);
    EXPECT_EQ(dungeonGateSprite.getPosition(),
              Point2(static_cast<float>(creationArtLeft), static_cast<float>(creationArtTop + 64)));
    drawCityGatePicture();
    EXPECT_EQ(cityGateSprite.getTexture(), &cityGateTexture);
    const Image& shot = presentAndCapture();
    EXPECT_EQ(shot.getPixel(creationArtLeft + 2, creationArtTop + 64), magentaColour);
    // The city gate covers the row 78 below the origin, and column 3 is already past the 3-wide
    // picture.
    EXPECT_EQ(shot.getPixel(creationArtLeft + 2, creationArtTop + 78), yellowColour);
    EXPECT_EQ(shot.getPixel(creationArtLeft + 3, creationArtTop + 78), blackColour);
}

TEST_F(Pictures, EncounterSheetFramesCountAlongRowsOfEight) {
    struct Case {
        std::int32_t frame, left, top;
    };
    // A frame's rectangle is its column, frame mod 8, times 64 and its row, frame div 8, times
    // 128: frame 103 gives 7 times 64 = 448 and 12 times 128 = 1536.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 64, 0}, Case{7, 448, 0}, Case{8, 0, 128},
                          Case{9, 64, 128}, Case{103, 448, 1536}}) {
        setEncounterSheetFrame(c.frame);
        EXPECT_EQ(encounterSprite.getTextureRect(), PixelRect(c.left, c.top, 64, 128)) << c.frame;
    }
}

TEST_F(Pictures, GameImagesLoadWithoutTheirFilesAndReportEachOnce) {
    ScratchDataFolder folder;
    ErrorStreamWatcher errors;
    std::ostringstream gameErrors; // the maze's own lists say what they miss
    // The saved buffer must be put back before gameErrors is destroyed, or std::cerr would keep
    // writing into a dead stream buffer.
    std::streambuf* savedCerr = std::cerr.rdbuf(gameErrors.rdbuf());
    loadGameImages();
    std::cerr.rdbuf(savedCerr);
    // One file of each kind is checked, such as digit 5 for both digit sets, and each must be
    // reported exactly once.
    for (const std::string& file :
         {pictureFile(GamePicture::songFont), pictureFile(GamePicture::compassNorth),
          pictureFile(GamePicture::compassSouth), pictureFile(GamePicture::compassWest),
          pictureFile(GamePicture::compassEast), pictureFile(GamePicture::cityBanner),
          pictureFile(GamePicture::statusLineBanner), pictureFile(GamePicture::encounterSheet),
          pictureFile(GamePicture::dungeonDigit5), pictureFile(GamePicture::cityDigit5),
          pictureFile(GamePicture::cityGate)}) {
        EXPECT_EQ(errors.linesNaming(file), 1) << file;
    }
    // The sprites are bound all the same, and drawing them is harmless.
    EXPECT_EQ(songGlyphSprite.getTexture(), &songFontTexture);
    EXPECT_EQ(cityBannerSprite.getTexture(), &cityBannerTexture);
    EXPECT_EQ(statusLineBannerSprite.getTexture(), &statusLineBannerTexture);
    // A positive count makes drawCompass really draw, here with an empty texture.
    player.compasses = 1;
    beginFrame();
    drawCompass();
    drawCityGatePicture();
    drawBigDigit("1", 0, 0);
    presentFrame();
}

TEST_F(Pictures, BannersAreBoundWhenLoaded) {
    ScratchDataFolder folder;
    writePicture(pictureFile(GamePicture::cityBanner), 640, 110, redColour);
    writePicture(pictureFile(GamePicture::statusLineBanner), 640, 20, blueColour);
    writePicture(pictureFile(GamePicture::encounterSheet), 512, 256, whiteColour);
    ErrorStreamWatcher errors; // the compass faces are missing
    loadCompassBannersAndSheet();
    EXPECT_EQ(cityBannerSprite.getTexture(), &cityBannerTexture);
    // Each texture takes the size of its file.
    EXPECT_EQ(cityBannerTexture.getSize(), (PictureSize{640, 110}));
    EXPECT_EQ(statusLineBannerTexture.getSize(), (PictureSize{640, 20}));
    EXPECT_EQ(encounterSheetTexture.getSize(), (PictureSize{512, 256}));
    EXPECT_FALSE(cityBannerTexture.isSmooth());
    EXPECT_FALSE(encounterSheetTexture.isSmooth());
}
