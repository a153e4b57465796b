/*
 * Tests the encounter animation that steps through rows of a table of sheet frames, and the frames
 * the game draws for the maze, encounters and locations. `startAnimation` and `framesShown` drive
 * the shared `encounterAnim*` globals one frame at a time, and `repeated` builds the sequence each
 * run is expected to match. The `GameFrames` fixture uses a fresh test window for each test and
 * puts the player back in the city maze afterwards, because the player record is global. The
 * drawing tests set up a frame, check the sprite or screen record it left, then present and read
 * pixels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "encounters/encounter_animation.h"
#include "encounters/encounter_frame.h"
#include "platform/picture.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

using picture_test::blackColour;
using picture_test::presentAndCapture;
using picture_test::ScratchDataFolder;
using picture_test::setPixel;
using picture_test::solidImage;
using picture_test::writePicture;

namespace {

// Setting the restart flag makes the next advance begin at `first`, whatever step or countdown was
// left from before.
void startAnimation(std::int32_t first, std::int32_t last) {
    encounterAnimFirstStep = first;
    encounterAnimLastStep = last;
    encounterAnimRestart = true;
}

// The sheet frame shown on each of the next frames.
std::vector<std::int32_t> framesShown(int count) {
    // Each entry is recorded after its advance, so the first entry is already the step the advance
    // moved to.
    std::vector<std::int32_t> shown;
    for (int i = 0; i < count; ++i) {
        advanceEncounterAnimation();
        shown.push_back(encounterAnimFrame);
    }
    return shown;
}

// Expands (frame, count) pairs into a flat list: {{0, 2}, {1, 1}} becomes 0, 0, 1.
std::vector<std::int32_t> repeated(std::vector<std::pair<std::int32_t, int>> runs) {
    std::vector<std::int32_t> frames;
    for (const auto& [frame, count] : runs) {
        frames.insert(frames.end(), static_cast<std::size_t>(count), frame);
    }
    return frames;
}

// A maze with nothing in it, so that only the frame's own pictures show.
void standInAnEmptyMaze(std::int32_t screenMode) {
    // A 0 x 0 map leaves nothing to draw in the view, so only the header, panel and sprite reach
    // the pixels.
    player.screenMode = screenMode;
    player.scenario = Scenario::dungeon;
    player.mapWidth = 0;
    player.mapHeight = 0;
    player.zone = 0;
    player.textureSet = 3; // a set without a background picture
    player.compasses = 0;
    player.miniMapShown = false;
    player.debugPanelShown = false;
    player.alive = true;
    player.name = "Mira";
}

class GameFrames : public testing::Test {
  protected:
    void SetUp() override { useTestWindow(0); }
    void TearDown() override {
        player.screenMode = ScreenMode::maze;
        player.scenario = Scenario::city;
        useTestWindow(0);
    }
};

} // namespace

TEST(EncounterAnimation, StepTableRows) {
    struct Row {
        int index;
        AnimationStepRecord step;
    };
    // Spot checks on the step table (offset x, offset y, sheet frame, frames). Row 123 is all
    // zeros and lies past the rows the loop below requires to last at least 10 frames.
    const Row rows[] = {
        {0, {0, 0, 0, 12}},     {4, {0, 0, 3, 111}},     {5, {0, 0, 6, 100}},
        {22, {0, 0, 23, 144}},  {29, {154, 9, 30, 20}},  {36, {157, 12, 31, 24}},
        {37, {154, 9, 32, 20}}, {44, {157, 12, 33, 24}}, {51, {0, 0, 38, 16}},
        {57, {0, 0, 42, 18}},   {61, {156, 11, 49, 42}}, {65, {157, 11, 49, 42}},
        {71, {0, 0, 55, 10}},   {89, {157, 8, 73, 18}},  {91, {157, 8, 75, 19}},
        {103, {0, 0, 87, 14}},  {116, {0, 0, 100, 32}},  {121, {0, 0, 103, 48}},
        {122, {0, 0, 102, 48}}, {123, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        const AnimationStepRecord& s = encounterAnimationSteps[r.index];
        EXPECT_EQ(s.offsetX, r.step.offsetX) << r.index;
        EXPECT_EQ(s.offsetY, r.step.offsetY) << r.index;
        EXPECT_EQ(s.sheetFrame, r.step.sheetFrame) << r.index;
        EXPECT_EQ(s.frames, r.step.frames) << r.index;
    }
    // Every real step lasts at least 10 frames and names a sheet frame no higher than 103.
    for (int i = 0; i < encounterAnimationStepCount; ++i) {
        EXPECT_GE(encounterAnimationSteps[i].frames, 10) << i;
        EXPECT_LE(encounterAnimationSteps[i].sheetFrame, 103) << i;
    }
}

TEST(EncounterAnimation, EachStepLastsItsFramesThenTheRangeWraps) {
    startAnimation(0, 2);
    // Steps 0 to 2 each last 12 frames. That is 36 frames, then the range wraps and step 0 shows
    // for 4 more, so 12 - 4 = 8 frames of it remain.
    EXPECT_EQ(framesShown(40), repeated({{0, 12}, {1, 12}, {2, 12}, {0, 4}}));
    EXPECT_EQ(encounterAnimStep, 0);
    EXPECT_EQ(encounterAnimCountdown, 8);
    EXPECT_FALSE(encounterAnimRestart);

    // A range of one row shows it again and again.
    startAnimation(5, 5);
    // Row 5 shows sheet frame 6 for 100 frames. 250 frames are two full showings plus 50, so the
    // countdown is 100 - 50.
    EXPECT_EQ(framesShown(250), repeated({{6, 250}}));
    EXPECT_EQ(encounterAnimCountdown, 50); // 50 frames into its third showing
    EXPECT_EQ(encounterAnimStep, 5);

    // The offsets travel with their steps.
    startAnimation(89, 91);
    framesShown(1);
    EXPECT_EQ(encounterAnimOffsetX, 157);
    EXPECT_EQ(encounterAnimOffsetY, 8);
    // Rows 92 and 93 have no offsets, so the values from row 89 must not carry over.
    startAnimation(92, 93);
    framesShown(1);
    EXPECT_EQ(encounterAnimOffsetX, 0);
    EXPECT_EQ(encounterAnimOffsetY, 0);
}

TEST(EncounterAnimation, RestartMidStepBeginsTheNewRange) {
    startAnimation(19, 22);
    framesShown(150); // into the second step, 138 frames of it left
    ASSERT_EQ(encounterAnimStep, 20);
    // The countdown of 110 is one frame into step 3's own run: the 138 frames left in step 20 are
    // dropped.
    startAnimation(3, 4);
    EXPECT_EQ(framesShown(1), std::vector<std::int32_t>{3});
    EXPECT_EQ(encounterAnimStep, 3);
    EXPECT_EQ(encounterAnimCountdown, 110);
}

TEST(EncounterAnimation, RangesFromAFileStayInsideTheTable) {
    struct Case {
        std::int32_t first, last, expectFirst, expectLast;
    };
    // Each range must fit inside the table. -5..0 becomes 0..0, 120..500 is cut to 120..122,
    // 300..400 shrinks to the last row, 122, and the reversed 10..4 keeps only 10.
    for (const Case& c : {Case{-5, 0, 0, 0}, Case{120, 500, 120, 122}, Case{300, 400, 122, 122},
                          Case{10, 4, 10, 10}}) {
        startAnimation(c.first, c.last);
        std::int32_t lowest = 1000, highest = -1;
        for (int i = 0; i < 600; ++i) {
            advanceEncounterAnimation();
            lowest = std::min(lowest, encounterAnimStep);
            highest = std::max(highest, encounterAnimStep);
            // A step with zero frames, like the all-zero row 123, would mean the walk left the
            // table.
            ASSERT_GT(encounterAnimationSteps[encounterAnimStep].frames, 0);
        }
        EXPECT_EQ(lowest, c.expectFirst) << c.first << "-" << c.last;
        EXPECT_EQ(highest, c.expectLast) << c.first << "-" << c.last;
    }
    // A step left over from another range, without a restart, rejoins this one.
    encounterAnimStep = 60;
    encounterAnimCountdown = 0;
    encounterAnimFirstStep = 0;
    encounterAnimLastStep = 2;
    encounterAnimRestart = false;
    framesShown(1);
    EXPECT_EQ(encounterAnimStep, 0);
}

TEST_F(GameFrames, EncounterSpriteStandsInTheViewAndShowsInTheClassicStyleOnly) {
    const Colour monster(250, 0, 250);
    // A green 512 x 256 sheet whose top-left 64 x 128 cell, sheet frame 0, is magenta. That colour
    // shows up only where frame 0 is drawn.
    Image sheet = solidImage(512, 256, Colour(0, 250, 0));
    for (unsigned y = 0; y < 128; ++y) {
        for (unsigned x = 0; x < 64; ++x) {
            setPixel(sheet, x, y, monster); // frame 0
        }
    }
    encounterSheetTexture.loadFromImage(sheet);

    struct Case {
        std::int32_t style;
        bool drawn;
    };
    for (const Case& c : {Case{DisplayMode::classicArt, true}, Case{DisplayMode::newArt, false},
                          Case{DisplayMode::newArtFullView, false}}) {
        SCOPED_TRACE(c.style);
        useTestWindow(c.style);
        standInAnEmptyMaze(ScreenMode::encounter);
        startAnimation(0, 2);
        beginEncounterFrame();
        // The 64-pixel-wide sprite is centred across the window, and its top sits 130 pixels above
        // the bottom of the view.
        const int left = windowWidth / 2 - 32;
        const int top = viewTop + viewHeight - 130;
        EXPECT_EQ(encounterSprite.getTexture(), &encounterSheetTexture);
        EXPECT_EQ(encounterSprite.getTextureRect(), PixelRect(0, 0, 64, 128));
        EXPECT_EQ(encounterSprite.getPosition(),
                  Point2(static_cast<float>(left), static_cast<float>(top)));
        EXPECT_EQ(screenRowText(TextArea::upper, 0).substr(1, 4), "Mira");
        const Image& shot = presentAndCapture();
        EXPECT_EQ(shot.getPixel(left, top) == monster, c.drawn);
        EXPECT_EQ(shot.getPixel(left + 63, top + 127) == monster, c.drawn);
        // Just right of the 64-pixel cell, the magenta must stop.
        EXPECT_NE(shot.getPixel(left + 64, top + 64), monster);
        // The animation advances in every style.
        EXPECT_EQ(encounterAnimCountdown, 11);
    }

    // A step with offsets: x from the 640-pixel layout's left edge, y from
    // the view's top.
    useTestWindow(DisplayMode::classicArt);
    // Row 29 has offsets (154, 9), and the expected position doubles them to 308 and 18. Its sheet
    // frame 30 sits at column 30 % 8 = 6 and row 30 / 8 = 3 of 64 x 128 cells, which gives 384,
    // 384.
    startAnimation(29, 29);
    beginEncounterFrame();
    EXPECT_EQ(encounterSprite.getPosition(),
              Point2(static_cast<float>((windowWidth - 640) / 2 + 308),
                     static_cast<float>(viewTop + 18)));
    EXPECT_EQ(encounterSprite.getTextureRect(), PixelRect(384, 384, 64, 128)); // frame 30
    presentFrame();
}

TEST_F(GameFrames, MazeFrameStartsAFreshRecordWithTheHeader) {
    standInAnEmptyMaze(ScreenMode::maze);
    // Text drawn and presented in an earlier frame must not survive into the record the maze frame
    // starts.
    beginFrame();
    drawText(1, 0, "left over");
    presentFrame();
    beginMazeFrame();
    EXPECT_FALSE(screenShows("left over"));
    // The player's name sits at columns 1 to 4 of the first upper row.
    EXPECT_EQ(screenRowText(TextArea::upper, 0).substr(1, 4), "Mira");
    EXPECT_TRUE(screenShows("Stats:"));
    presentFrame();
}

TEST_F(GameFrames, FullViewTextPanelOnMazeFramesButNotOnEncounters) {
    useTestWindow(DisplayMode::newArtFullView);
    struct Case {
        std::int32_t screenMode;
        bool panel;
    };
    // In full view, only maze frames lay the text panel; encounter frames leave it out.
    for (const Case& c : {Case{ScreenMode::maze, true}, Case{ScreenMode::encounter, false}}) {
        standInAnEmptyMaze(c.screenMode);
        beginMazeFrame();
        const Image& shot = presentAndCapture();
        // The panel's yellow outline runs just above the lower text area.
        EXPECT_EQ(shot.getPixel(textLeft + 100, lowerTextTop - 1) == yellowColour, c.panel)
            << c.screenMode;
    }
}

TEST_F(GameFrames, LocationFrameShowsThePictureUnderTheHeader) {
    ScratchDataFolder folder;
    const LocationPictureFiles& bank = locationPictureFiles[LocationPicture::bank - 1];
    // The picture file is 5 x 3 pixels of a single blue, so its scaled extent can be measured
    // exactly.
    writePicture(locationPictureFolder + std::string(bank.classic), 5, 3, Colour(0, 90, 200));
    for (std::int32_t style : {DisplayMode::classicArt, DisplayMode::newArtFullView}) {
        SCOPED_TRACE(style);
        useTestWindow(style);
        // The new-art styles read the bank's new-art file, so that file is written too.
        if (style != DisplayMode::classicArt) {
            writePicture(locationPictureFolder + std::string(bank.newArt), 5, 3,
                         Colour(0, 90, 200));
        }
        player.screenMode = ScreenMode::location;
        player.alive = true;
        player.debugPanelShown = false;
        player.name = "Mira";
        // Emptying the rectangle means the picture seen below comes from this load and not from
        // the previous style's.
        locationPictureSprite.setTextureRect(PixelRect());
        loadLocationPicture(13);

        // Whatever the last frame left is cleared away.
        beginFrame();
        // A full-window grey panel and stray text, so the checks below show that the location
        // frame clears both.
        drawPanel(0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight),
                  Colour(90, 90, 90), Colour(90, 90, 90), 0.0f);
        drawText(1, 0, "left over");
        presentFrame();

        beginLocationFrame();
        EXPECT_FALSE(screenShows("left over"));
        ASSERT_FALSE(screenRecord().empty());
        // The record's first entry starts at the location layout's upper text row, not at the maze
        // layout's.
        EXPECT_EQ(screenRecord().front().y, locationUpperTextTop);
        EXPECT_EQ(screenRowText(TextArea::upper, 0).substr(1, 4), "Mira");
        const Image& shot = presentAndCapture();
        const Colour picture(0, 90, 200);
        // Scaled 2 x 2: 5 x 3 pixels cover 10 x 6.
        EXPECT_EQ(shot.getPixel(textLeft, pictureTop), picture);
        EXPECT_EQ(shot.getPixel(textLeft + 9, pictureTop + 5), picture);
        // One pixel past the scaled width, and below on the next check, is black: the picture
        // covers exactly 10 x 6.
        EXPECT_EQ(shot.getPixel(textLeft + 10, pictureTop + 2), blackColour);
        EXPECT_EQ(shot.getPixel(textLeft + 4, pictureTop + 6), blackColour);
        EXPECT_EQ(shot.getPixel(textLeft - 1, pictureTop + 2), blackColour);
        // The bottom-right corner is black, so the grey panel from the frame before is gone.
        EXPECT_EQ(shot.getPixel(windowWidth - 1, windowHeight - 1), blackColour);
    }
}
