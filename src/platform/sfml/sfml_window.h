// The SFML window behind the seam, for the backend's own files and the pixel
// tests' support that reads it back. Nothing of the game includes it.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// Made on first use, which openWindow is: an SFML window made before main
// would reach for the display before the game can say there is none.
sf::RenderWindow& gameWindow();
