// The maze view's side of the platform seam: the wall textures (its 3D view
// and textured quads are drawing calls, in platform/drawing_calls.h). The
// backend (platform/sfml/maze_view_backend.cpp) makes them in OpenGL; the
// screen tests link a null one that counts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/drawing_calls.h"
#include "platform/picture.h"

// A wall texture from a picture (mipmapped, filtered for the renderer); a
// null or empty picture gives a plain grey one. Returns its name. Making and
// freeing one are not drawing calls of the record: they change what later
// calls draw with, and making one gives a name back, so a backend first
// draws out what was recorded (noteDrawingInputsChange).
std::uint32_t makeWallTexture(const Image* picture);
// A game start's wall textures, each from its picture file: the files are
// read and decoded, and their smaller levels made, on worker threads; the
// textures are made on the calling thread, the window's, in slot order, as
// makeWallTexture of each file's image would make them (the same levels and
// error lines). An empty path reads nothing and gives the plain grey one, as
// does a file that cannot be read. Their names go to textures.
void makeWallTextures(const std::string* paths, std::size_t count, std::uint32_t* textures);
void freeWallTexture(std::uint32_t texture);
// Wall textures made and not yet freed.
std::int32_t wallTexturesHeld();
