// A game start's pictures, loaded many at once: the files are read and
// decoded on worker threads while the loading screen shows, and each becomes
// its picture (or image) on the calling thread, the window's, in list order.
// What comes of it is what loading them one after the other gives: the same
// error lines in the same order, and a file that cannot be loaded leaves its
// picture as it was.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/picture.h"

struct PictureLoad {
    Picture* picture = nullptr;
    std::string path;
};

// As files[i].picture->loadFromFile(files[i].path) for each file in turn.
void loadPictureFiles(const PictureLoad* files, std::size_t count);
// As loadImageFile for each path in turn, each image handed to use(i, image)
// on the calling thread as it is read; image is nullptr for a file that
// could not be read (its line written first).
void loadImageFiles(const std::string* paths, std::size_t count,
                    const std::function<void(std::size_t, const Image*)>& use);
