// Pictures, sounds and songs are read by the game's regular-file reader and
// handed to a backend's decoder as bytes, so a FIFO, a folder, a device or a
// huge file in a data file's place can neither block nor stall the game.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_errors.h"

// Larger than any picture or song of the game by far: a larger file is
// damaged.
constexpr std::size_t mediaFileLimit = 32u << 20;

// The file's bytes; nothing, with its line on the platform's error stream,
// for one that cannot be read.
std::optional<std::string> readMediaFile(const std::string& path);
// Reads the file and hands its bytes to decode (which may keep them); false,
// with the file's one line, when either fails.
template <typename Decode> bool decodeMediaFile(const std::string& path, Decode&& decode) {
    std::optional<std::string> bytes = readMediaFile(path);
    if (!bytes) {
        return false;
    }
    if (!decode(*bytes)) {
        reportUnloadable(path);
        return false;
    }
    return true;
}

// Many files at once, as decodeMediaFile one after the other would load
// them: each file is read, and its bytes handed to decode(i, bytes), on
// worker threads (platform/worker_threads.h); then, on the calling thread
// and in list order, take(i, decoded) makes what the file is for. A file
// that cannot be read or decoded has its one line written just before its
// take (decoded false); a take that returns false, its line just after.
void decodeMediaFiles(const std::vector<std::string>& paths,
                      const std::function<bool(std::size_t, std::string&)>& decode,
                      const std::function<bool(std::size_t, bool)>& take);
