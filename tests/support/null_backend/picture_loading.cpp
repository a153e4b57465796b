// The null backend loads a batch one file after the other: what it gives is
// the same, and the screen tests need no threads.
#include "platform/picture_loading.h"

void loadPictureFiles(const PictureLoad* files, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        files[i].picture->loadFromFile(files[i].path);
    }
}
