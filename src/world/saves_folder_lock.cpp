/*
 * Takes an exclusive advisory flock on a lock file of its own and keeps a readable reason whenever
 * it cannot. The constructor makes the whole attempt: it opens the file, checks that it is a
 * regular file, then tries without blocking until a deadline. On success the descriptor stays in
 * fd until the destructor closes it. On every failure path the descriptor is closed, fd stays -1
 * and why is set. The wait and the after-try hook are file-wide state that the test setter
 * replaces, and each constructor reads them when it starts.
 */
#include "world/saves_folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

const char* const savesFolderLockPath = "data/saves/saveGames.lock";

namespace {

std::chrono::milliseconds lockWait = savesFolderLockWait;
void (*afterHeldTryHook)() = nullptr;

// Another copy holds the lock for one list's writing: a few milliseconds.
constexpr std::chrono::milliseconds retryEvery{20};

std::string failed(const char* step, int error) {
    return std::string(step) + savesFolderLockPath + ": " + std::strerror(error);
}

} // namespace

SavesFolderLock::SavesFolderLock() {
    // Opened for writing, though nothing is written: over NFS an exclusive
    // flock is a byte-range lock, which needs it.
    const int opened =
        ::open(savesFolderLockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (opened < 0) {
        why = failed("opening ", errno);
        return;
    }
    struct stat info = {};
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = std::string(savesFolderLockPath) + " is not a regular file";
        ::close(opened);
        return;
    }
    // The deadline is on the steady clock, so changes to the wall clock neither stretch nor cut
    // it. With a zero wait, the first try that finds the lock held already meets the deadline, so
    // the lock is tried once.
    const auto giveUpAt = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
        if (::flock(opened, LOCK_EX | LOCK_NB) == 0) {
            fd = opened;
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            why = failed("locking ", errno);
            break;
        }
        if (afterHeldTryHook != nullptr) {
            afterHeldTryHook();
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUpAt) {
            why = std::string(savesFolderLockPath) + " is held by another copy of the game";
            break;
        }
        // The sleep never runs past the deadline, so the last try lands close to it; the default
        // 3000 ms wait gives about 150 tries.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(retryEvery, giveUpAt - now));
    }
    ::close(opened);
}

SavesFolderLock::~SavesFolderLock() {
    // Closing lets the lock go.
    if (fd >= 0) {
        ::close(fd);
    }
}

void setSavesFolderLockWaitForTests(std::chrono::milliseconds wait, void (*afterHeldTry)()) {
    lockWait = wait;
    afterHeldTryHook = afterHeldTry;
}
