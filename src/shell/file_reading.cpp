#include "shell/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once;
    // the type check then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string contents;
    char chunk[65536];
    while (contents.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - contents.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        contents.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

std::optional<std::string> readWholeRegularFile(const std::string& path, std::size_t maxBytes) {
    // One byte past the limit tells a file that is too large, whatever its
    // size claims.
    const std::size_t probe = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::optional<std::string> contents = readRegularFile(path, probe);
    if (contents && contents->size() > maxBytes) {
        return std::nullopt;
    }
    return contents;
}
