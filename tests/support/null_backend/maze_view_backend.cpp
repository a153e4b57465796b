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

void freeWallTexture(std::uint32_t texture) {
    noteDrawingInputsChange();
    heldTextures.erase(texture);
}

std::int32_t wallTexturesHeld() {
    return static_cast<std::int32_t>(heldTextures.size());
}
