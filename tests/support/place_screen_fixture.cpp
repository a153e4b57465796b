#include "support/place_screen_fixture.h"

#include "shell/audio.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/test_window.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Where the last visit of the running test began and where it left the
// player.
struct LastVisit {
    const testing::TestInfo* test = nullptr;
    std::int32_t x = 0, y = 0, fromX = 0, fromY = 0;
    std::int32_t endX = 0, endY = 0;
};
LastVisit lastVisit;

// Visits one after another in a test come in through the same door: a visit
// that starts where the last one stepped back to starts again on the place's
// cell, as in the game (a step back from the street itself would lead
// further off, to a neighbour of the street).
void enterThroughTheSameDoor() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (lastVisit.test == test && player.x == lastVisit.endX && player.y == lastVisit.endY &&
        player.previousX == lastVisit.fromX && player.previousY == lastVisit.fromY) {
        player.x = lastVisit.x;
        player.y = lastVisit.y;
    }
    lastVisit = {test, player.x, player.y, player.previousX, player.previousY, 0, 0};
}

} // namespace

void visitPlace(void (*place)(), const std::vector<std::string>& keys, VisitEnd end,
                void (*script)(const std::vector<std::string>&)) {
    capturedFrames().clear();
    script(keys);
    enterThroughTheSameDoor();
    place();
    lastVisit.endX = player.x;
    lastVisit.endY = player.y;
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
