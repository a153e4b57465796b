#include "shell/input.h"

std::string keyNameOf(sf::Keyboard::Key key) {
    if (key >= sf::Keyboard::A && key <= sf::Keyboard::Z) {
        return std::string(1, static_cast<char>('A' + (key - sf::Keyboard::A)));
    }
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9) {
        return std::string(1, static_cast<char>('0' + (key - sf::Keyboard::Num0)));
    }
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
    default:
        return "";
    }
}

std::string pollKeyName() {
    std::string result;
    sf::Event event;
    while (nextWindowEvent(event)) {
        if (event.type == sf::Event::KeyPressed) {
            const std::string name = keyNameOf(event.key.code);
            if (!name.empty()) {
                result = name;
            }
        } else if (event.type == sf::Event::Closed) {
            result = "QUIT";
        }
    }
    return result;
}

std::string readKeyName() {
    return pollKeyName();
}

bool isAnyKeyPressed() {
    return !pollKeyName().empty();
}

std::string pollTypedText() {
    std::string result;
    sf::Event event;
    while (nextWindowEvent(event)) {
        if (event.type != sf::Event::TextEntered) {
            continue;
        }
        const sf::Uint32 code = event.text.unicode;
        if (code == 13) {
            result = "RETURN";
        } else if (code == 32) {
            result = "SPACE";
        } else if (code == 8) {
            result = "BACKSPACE";
        } else if (code >= 32 && code < 127) {
            result += static_cast<char>(code);
        }
        // Other control characters and non-ASCII are dropped: a name must
        // never hold a line break.
    }
    return result;
}
