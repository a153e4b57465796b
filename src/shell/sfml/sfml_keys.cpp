/*
 * Turns an SFML key code into the name the game's screens compare keys with. Letters, number-row
 * digits, F1 to F8, comma, period and a few named keys each get a name; any other key gives "".
 */
#include "shell/sfml/sfml_keys.h"

std::string keyNameOf(sf::Keyboard::Key key) {
    // The ranges rely on SFML numbering A to Z, Num0 to Num9 and F1 onward in a row. C is 2 past
    // A, which gives "C".
    if (key >= sf::Keyboard::A && key <= sf::Keyboard::Z) {
        return std::string(1, static_cast<char>('A' + (key - sf::Keyboard::A)));
    }
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9) {
        return std::string(1, static_cast<char>('0' + (key - sf::Keyboard::Num0)));
    }
    // F3 is 2 past F1, which gives "F3". F10 to F12 are named in the switch below, and F9 appears
    // in neither place, so it gives "".
    if (key >= sf::Keyboard::F1 && key <= sf::Keyboard::F8) {
        return "F" + std::to_string(1 + (key - sf::Keyboard::F1));
    }
    switch (key) {
    case sf::Keyboard::Escape:
        return "ESC";
    case sf::Keyboard::Comma:
        return ",";
    case sf::Keyboard::Period:
        return ".";
    case sf::Keyboard::Space:
        return "SPACE";
    case sf::Keyboard::Enter:
        return "RETURN";
    case sf::Keyboard::BackSpace:
        return "BACKSPACE";
    case sf::Keyboard::Left:
        return "left";
    case sf::Keyboard::Right:
        return "right";
    case sf::Keyboard::Up:
        return "up";
    case sf::Keyboard::Down:
        return "down";
    case sf::Keyboard::F10:
        return "F10";
    case sf::Keyboard::F11:
        return "F11";
    case sf::Keyboard::F12:
        return "F12";
    // Keypad digits and every other unlisted key come back as the empty name.
    default:
        return "";
    }
}
