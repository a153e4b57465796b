/*
 * Checks that computeScreenLayout places every screen area from the globals windowWidth,
 * windowHeight and displayMode. Each table row sets those three globals, runs the layout and
 * compares the position globals it fills. The banner, lyric and creation-art left edges must all
 * equal textLeft, and the loading text cell stays at column 16, row 11 for every case.
 */
#include <gtest/gtest.h>

#include "shell/settings.h"
#include "shell/window.h"

namespace {

struct LayoutCase {
    std::int32_t width, height, style;
    std::int32_t textLeft, upperTop, lowerTop, locationLowerTop, viewLeft, viewTop, viewWidth,
        viewHeight, pictureTop, miniMapLeft, miniMapTop, lyricTop, creationArtTop;
};

// A 1024x768 window centres the 640x480 layout: textLeft is (1024-640)/2 = 192, and upperTop is 23
// + (768-480)/2 = 167. In style 2 the view fills the whole window, from 0,0 to width by height.
const LayoutCase layoutCases[] = {
    {640, 480, 0, 0, 23, 281, 277, 176, 133, 288, 144, 133, 480, 133, 115, -30},
    {640, 480, 1, 0, 23, 281, 277, 176, 133, 288, 144, 133, 480, 133, 115, -30},
    {640, 480, 2, 0, 16, 304, 270, 0, 0, 640, 480, 126, 448, 152, 108, -30},
    {1024, 768, 0, 192, 167, 425, 421, 368, 277, 288, 144, 277, 768, 277, 259, 114},
    {1024, 768, 2, 192, 16, 592, 270, 0, 0, 1024, 768, 126, 832, 296, 108, 114},
    // Odd sizes truncate the centring.
    {641, 481, 0, 0, 23, 281, 277, 176, 133, 288, 144, 133, 481, 133, 115, -30},
};

} // namespace

TEST(ScreenLayout, FollowsWindowSizeAndStyle) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " style " << c.style);
        windowWidth = c.width;
        windowHeight = c.height;
        displayMode = c.style;
        // Reads the three globals assigned just above, so they must be set before this call.
        computeScreenLayout();
        EXPECT_EQ(textLeft, c.textLeft);
        EXPECT_EQ(bannerLeft, c.textLeft);
        EXPECT_EQ(lyricLeft, c.textLeft);
        EXPECT_EQ(creationArtLeft, c.textLeft);
        EXPECT_EQ(upperTextTop, c.upperTop);
        EXPECT_EQ(locationUpperTextTop, c.upperTop);
        EXPECT_EQ(lowerTextTop, c.lowerTop);
        EXPECT_EQ(locationLowerTextTop, c.locationLowerTop);
        EXPECT_EQ(viewLeft, c.viewLeft);
        EXPECT_EQ(viewTop, c.viewTop);
        EXPECT_EQ(viewWidth, c.viewWidth);
        EXPECT_EQ(viewHeight, c.viewHeight);
        EXPECT_EQ(pictureTop, c.pictureTop);
        EXPECT_EQ(miniMapLeft, c.miniMapLeft);
        EXPECT_EQ(miniMapTop, c.miniMapTop);
        EXPECT_EQ(lyricTop, c.lyricTop);
        EXPECT_EQ(creationArtTop, c.creationArtTop);
        EXPECT_EQ(loadingTextColumn, 16);
        EXPECT_EQ(loadingTextRow, 11);
    }
}
