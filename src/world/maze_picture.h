// What the maze screen's picture is drawn from, so that the game loop can
// tell a pass that would draw the same picture again.
#pragma once

#include <cstdint>
#include <string>

struct MazePicture {
    // Every byte of the player record (position, facing, cell offset and
    // view, clock, daylight, header values, flags, info page, screen mode),
    // its two texts left out; they are kept whole below.
    std::uint64_t playerBytes;
    std::string messageLine;
    std::string name;
    // The carried and floor objects the info pages and the header read.
    std::uint64_t objectBytes;
    std::int32_t displayMode;
    std::int32_t windowWidth;
    std::int32_t windowHeight;
};

bool operator==(const MazePicture& a, const MazePicture& b);
bool operator!=(const MazePicture& a, const MazePicture& b);

// The record of the state as it stands now.
MazePicture currentMazePicture();
