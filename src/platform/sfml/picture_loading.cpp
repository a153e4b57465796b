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
            return decodeSfmlImage(bytes, *decoded[i]);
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
