// A game start's sounds, loaded many at once: the files are read and decoded
// on worker threads while the loading screen shows, and each becomes its
// buffer's samples on the calling thread, in list order. What comes of it is
// what loading them one after the other gives: the same error lines in the
// same order, and a file that cannot be loaded leaves its buffer as it was.
#pragma once

#include <cstddef>
#include <string>

#include "platform/sound.h"

struct SoundLoad {
    SoundBuffer* buffer = nullptr;
    std::string path;
};

// As files[i].buffer->loadFromFile(files[i].path) for each file in turn.
void loadSoundFiles(const SoundLoad* files, std::size_t count);
