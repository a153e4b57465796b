// What the pixel tests read back from OpenGL in a real window, and the few
// states they set before a frame: the window's pixels and depths, the 3D
// view's projection, the state a maze frame leaves, the wall textures'
// filtering, the state stacks and what went wrong. The tests themselves
// speak the game's types only. Each read first draws out what the frame
// recorded so far; each state set counts as a change of what frames draw with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace gl_readback {

// What the frame drew so far in a rectangle of the window (its top counted
// from the window's top edge), top row first. The window's alpha is whatever
// the clear colour left; a player sees only the colour, so every pixel is
// opaque.
Image readWindowPixels(const PixelRect& area);

// Draws over the whole window, whatever viewport the style before left.
void useFullWindowViewport();
// The grey that frames clear to from now on (0 black, 1 white); the game's
// frames clear to black.
void setClearGrey(float grey);
void setFog(bool on);

// The 3D view's projection and viewport (from the window's bottom edge).
struct ViewProjection {
    double projection[16];
    std::int32_t viewport[4];
};
ViewProjection readViewProjection();

struct WorldPoint {
    float x;
    float y;
    float z;
};
// What the frame drew at the window pixel where a world point appears: the
// world point the depth buffer holds there, or nothing.
std::optional<WorldPoint> surfaceAt(const ViewProjection& view, float x, float y, float z);

// The fog and depth state a frame leaves.
struct FogAndDepthState {
    bool fog;
    bool squaredExponentialFog;
    bool depthTest;
    bool blending;
    bool depthTestLess;
    bool depthWrites;
    float depthRange[2];
};
FogAndDepthState readFogAndDepthState();

// The driver's renderer string; null where it gives none.
const char* rendererName();
// The largest anisotropy the driver allows; nothing where it has no
// anisotropic filtering.
std::optional<float> anisotropyLimit();
// How a texture is filtered when drawn smaller; its anisotropy only where
// the driver has anisotropic filtering.
struct TextureFiltering {
    bool trilinear;
    float lodBias;
    std::optional<float> anisotropy;
};
TextureFiltering readTextureFiltering(std::uint32_t texture);
// Every level a texture holds, the largest first, as RGBA pixels.
std::vector<Image> readTextureLevels(std::uint32_t texture);

// How many states are saved on each of OpenGL's stacks.
struct StateStackDepths {
    std::int32_t attributes;
    std::int32_t clientAttributes;
    std::int32_t modelview;
    std::int32_t projection;
};
StateStackDepths readStateStackDepths();

// What went wrong in OpenGL since the last call: SFML's reports of failed
// calls (which the backend holds), then each error flag GL raised, one line
// each; "" when nothing did.
std::string takeGlFailures();

} // namespace gl_readback
