#include "platform/media_files.h"

#include "shell/file_reading.h"

std::optional<std::string> readMediaFile(const std::string& path) {
    std::optional<std::string> bytes = readWholeRegularFile(path, mediaFileLimit);
    if (!bytes || bytes->empty()) {
        reportUnloadable(path);
        return std::nullopt;
    }
    return bytes;
}
