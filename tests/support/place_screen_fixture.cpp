#include "support/place_screen_fixture.h"

#include "shell/audio.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/test_window.h"
#include "world/player_record.h"
#include "world/player_reset.h"

void visitPlace(void (*place)(), const std::vector<std::string>& keys, VisitEnd end,
                void (*script)(const std::vector<std::string>&)) {
    capturedFrames().clear();
    script(keys);
    place();
    EXPECT_TRUE(scriptFinished());
    if (end == VisitEnd::inMaze) {
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

void PlaceScreenTest::SetUp() {
    useTestWindow(0);
    resetPlayer();
    if (cell) {
        player.scenario = cell->scenario;
        player.mapNumber = cell->mapNumber;
        standOn(cell->x, cell->y, cell->fromX, cell->fromY);
    }
    setFramePresentedHook(captureLowerRows);
}

void PlaceScreenTest::standOn(std::int32_t x, std::int32_t y, std::int32_t fromX,
                              std::int32_t fromY) {
    player.x = x;
    player.y = y;
    player.previousX = fromX;
    player.previousY = fromY;
}

void PlaceScreenTest::expectBackOnTheStreet() const {
    ASSERT_TRUE(cell) << "the fixture names no place's cell";
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(player.x, cell->fromX);
    EXPECT_EQ(player.y, cell->fromY);
    EXPECT_FALSE(isPlaceMusicPlaying());
}
