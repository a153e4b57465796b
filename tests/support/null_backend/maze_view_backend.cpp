// Wall textures without OpenGL: they are counted, so the tests see what the
// game holds and frees.
#include "platform/maze_view_backend.h"

#include <set>

#include "platform/frame_recording.h"

namespace {

std::uint32_t nextTextureName = 1;

std::set<std::uint32_t> heldTextures;

} // namespace

std::uint32_t makeWallTexture(const Image*) {
    noteDrawingInputsChange();
    const std::uint32_t name = nextTextureName++;
    heldTextures.insert(name);
    return name;
}

// One file after the other: what it gives is the same.
void makeWallTextures(const std::string* paths, std::size_t count, std::uint32_t* textures) {
    Image picture;
    for (std::size_t i = 0; i < count; ++i) {
        const bool read = !paths[i].empty() && loadImageFile(paths[i], picture);
        textures[i] = makeWallTexture(read ? &picture : nullptr);
    }
}

void freeWallTexture(std::uint32_t texture) {
    noteDrawingInputsChange();
    heldTextures.erase(texture);
}

std::int32_t wallTexturesHeld() {
    return static_cast<std::int32_t>(heldTextures.size());
}
