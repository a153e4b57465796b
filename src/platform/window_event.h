// One event of the window, in the game's own terms.
#pragma once

#include <cstdint>
#include <string>

struct WindowEvent {
    // exposed: the display asks for the window's picture again (another
    // window moved off it, or it was mapped anew): X keeps no copy of it.
    enum class Type { none, keyPressed, textEntered, closed, gainedFocus, resized, exposed };
    Type type = Type::none;
    // The game's name of the key pressed ("A", "7", "F1", "ESC", "left"...),
    // "" for a key the game has no name for.
    std::string key;
    // The character typed.
    std::uint32_t text = 0;
};
