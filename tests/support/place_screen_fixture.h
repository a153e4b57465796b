// Shared set-up for the place screen tests: the test window, a new character
// standing on the place's cell, the lower rows of every presented frame in
// capturedFrames() (support/frame_capture.h), and a visit on scripted keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_events.h"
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

// How a visit must end, besides with every scripted key taken.
enum class VisitEnd { inMaze, anywhere };

// Runs a place on scripted keys from no captured frames, and expects it to
// take every key and, unless told otherwise, to leave for the maze. `script`
// sets the keys: scriptKeys, or a test's own script of polls. A visit that
// starts where the test's last visit stepped back to comes in through the
// same door: it starts on that visit's place again.
void visitPlace(void (*place)(), const std::vector<std::string>& keys,
                VisitEnd end = VisitEnd::inMaze,
                void (*script)(const std::vector<std::string>&) = scriptKeys);

class PlaceScreenTest : public testing::Test {
  protected:
    // For screens that a test opens without walking onto a cell.
    PlaceScreenTest() = default;
    explicit PlaceScreenTest(const PlaceStand& cell) : cell(cell) {}

    void SetUp() override;

    // Puts the player on (x, y), come from (fromX, fromY), as a step onto a
    // place's cell leaves them.
    static void standOn(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY);
    // The place left for the maze on the cell the player came from (the
    // constructor's), its song stopped.
    void expectBackOnTheStreet() const;

  private:
    std::optional<PlaceStand> cell;
};
