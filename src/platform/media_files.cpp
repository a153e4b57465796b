#include "platform/media_files.h"

#include "platform/worker_threads.h"
#include "shell/file_reading.h"

namespace {

// The bytes, or nothing for a file that cannot be read; says nothing, so
// that a worker thread may read.
std::optional<std::string> readMediaBytes(const std::string& path) {
    std::optional<std::string> bytes = readWholeRegularFile(path, mediaFileLimit);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<std::string> readMediaFile(const std::string& path) {
    std::optional<std::string> bytes = readMediaBytes(path);
    if (!bytes) {
        reportUnloadable(path);
    }
    return bytes;
}

void decodeMediaFiles(const std::vector<std::string>& paths,
                      const std::function<bool(std::size_t, std::string&)>& decode,
                      const std::function<bool(std::size_t, bool)>& take) {
    // One flag a file, each written by its own worker only (a vector<bool>
    // would share bytes between files).
    std::vector<char> decoded(paths.size(), 0);
    workInOrder(
        paths.size(),
        [&](std::size_t i) {
            std::optional<std::string> bytes = readMediaBytes(paths[i]);
            decoded[i] = bytes && decode(i, *bytes) ? 1 : 0;
        },
        [&](std::size_t i) {
            if (decoded[i] == 0) {
                reportUnloadable(paths[i]);
            }
            if (!take(i, decoded[i] != 0) && decoded[i] != 0) {
                reportUnloadable(paths[i]);
            }
        });
}
