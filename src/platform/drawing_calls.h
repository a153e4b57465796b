// The seam's drawing calls, listed once. The game calls them by these names
// (picture.h, window_backend.h and maze_view_backend.h bring them in); they
// do not draw but go into the frame's record (platform/frame_recording.cpp),
// which draws a frame out through their namesakes in namespace backend. Each
// backend defines those in its drawing_calls.cpp.
//
// A new drawing call is one line of the list and its definition in each
// backend: its kind of record, its recorder and its replay follow from the
// line. A parameter of a type that is not plain bytes goes into the record
// by that type's own way in frame_recording.cpp.
#pragma once

#include <cstdint>
#include <vector>

// Declared in platform/picture.h.
struct Colour;
class Picture;
class Sprite;
struct SpriteVertex;

enum class MazeFog { on, off, unchanged };

// A maze quad's corners: s, t, x, y, z of each.
using MazeQuadCorners = float[4][5];

// One line a call: its name, its parameters, and the parameters' names as
// the call passes them on.
#define QVZ_DRAWING_CALLS(CALL)                                                                    \
    /* The window's clears, and the 2D drawing of a frame keeping the 3D state apart: saved        \
       before, restored after. */                                                                  \
    CALL(clearWindowColour, (), ())                                                                \
    CALL(clearWindowColourAndDepth, (), ())                                                        \
    CALL(saveWindowStates, (), ())                                                                 \
    CALL(restoreWindowStates, (), ())                                                              \
    /* The drawers draw into the open frame. A sprite without a picture draws nothing; a panel is  \
       a filled rectangle with an outline drawn outside it. */                                     \
    CALL(drawSprite, (const Sprite& sprite), (sprite))                                             \
    CALL(drawTriangles, (const std::vector<SpriteVertex>& vertices, const Picture& picture),       \
         (vertices, picture))                                                                      \
    CALL(drawPanel,                                                                                \
         (float left, float top, float width, float height, Colour fill, Colour outline,           \
          float outlineThickness),                                                                 \
         (left, top, width, height, fill, outline, outlineThickness))                              \
    /* The maze view. clearMazeFrame clears colour and depth for a maze frame. beginMazeQuads      \
       starts a view: texture matrix reset, the fog, pictures in their own colours, and no quads   \
       queued; the view's quads name their textures by number in textureNames (textureCount of     \
       them, 0 for none made), and drawBackground draws the picture behind the view.               \
       queueMazeQuad queues an opaque quad, drawn batched by texture when the queue is drawn out   \
       (corners: s, t, x, y, z of each corner). drawSeeThroughQuad draws out what is queued, then  \
       the background behind the view (once a view), then the quad blended. finishMazeQuads draws  \
       out the queue and, if not yet done, the background, which lies at the far depth with a      \
       less-or-equal test, so that it fills only what the view leaves uncovered. */                \
    CALL(clearMazeFrame, (), ())                                                                   \
    CALL(beginMazeQuads,                                                                           \
         (MazeFog fog, const std::uint32_t* textureNames, std::int32_t textureCount,               \
          void (*drawBackground)()),                                                               \
         (fog, textureNames, textureCount, drawBackground))                                        \
    CALL(queueMazeQuad, (std::int32_t texture, const MazeQuadCorners& corners),                    \
         (texture, corners))                                                                       \
    CALL(drawSeeThroughQuad, (std::int32_t texture, const MazeQuadCorners& corners),               \
         (texture, corners))                                                                       \
    CALL(finishMazeQuads, (), ())

#define QVZ_DECLARE_DRAWING_CALL(name, parameters, arguments) void name parameters;

// What the game calls: each records the call.
QVZ_DRAWING_CALLS(QVZ_DECLARE_DRAWING_CALL)

// What draws a recorded call out; only the frame record calls these.
namespace backend {
QVZ_DRAWING_CALLS(QVZ_DECLARE_DRAWING_CALL)
} // namespace backend

#undef QVZ_DECLARE_DRAWING_CALL
