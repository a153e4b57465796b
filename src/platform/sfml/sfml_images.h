// Pictures in memory through SFML's image decoder, which needs no display.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <string>

#include "platform/picture.h"

Image imageOf(const sf::Image& image);
// Decodes a file's bytes, SFML's own lines held back (the game's one line
// says a failure); one image a thread at a time.
bool decodeSfmlImage(const std::string& bytes, sf::Image& image);
