// The SFML window behind the seam, for the backend's own files, the pixel
// tests that read it back and the benchmark. Nothing of the game includes it.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

extern sf::RenderWindow gameWindow;
