// The full-view style before one grey wall, for the pixel tests of what lies
// over the maze: an empty Arena maze whose background fills the whole window
// with one grey, so that every panel and text laid over it shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/picture.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/real_window/gl_readback.h"
#include "support/test_window.h"
#include "world/map_data.h"
#include "world/maze_pictures.h"
#include "world/player_record.h"

namespace grey_wall {

constexpr std::int32_t arenaPicture = 44;
constexpr std::uint8_t lit = 200;

inline void standBeforeAGreyWall(std::int32_t screenMode) {
    useTestWindow(DisplayMode::newArtFullView);
    gl_readback::useFullWindowViewport();
    backgroundTextures[arenaPicture].loadFromImage(
        picture_test::solidImage(static_cast<unsigned>(windowWidth),
                                 static_cast<unsigned>(windowHeight), Colour(lit, lit, lit)));
    player.screenMode = screenMode;
    player.scenario = Scenario::arena;
    player.zone = noZone;
    player.textureSet = 3; // a set without a picture of its own
    player.mapWidth = 0;
    player.mapHeight = 0;
    player.compasses = 0;
    player.miniMapShown = false;
    player.debugPanelShown = false;
    player.alive = true;
    player.x = 2;
    player.y = 2;
    player.mapNumber = 0;
}

// Every presented frame goes through hook; the wall, the player's place and
// the window's style go back afterwards.
class GreyWallTest : public testing::Test {
  protected:
    explicit GreyWallTest(void (*hook)() = picture_test::captureFrame) : hook(hook) {}
    void SetUp() override { setFramePresentedHook(hook); }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        backgroundTextures[arenaPicture].clear();
        player.screenMode = ScreenMode::maze;
        player.scenario = Scenario::city;
        useTestWindow(0);
    }

  private:
    void (*hook)();
};

} // namespace grey_wall
