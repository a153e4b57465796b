// Pictures as SFML textures.
#include "platform/picture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "platform/frame_recording.h"
#include "platform/sfml/picture_textures.h"
#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_errors.h"
#include "platform/sfml/sfml_images.h"

// Marks the picture gone, then frees its texture; releaseTexture also sets id back to 0.
Picture::~Picture() {
    notePictureGone();
    releaseTexture(id);
}

bool Picture::loadFromFile(const std::string& path) {
    noteDrawingInputsChange();
    // SFML keeps the texture as it was when the bytes do not decode.
    return decodeWithSfml(path, [this](const std::string& bytes) {
        // On a first load ownTexture gives the picture a handle and an empty texture, so the
        // handle stays even when decoding fails.
        return ownTexture(id).loadFromMemory(bytes.data(), bytes.size());
    });
}

bool Picture::loadFromImage(const Image& image) {
    noteDrawingInputsChange();
    // An image with a zero side is refused before any texture or handle is made.
    if (image.size.x == 0 || image.size.y == 0) {
        return false;
    }
    // SFML loads textures only from its own image type, so the pixels go into an sf::Image first.
    const sf::Image copy =
        sfml_compat::imageOfPixels({image.size.x, image.size.y}, image.pixels.data());
    return ownTexture(id).loadFromImage(copy);
}

void Picture::clear() {
    noteDrawingInputsChange();
    releaseTexture(id);
}

PictureSize Picture::getSize() const {
    // A picture never loaded reports the size of textureOf's empty texture.
    const sf::Vector2u size = textureOf(*this).getSize();
    return {size.x, size.y};
}

void Picture::setSmooth(bool smooth) {
    noteDrawingInputsChange();
    ownTexture(id).setSmooth(smooth);
}

bool Picture::isSmooth() const {
    return textureOf(*this).isSmooth();
}

Image Picture::copyToImage() const {
    return imageOf(textureOf(*this).copyToImage());
}
