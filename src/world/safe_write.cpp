#include "world/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// 0, or why the contents could not all be written; a write that takes
// nothing without an error is a full disk.
int writeAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The rename itself reaches the disk only with the folder synced.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string replacementPath(const std::string& path) {
    return path + ".tmp";
}

bool replaceFileContents(const std::string& path, const std::string& contents) {
    std::string failure;
    return replaceFileContents(path, contents, failure);
}

bool replaceFileContents(const std::string& path, const std::string& contents,
                         std::string& failure) {
    const std::string temporary = replacementPath(path);
    // A fresh file every time: whatever stands there (a stale file, or a
    // link planted to have the save written through it) goes first, and the
    // file is made only where nothing stands. A folder stays, and fails.
    const int cleared = ::unlink(temporary.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // What stood in the way says more than that something stands there.
        const int why = cleared != 0 ? cleared : errno;
        failure = std::string("making the temporary file: ") + std::strerror(why);
        return false;
    }
    const char* step = "writing the temporary file: ";
    int error = writeAll(fd, contents);
    if (error == 0 && ::fsync(fd) != 0) {
        step = "syncing the temporary file: ";
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        step = "closing the temporary file: ";
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "renaming the temporary file: ";
        error = errno;
    }
    if (error != 0) {
        failure = step + std::string(std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

void removeStaleReplacement(const std::string& path) {
    // unlink never removes a folder.
    ::unlink(replacementPath(path).c_str());
}
