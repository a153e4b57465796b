#include "shell/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What follows of an open file, up to maxBytes; nothing when a read fails.
std::optional<std::string> readOpenFile(int fd, std::size_t maxBytes) {
    std::string contents;
    char chunk[65536];
    while (contents.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - contents.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        contents.append(chunk, static_cast<std::size_t>(got));
    }
    return contents;
}

// The regular file at path, opened, with what fstat says of it; -1 for any
// other. Non-blocking, so that opening a FIFO with no writer returns at once;
// the type check then turns it away.
int openRegularFile(const std::string& path, struct stat& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info = {};
    const int fd = openRegularFile(path, info);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> contents = readOpenFile(fd, maxBytes);
    ::close(fd);
    return contents;
}

std::optional<std::string> readWholeRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info = {};
    const int fd = openRegularFile(path, info);
    if (fd < 0) {
        return std::nullopt;
    }
    // A file that says it is too large is not read at all; one byte past the
    // limit tells one that grew while it was read.
    std::optional<std::string> contents;
    if (static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
        contents = readOpenFile(fd, maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes);
    }
    ::close(fd);
    if (contents && contents->size() > maxBytes) {
        return std::nullopt;
    }
    return contents;
}
