// The full view's text panel goes down before the text it sits behind: on
// every screen that lays it, the text shows at its own brightness over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "encounters/encounter_screens.h"
#include "encounters/message_queue.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "platform/picture.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/grey_wall_fixture.h"
#include "support/picture_test_support.h"
#include "support/scripted_events.h"
#include "world/door_screens.h"
#include "world/maze_message_screens.h"
#include "world/player_record.h"

using grey_wall::lit;
using grey_wall::standBeforeAGreyWall;

namespace {

constexpr int textGrey = 215;
constexpr int glyphSize = 16;

struct ShownFrame {
    Image image;
    std::vector<ScreenTextEntry> text;
};

ShownFrame& lastFrame() {
    static ShownFrame frame;
    return frame;
}

void captureFrameAndText() {
    picture_test::captureFrame();
    lastFrame().image = picture_test::capturedFrame();
    lastFrame().text = screenRecord();
}

class FullViewPanel : public grey_wall::GreyWallTest {
  protected:
    FullViewPanel() : GreyWallTest(captureFrameAndText) {}
};

// The brightest and the darkest red in the glyph cells of the words, as the
// last frame drew them; -1 both when it drew no text holding them.
struct Shades {
    int brightest = -1;
    int darkest = -1;
};

Shades shadesOf(const std::string& words) {
    Shades shades;
    const Image& image = lastFrame().image;
    for (const ScreenTextEntry& entry : lastFrame().text) {
        const std::size_t at = entry.text.find(words);
        if (at == std::string::npos) {
            continue;
        }
        const int left = entry.x + glyphSize * static_cast<int>(at);
        const int right = left + glyphSize * static_cast<int>(words.size());
        shades = {0, 255};
        for (int y = std::max(entry.y, 0); y < entry.y + glyphSize; ++y) {
            for (int x = std::max(left, 0); x < right; ++x) {
                if (x >= static_cast<int>(image.size.x) || y >= static_cast<int>(image.size.y)) {
                    continue;
                }
                const int red =
                    image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).r;
                shades.brightest = std::max(shades.brightest, red);
                shades.darkest = std::min(shades.darkest, red);
            }
        }
        break;
    }
    return shades;
}

} // namespace

TEST_F(FullViewPanel, TextLiesOverThePanelOnEveryScreenThatLaysIt) {
    struct Case {
        const char* screen;
        std::int32_t screenMode;
        void (*show)();
        const char* words;
    };
    const auto encounterMessage = [] {
        pushMessage("Not all who smile are friends.");
        drawEncounterFrame();
        presentFrame();
    };
    const auto mazeMessage = [] {
        scriptKeys({"SPACE"});
        showMazeMessage("A cold wind blows.");
    };
    const auto doorMessage = [] {
        scriptKeys({"SPACE"});
        showDoorMessage("@@@The door remains shut.");
    };
    const auto inventoryPages = [] {
        scriptKeys({"ESC"});
        runInventoryPages(InventoryMode::drop);
    };
    const auto pickUp = [] {
        addCounterPileOnFloor(ObjectType::gold, 5);
        scriptKeys({"ESC"});
        pickUpObjectsHere();
    };
    const auto amountDialog = [] {
        scriptKeys({"RETURN"});
        askItemAmount(InventoryMode::drop);
    };
    const Case cases[] = {
        {"encounter message", ScreenMode::encounter, encounterMessage,
         "Not all who smile are friends."},
        {"maze message", ScreenMode::maze, mazeMessage, "A cold wind blows."},
        {"door message", ScreenMode::maze, doorMessage, "The door remains shut."},
        {"inventory pages", ScreenMode::maze, inventoryPages, "DROP"},
        {"inventory pages", ScreenMode::encounter, inventoryPages, "DROP"},
        {"pick-up", ScreenMode::maze, pickUp, "GET?"},
        {"pick-up", ScreenMode::encounter, pickUp, "GET?"},
        {"amount dialog", ScreenMode::maze, amountDialog, "Drop how many?"},
        {"amount dialog", ScreenMode::encounter, amountDialog, "Drop how many?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " in mode " + std::to_string(c.screenMode));
        standBeforeAGreyWall(c.screenMode);
        player.objectCount = 0;
        clearMessageQueue();
        lastFrame() = {};
        // The frame is drawn out even where it repeats the case before.
        noteWindowPictureMayBeLost();
        c.show();
        EXPECT_TRUE(scriptFinished());
        const Shades shades = shadesOf(c.words);
        // The text at its own grey, not darkened by a panel laid over it...
        EXPECT_NEAR(shades.brightest, textGrey, 2);
        // ...and a panel under it, darker than the wall.
        EXPECT_GE(shades.darkest, 0);
        EXPECT_LT(shades.darkest, lit);
    }
    player.objectCount = 0;
    clearMessageQueue();
}
