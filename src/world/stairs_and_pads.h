// Changing place without walking: the stairways between the City and the
// Dungeon levels, the Dungeon's teleport pads and the teleport prompt.
#pragma once

#include <cstdint>
#include <string>

struct TeleportPadRecord {
    std::int32_t locationCode; // 224 to 255
    std::int32_t x;            // before the destination's offset
    std::int32_t y;
    std::int32_t destination; // 0 to 3: map 1 by quarter; 4: map 2; 5: map 3
    std::int32_t extra;       // nothing reads it
};

struct StairLinkRecord {
    std::int32_t fromX;
    std::int32_t fromY;
    std::int32_t fromMap;
    std::int32_t toX;
    std::int32_t toY;
    std::int32_t facing;
    std::int32_t mapNumber;
    std::int32_t scenario;
    std::int32_t mapSize; // width and height of the new map; 0 keeps them
};

constexpr int teleportPadCount = 32;
constexpr int stairLinkCount = 15;
constexpr std::int32_t firstTeleportPadCode = 224;
constexpr std::int32_t lastTeleportPadCode = 255;

extern const TeleportPadRecord teleportPads[teleportPadCount];
extern const StairLinkRecord stairLinks[stairLinkCount];

// The game loop calls it at the top of every Dungeon frame.
void applyTeleportPad();
// Follows the stair link that starts on the player's cell, if any.
void takeStairs();
// True on the stairway cells whose link leads to a deeper map.
bool stairwayLeadsDown(std::int32_t x, std::int32_t y, std::int32_t mapNumber);
// The stairway's question; "Y" takes the stairs, "N" steps back.
void runStairway();
// The "T" key of the maze: a typed column and row on the current map.
void promptTeleport();
// Where a finished entry of the prompt puts the player, kept on a map of the
// given size.
void teleportTarget(const std::string& entry, std::int32_t mapWidth, std::int32_t mapHeight,
                    std::int32_t& x, std::int32_t& y);
