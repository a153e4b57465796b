#include "world/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename itself reaches the disk only with the folder synced.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the lock of the open file fd without waiting; true when it was free
// and the file is still the one at name in folder, not one put there since.
bool lockedAtName(int fd, int folder, const char* name) {
    struct stat opened = {};
    struct stat atName = {};
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 && ::fstat(fd, &opened) == 0 &&
           ::fstatat(folder, name, &atName, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, atName);
}

// A file of this process's own beside path, made where nothing stood and
// locked for as long as it is written; the open file, or -1 with why in
// error. Whatever stands at a name (another copy's temporary, a folder, a
// planted link) is left alone: it is not ours.
int makeTemporary(const std::string& path, std::string& temporary, int& error) {
    const long self = static_cast<long>(::getpid());
    error = EEXIST;
    for (int n = 0; n < replacementNameTries;) {
        temporary = replacementPath(path, self, n);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EINTR) {
            continue;
        }
        if (fd < 0 && errno != EEXIST) {
            error = errno;
            return -1;
        }
        // A sweep may take the file between its making and its lock: it is
        // ours only when still unlocked and still at its name once locked.
        if (fd >= 0 && lockedAtName(fd, AT_FDCWD, temporary.c_str())) {
            return fd;
        }
        if (fd >= 0) {
            ::close(fd);
        }
        ++n;
    }
    return -1;
}

// Whether name is a temporary's name as replacementPath makes them for
// target. The process id in it keeps two copies' names apart and nothing
// more: ids are reused, so it never tells whether a writer is still at work.
bool isReplacementName(const std::string& target, const std::string& name) {
    const std::string prefix = target + '.';
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const char* const digits = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    const long processId = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || *end != '.' || processId <= 0 || processId > INT_MAX) {
        return false;
    }
    const long n = std::strtol(end + 1, nullptr, 10);
    // Only the exact names this code makes: no sign, no leading zero.
    return n >= 0 && n < replacementNameTries && replacementPath(target, processId, n) == name;
}

// Removes the temporary at name when no writer holds its lock. The lock is
// kept until the name is gone, so that a writer that made the file just now
// finds it taken, or gone from its name, and moves on to another name.
void removeUnlessLocked(int folder, const std::string& name, const struct stat& listed) {
    // For writing, as over NFS an exclusive flock needs; nothing is written.
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) == 0 && sameFile(opened, listed) &&
        lockedAtName(fd, folder, name.c_str())) {
        // unlinkat without AT_REMOVEDIR never removes a folder that took
        // the file's place since.
        ::unlinkat(folder, name.c_str(), 0);
    }
    ::close(fd);
}

} // namespace

std::string replacementPath(const std::string& path, long processId, int n) {
    return path + '.' + std::to_string(processId) + '.' + std::to_string(n) + ".tmp";
}

bool replaceFileContents(const std::string& path, const std::string& contents) {
    std::string failure;
    return replaceFileContents(path, contents, failure);
}

bool replaceFileContents(const std::string& path, const std::string& contents,
                         std::string& failure) {
    std::string temporary;
    int error = 0;
    const int fd = makeTemporary(path, temporary, error);
    if (fd < 0) {
        failure = std::string("making the temporary file: ") + std::strerror(error);
        return false;
    }
    const char* step = "writing the temporary file: ";
    error = writeAll(fd, contents);
    if (error == 0 && ::fsync(fd) != 0) {
        step = "syncing the temporary file: ";
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "renaming the temporary file: ";
        error = errno;
    }
    if (error != 0) {
        // Ours alone while its lock is held: no other copy removes it.
        ::unlink(temporary.c_str());
    }
    // Closed only now, which lets its lock go: a sweep never takes the
    // temporary of a save still at work. The contents were synced, so the
    // close has nothing left to report.
    ::close(fd);
    if (error != 0) {
        failure = step + std::string(std::strerror(error));
        return false;
    }
    syncFolderOf(path);
    return true;
}

void removeStaleReplacement(const std::string& path) {
    DIR* const folder = ::opendir(folderOf(path).c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string target = nameOf(path);
    const std::string earlierVersions = target + ".tmp";
    const std::time_t now = std::time(nullptr);
    std::vector<std::pair<std::string, struct stat>> found;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != earlierVersions && !isReplacementName(target, name)) {
            continue;
        }
        // Replacements make regular files only; anything else is not theirs.
        struct stat info = {};
        if (::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            found.emplace_back(name, info);
        }
    }
    for (const auto& [name, info] : found) {
        if (name != earlierVersions) {
            removeUnlessLocked(::dirfd(folder), name, info);
        } else if (now - info.st_mtime >= staleReplacementSeconds) {
            // Earlier versions wrote "path.tmp" unlocked and renamed it
            // within one save, and they may still be running. One that has
            // not changed for the margin was left by a killed save; and were
            // its writer only stalled, its rename would fail and it would
            // say its save failed, its old file kept.
            ::unlinkat(::dirfd(folder), name.c_str(), 0);
        }
    }
    ::closedir(folder);
}
