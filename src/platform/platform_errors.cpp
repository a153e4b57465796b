#include "platform/platform_errors.h"

#include <iostream>

std::ostream& platformErrors() {
    // Never destroyed: a sound or picture may still report while the
    // program's statics are destroyed.
    static auto* errors = new std::ostream(std::cerr.rdbuf());
    return *errors;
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
