// The one SFML window of the game, made on first use.
#include "platform/sfml/sfml_window.h"

sf::RenderWindow& gameWindow() {
    // Never destroyed: what SFML holds for it may be destroyed at exit in any
    // order.
    static auto* window = new sf::RenderWindow;
    return *window;
}
