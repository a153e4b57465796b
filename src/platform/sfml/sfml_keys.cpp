/*
 * Turns an SFML key into the name the game uses for it: letters, digits and F1 to F8 by their
 * distance from the first of their run, backspace through the compat layer's key, a fixed set by
 * name, and any other key as an empty string.
 */
#include "platform/sfml/sfml_keys.h"

#include "platform/sfml/sfml_compat.h"

namespace {

// How far a key lies past the first of its run (A to Z, 0 to 9, F1 to F8).
int stepsFrom(sf::Keyboard::Key key, sf::Keyboard::Key first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

bool inRun(sf::Keyboard::Key key, sf::Keyboard::Key first, sf::Keyboard::Key last) {
    // Both ends count: for the run A to Z, A lies 0 steps from the first and Z lies 0 steps from
    // the last.
    return stepsFrom(key, first) >= 0 && stepsFrom(key, last) <= 0;
}

} // namespace

std::string keyNameOf(sf::Keyboard::Key key) {
    using Key = sf::Keyboard::Key;
    if (inRun(key, Key::A, Key::Z)) {
        return std::string(1, static_cast<char>('A' + stepsFrom(key, Key::A)));
    }
    if (inRun(key, Key::Num0, Key::Num9)) {
        return std::string(1, static_cast<char>('0' + stepsFrom(key, Key::Num0)));
    }
    if (inRun(key, Key::F1, Key::F8)) {
        // F3 lies 2 steps past F1, so this gives "F" + "3".
        return "F" + std::to_string(1 + stepsFrom(key, Key::F1));
    }
    // Backspace is matched against the compat layer's key, not a fixed enumerator.
    if (key == sfml_compat::backspaceKey) {
        return "BACKSPACE";
    }
    switch (key) {
    case Key::Escape:
        return "ESC";
    case Key::Comma:
        return ",";
    case Key::Period:
        return ".";
    case Key::Space:
        return "SPACE";
    case Key::Enter:
        return "RETURN";
    case Key::Left:
        return "left";
    case Key::Right:
        return "right";
    case Key::Up:
        return "up";
    case Key::Down:
        return "down";
    case Key::F10:
        return "F10";
    case Key::F11:
        return "F11";
    case Key::F12:
        return "F12";
    default:
        // F9 is in neither the run nor the switch, so it lands here.
        return "";
    }
}
