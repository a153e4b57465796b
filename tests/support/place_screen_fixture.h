// Shared set-up for the place screen tests: the test window, a new character
// standing on the place's cell, and the lower rows of every presented frame
// in capturedFrames() (support/frame_capture.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "world/game_types.h"

// A place's cell, the cell the player stepped onto it from, and the map it
// lies on (a new character's by default).
struct PlaceStand {
    std::int32_t x;
    std::int32_t y;
    std::int32_t fromX;
    std::int32_t fromY;
    std::int32_t scenario = Scenario::none;
    std::int32_t mapNumber = 0;
};

class PlaceScreenTest : public testing::Test {
  protected:
    // For screens that a test opens without walking onto a cell.
    PlaceScreenTest() = default;
    explicit PlaceScreenTest(const PlaceStand& cell) : cell(cell) {}

    void SetUp() override;

    // Puts the player on (x, y), come from (fromX, fromY), as a step onto a
    // place's cell leaves them.
    static void standOn(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY);

  private:
    std::optional<PlaceStand> cell;
};
