// Pictures decoded by SFML on worker threads: sf::Image needs no display and
// each thread decodes images of its own; the textures are made on the
// window's thread, where the OpenGL context is current.
#include "platform/picture_loading.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <memory>
#include <vector>

#include "platform/frame_recording.h"
#include "platform/media_files.h"
#include "platform/sfml/picture_textures.h"
#include "platform/sfml/sfml_errors.h"
#include "platform/sfml/sfml_images.h"

namespace {

std::vector<std::string> pathsOf(const PictureLoad* files, std::size_t count) {
    std::vector<std::string> paths;
    paths.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        paths.push_back(files[i].path);
    }
    return paths;
}

// SFML's own lines held back: the game's one line says a failure.
bool decodeImage(const std::string& bytes, sf::Image& image) {
    const LibraryReportsWithheld withheld;
    return image.loadFromMemory(bytes.data(), bytes.size());
}

} // namespace

void loadPictureFiles(const PictureLoad* files, std::size_t count) {
    // Each image goes as soon as its texture is made, so that the next one
    // takes its memory (SFML 2's images cannot be moved, nor their memory
    // freed but by destroying them).
    std::vector<std::unique_ptr<sf::Image>> decoded(count);
    decodeMediaFiles(
        pathsOf(files, count),
        [&decoded](std::size_t i, std::string& bytes) {
            decoded[i] = std::make_unique<sf::Image>();
            return decodeImage(bytes, *decoded[i]);
        },
        [&](std::size_t i, bool read) {
            noteDrawingInputsChange();
            if (!read) {
                decoded[i].reset();
                return true;
            }
            // SFML keeps the texture as it was when it cannot be made.
            const LibraryReportsWithheld withheld;
            const bool made = ownTexture(files[i].picture->id).loadFromImage(*decoded[i]);
            decoded[i].reset();
            return made;
        });
}

void loadImageFiles(const std::string* paths, std::size_t count,
                    const std::function<void(std::size_t, const Image*)>& use) {
    std::vector<Image> images(count);
    decodeMediaFiles(
        std::vector<std::string>(paths, paths + count),
        [&images](std::size_t i, std::string& bytes) {
            sf::Image decoded;
            if (!decodeImage(bytes, decoded)) {
                return false;
            }
            images[i] = imageOf(decoded);
            return true;
        },
        [&](std::size_t i, bool read) {
            use(i, read ? &images[i] : nullptr);
            // Moved from: its memory goes.
            images[i] = Image();
            return true;
        });
}
