// A game start's pictures, loaded many at once: the files are read and
// decoded on worker threads while the loading screen shows, and each becomes
// its picture on the calling thread, the window's, in list order (the wall
// textures likewise: makeWallTextures, platform/maze_view_backend.h).
// What comes of it is what loading them one after the other gives: the same
// error lines in the same order, and a file that cannot be loaded leaves its
// picture as it was.
#pragma once

#include <cstddef>
#include <string>

#include "platform/picture.h"

struct PictureLoad {
    Picture* picture = nullptr;
    std::string path;
};

// As files[i].picture->loadFromFile(files[i].path) for each file in turn.
void loadPictureFiles(const PictureLoad* files, std::size_t count);
