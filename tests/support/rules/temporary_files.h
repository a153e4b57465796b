// The saving tests' look at the temporaries of replacements in data/saves.
#pragma once

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "world/safe_write.h"

// The names in data/saves that end in ".tmp", sorted.
inline std::vector<std::string> temporaryFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("data/saves")) {
        if (entry.path().extension() == ".tmp") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A folder at every name this process's replacement of path would try, so
// that making its temporary fails ("File exists").
inline void takeEveryReplacementName(const std::string& path) {
    for (int n = 0; n < replacementNameTries; ++n) {
        std::filesystem::create_directory(replacementPath(path, ::getpid(), n));
    }
}

inline void freeEveryReplacementName(const std::string& path) {
    for (int n = 0; n < replacementNameTries; ++n) {
        std::filesystem::remove_all(replacementPath(path, ::getpid(), n));
    }
}

// The lock on the file at path (made when missing) held from a descriptor of
// the test's own, as a writer at work or another copy of the game holds it,
// until the end of its scope.
class HeldLock {
  public:
    explicit HeldLock(const std::string& path)
        : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool held = false;

  private:
    int fd;
};

// The id of a process that has ended: it names no process any more.
inline long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// Makes the file at path look untouched for longer than a save could take.
inline void ageFile(const std::string& path) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::seconds(staleReplacementSeconds + 60));
}
