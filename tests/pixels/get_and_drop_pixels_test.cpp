// The pick-up and amount dialogs in the full-view style: how dark their text
// panel lies over the maze, beside the inventory pages'.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "shell/window.h"
#include "support/grey_wall_fixture.h"
#include "support/picture_test_support.h"
#include "support/scripted_events.h"
#include "world/player_record.h"

using grey_wall::lit;
using grey_wall::standBeforeAGreyWall;
using picture_test::capturedFrame;

namespace {

class GetAndDropFrames : public grey_wall::GreyWallTest {};

} // namespace

TEST_F(GetAndDropFrames, FullViewPanelLiesAsDarkAsTheInventoryPages) {
    // One layer of black at alpha 128 halves the grey; two leave a quarter.
    const int oneLayer = lit * 127 / 255;
    const int twoLayers = oneLayer * 127 / 255;
    struct Case {
        const char* screen;
        std::int32_t screenMode;
        int grey;
    };
    const Case cases[] = {
        {"inventory pages", ScreenMode::maze, twoLayers},
        {"pick-up", ScreenMode::maze, twoLayers},
        {"amount", ScreenMode::maze, twoLayers},
        // The encounter's maze frame draws no panel of its own.
        {"pick-up", ScreenMode::encounter, oneLayer},
        {"amount", ScreenMode::encounter, oneLayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " in mode " + std::to_string(c.screenMode));
        standBeforeAGreyWall(c.screenMode);
        player.objectCount = 0;
        const std::string screen = c.screen;
        if (screen == "pick-up") {
            addCounterPileOnFloor(ObjectType::gold, 5);
            scriptKeys({"ESC"});
            pickUpObjectsHere();
        } else if (screen == "amount") {
            scriptKeys({"RETURN"});
            askItemAmount(InventoryMode::drop);
        } else {
            scriptKeys({"ESC"});
            runInventoryPages(InventoryMode::drop);
        }
        EXPECT_TRUE(scriptFinished());
        // Inside the panel, right of every line of its text.
        const Colour inside = capturedFrame().getPixel(static_cast<unsigned>(textLeft + 630),
                                                       static_cast<unsigned>(lowerTextTop + 50));
        EXPECT_NEAR(inside.r, c.grey, 2);
        // Above the panel the wall keeps its own grey.
        const Colour above = capturedFrame().getPixel(static_cast<unsigned>(textLeft + 630),
                                                      static_cast<unsigned>(lowerTextTop - 20));
        EXPECT_EQ(above.r, lit);
    }
    player.objectCount = 0;
}
