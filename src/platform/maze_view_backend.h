// The maze view's side of the platform seam: the 3D view, its textured
// quads and the wall textures. The real drawing lives in the backend
// (platform/sfml/maze_view_backend.cpp); the screen tests link a null one that
// draws nothing and counts the textures.
#pragma once

#include <cstdint>

#include "platform/picture.h"

enum class MazeFog { on, off, unchanged };

// Clears colour and depth for a maze frame.
void clearMazeFrame();
// Starts a view: texture matrix reset, the fog, pictures in their own
// colours, and no quads queued. The view's quads name their textures by
// number in textureNames (textureCount of them, 0 for none made);
// drawBackground draws the picture behind the view.
void beginMazeQuads(MazeFog fog, const std::uint32_t* textureNames, std::int32_t textureCount,
                    void (*drawBackground)());
// An opaque quad, drawn batched by texture when the queue is drawn out.
// corners: s, t, x, y, z of each corner.
void queueMazeQuad(std::int32_t texture, const float (&corners)[4][5]);
// A see-through quad: what is queued is drawn out first, then the
// background behind the view (once a view), then the quad blended.
void drawSeeThroughQuad(std::int32_t texture, const float (&corners)[4][5]);
// Draws out the queue and, if not yet done, the background behind the view.
// The background lies at the far depth with a
// less-or-equal test, so that it fills only what the view leaves uncovered.
void finishMazeQuads();

// A wall texture from a picture (mipmapped, filtered for the renderer); a
// null or empty picture gives a plain grey one. Returns its name.
std::uint32_t makeWallTexture(const Image* picture);
void freeWallTexture(std::uint32_t texture);
// Wall textures made and not yet freed.
std::int32_t wallTexturesHeld();
