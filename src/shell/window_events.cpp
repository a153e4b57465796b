#include "shell/input.h"
#include "shell/window.h"

bool nextWindowEvent(sf::Event& event) {
    const bool got = gameWindow.pollEvent(event);
    if (got && (event.type == sf::Event::GainedFocus || event.type == sf::Event::Resized)) {
        noteWindowPictureMayBeLost();
    }
    return got;
}
