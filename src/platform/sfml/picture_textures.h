// The SFML textures behind the pictures, held under each picture's handle,
// for the picture's members and the drawers.
#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <cstdint>

#include "platform/picture.h"

// The texture of a picture's handle, made (and the handle given) on first use.
sf::Texture& ownTexture(std::int32_t& id);
// Frees the handle's texture; the handle goes back to 0.
void releaseTexture(std::int32_t& id);
// What the picture shows: nothing for one never loaded.
const sf::Texture& textureOf(const Picture& picture);
