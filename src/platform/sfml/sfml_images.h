// Pictures in memory through SFML's image decoder, which needs no display.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include "platform/picture.h"

Image imageOf(const sf::Image& image);
