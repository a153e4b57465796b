// Shared set-up for the movement and game loop tests: a small map built in
// place, a fresh character on it, and what each presented frame showed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "game/new_character.h"
#include "items/get_and_drop.h"
#include "items/object_buffer.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/movement.h"
#include "world/player_record.h"

namespace maze_walk {

// One presented frame: its text and where the player stood.
struct ShownFrame {
    std::string text; // every text drawn, one per line
    std::int32_t x;
    std::int32_t y;
    std::int32_t facing;
    float cellOffset;
    std::int32_t screenMode;
};

inline std::vector<ShownFrame>& shownFrames() {
    static std::vector<ShownFrame> frames;
    return frames;
}

inline void recordFrame() {
    ShownFrame frame{"", player.x, player.y, player.facing, player.cellOffset, player.screenMode};
    for (const ScreenTextEntry& entry : screenRecord()) {
        frame.text += entry.text + "\n";
    }
    shownFrames().push_back(frame);
}

inline int framesShowing(const std::string& words) {
    const auto& frames = shownFrames();
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [&](const ShownFrame& f) {
        return f.text.find(words) != std::string::npos;
    }));
}

inline std::vector<std::int32_t>& recordedPauses() {
    static std::vector<std::int32_t> pauses;
    return pauses;
}

inline void recordPause(std::int32_t milliseconds) {
    recordedPauses().push_back(milliseconds);
}

// The side of a cell that faces a direction, and the step to the neighbour
// across it.
inline std::int32_t& sideOf(MapCell& cell, std::int32_t facing) {
    switch (facing) {
    case Facing::west:
        return cell.westWall;
    case Facing::east:
        return cell.eastWall;
    case Facing::north:
        return cell.northWall;
    default:
        return cell.southWall;
    }
}

inline std::int32_t opposite(std::int32_t facing) {
    return facing == Facing::west    ? Facing::east
           : facing == Facing::east  ? Facing::west
           : facing == Facing::north ? Facing::south
                                     : Facing::north;
}

inline void neighbour(std::int32_t x, std::int32_t y, std::int32_t facing, std::int32_t& nx,
                      std::int32_t& ny) {
    nx = x + (facing == Facing::west ? -1 : facing == Facing::east ? 1 : 0);
    ny = y + (facing == Facing::north ? -1 : facing == Facing::south ? 1 : 0);
}

// Puts a wall code between (x, y) and its neighbour in a direction, seen
// alike from both cells.
inline void setWall(std::int32_t x, std::int32_t y, std::int32_t facing, std::int32_t code) {
    sideOf(mapCells[cellIndex(x, y)], facing) = code;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    neighbour(x, y, facing, nx, ny);
    if (isInsideMap(nx, ny)) {
        sideOf(mapCells[cellIndex(nx, ny)], opposite(facing)) = code;
    }
}

// Every test starts from a new City character on an open map of the given
// size, in the maze, with no frames recorded and no real pauses.
class MazeWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        resetPlayer();
        player.scenario = Scenario::city;
        player.mapNumber = 0;
        player.screenMode = ScreenMode::maze;
        openMap(5, 5);
        placePlayer(2, 2, Facing::north, 1.0f);
        shownFrames().clear();
        recordedPauses().clear();
        setFramePresentedHook(recordFrame);
        setPauseHookForTests(recordPause);
        scriptKeys({});
    }

    static void openMap(std::int32_t width, std::int32_t height) {
        player.mapWidth = width;
        player.mapHeight = height;
        std::fill(std::begin(mapCells), std::end(mapCells), MapCell{});
        std::fill(std::begin(zoneRects), std::end(zoneRects), ZoneRecord{0, 0, 0, 0, 255});
    }

    // Also reads the cell's walls, as the frame before a key would.
    static void placePlayer(std::int32_t x, std::int32_t y, std::int32_t facing, float offset) {
        player.x = x;
        player.y = y;
        player.previousX = x;
        player.previousY = y;
        player.facing = facing;
        player.cellOffset = offset;
        loadCellView(cellIndex(x, y));
    }

    // The start of a test that keeps what each frame showed in a record of
    // its own: nothing carried, the record emptied, and `keep` run at every
    // frame's end.
    template <typename Frame>
    void setUpEmptyHandedKeeping(std::vector<Frame>& record, void (*keep)()) {
        MazeWalkTest::SetUp();
        emptyHanded();
        record.clear();
        setFramePresentedHook(keep);
    }

    // Nothing carried, worn or counted: not even the new character's robe.
    static void emptyHanded() {
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
        for (std::int32_t type = ObjectType::foodPacket; type <= ObjectType::copper; ++type) {
            *goodCountOfPileType(type) = 0;
        }
    }

    static void pressForward(int times) {
        for (int i = 0; i < times; ++i) {
            moveForward();
        }
    }

    static void pressBackward(int times) {
        for (int i = 0; i < times; ++i) {
            moveBackward();
        }
    }
};

} // namespace maze_walk
