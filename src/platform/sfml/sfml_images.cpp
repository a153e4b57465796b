/*
 * Converts SFML's images into the game's Image of four bytes a pixel, and decodes bytes or files
 * while SFML's own error lines are held back. loadImageFile empties the image first, so a failed
 * load leaves it empty rather than holding an older picture.
 */
#include "platform/sfml/sfml_images.h"

#include "platform/sfml/sfml_errors.h"

Image imageOf(const sf::Image& image) {
    Image result;
    result.size = {image.getSize().x, image.getSize().y};
    const std::size_t bytes = 4 * static_cast<std::size_t>(result.size.x) * result.size.y;
    // With a zero side there is nothing to copy, and the pixel pointer is never read.
    if (bytes > 0) {
        result.pixels.assign(image.getPixelsPtr(), image.getPixelsPtr() + bytes);
    }
    return result;
}

bool decodeSfmlImage(const std::string& bytes, sf::Image& image) {
    const LibraryReportsWithheld withheld;
    return image.loadFromMemory(bytes.data(), bytes.size());
}

bool loadImageFile(const std::string& path, Image& image) {
    image = Image();
    return decodeWithSfml(path, [&image](const std::string& bytes) {
        sf::Image decoded;
        if (!decoded.loadFromMemory(bytes.data(), bytes.size())) {
            return false;
        }
        image = imageOf(decoded);
        return true;
    });
}
