/*
 * Reads data files whole and writes the backend's own error lines to the platform's error stream,
 * each ended by std::endl so it is flushed at once. A file that gives no bytes is reported by its
 * path and yields nothing.
 */
#include "platform/sfml/media_files.h"

#include <ostream>

#include "platform/window_backend.h"
#include "shell/file_reading.h"

std::optional<std::string> readMediaFile(const std::string& path) {
    std::optional<std::string> bytes = readWholeRegularFile(path, mediaFileLimit);
    // An empty file is reported and refused just like one that cannot be read.
    if (!bytes || bytes->empty()) {
        reportUnloadable(path);
        return std::nullopt;
    }
    return bytes;
}

void reportUnloadable(const std::string& path) {
    platformErrors() << "Error: \"" << path << "\" could not be loaded" << std::endl;
}

void reportUnusableSamples(std::size_t count, unsigned channels, unsigned sampleRate) {
    platformErrors() << "Error: no sound can be made of " << count << " samples in " << channels
                     << " channels at " << sampleRate << " Hz" << std::endl;
}

void reportSongNeverOpened() {
    platformErrors() << "Error: a song was asked to play with no file open" << std::endl;
}
