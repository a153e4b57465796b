#include "world/safe_write.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

// A file of this process's own beside path, made where nothing stood; the
// open file, or -1 with why in error. Whatever stands at a name (another
// copy's temporary, a folder, a planted link) is left alone: it is not ours.
int makeTemporary(const std::string& path, std::string& temporary, int& error) {
    const long self = static_cast<long>(::getpid());
    error = EEXIST;
    for (int n = 0; n < replacementNameTries;) {
        temporary = replacementPath(path, self, n);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            return fd;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
        ++n;
    }
    return -1;
}

// The process id in a temporary's name made by replacementPath for target,
// or 0 when the name is not one.
long processIdInName(const std::string& target, const std::string& name) {
    const std::string prefix = target + '.';
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    const char* const digits = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    const long processId = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || *end != '.' || processId <= 0 || processId > INT_MAX) {
        return 0;
    }
    const long n = std::strtol(end + 1, nullptr, 10);
    // Only the exact names this code makes: no sign, no leading zero.
    if (n < 0 || n >= replacementNameTries || replacementPath(target, processId, n) != name) {
        return 0;
    }
    return processId;
}

bool processIsGone(long processId) {
    // A process of another user answers EPERM: it runs.
    return ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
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
        // Ours alone: no other copy writes or removes it.
        ::unlink(temporary.c_str());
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
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        const long processId = processIdInName(target, name);
        if (processId == 0 && name != earlierVersions) {
            continue;
        }
        // Replacements make regular files only; anything else is not theirs.
        struct stat info = {};
        if (::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        // Earlier versions wrote "path.tmp" and renamed it within one save,
        // and they may still be running. One that has not changed for the
        // margin was left by a killed save; and were its writer only stalled,
        // its rename would fail and it would say its save failed, its old
        // file kept.
        if (processId != 0 ? processIsGone(processId)
                           : now - info.st_mtime >= staleReplacementSeconds) {
            stale.push_back(name);
        }
    }
    for (const std::string& name : stale) {
        // unlinkat without AT_REMOVEDIR never removes a folder that took
        // the file's place since.
        ::unlinkat(::dirfd(folder), name.c_str(), 0);
    }
    ::closedir(folder);
}
