#include "shell/input.h"
#include "shell/window.h"

bool nextWindowEvent(sf::Event& event) {
    return gameWindow.pollEvent(event);
}
