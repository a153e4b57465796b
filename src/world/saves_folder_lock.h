// The lock on the saves folder that a copy of the game holds from reading
// the folder to renaming the slot list, so that a list it writes never
// misses a slot another copy saved meanwhile. An advisory lock (flock) on a
// file of its own beside the list: the lock ends with its holder, and a file
// left behind locks nothing.
#pragma once

#include <chrono>
#include <string>

extern const char* const savesFolderLockPath;

// How long a copy waits for another to let the folder go.
constexpr std::chrono::milliseconds savesFolderLockWait{3000};

class SavesFolderLock {
  public:
    // Takes the lock, waiting for another copy at most the wait.
    SavesFolderLock();
    ~SavesFolderLock();
    SavesFolderLock(const SavesFolderLock&) = delete;
    SavesFolderLock& operator=(const SavesFolderLock&) = delete;

    bool held() const { return fd >= 0; }
    // Why it is not held ("data/saves/saveGames.lock is held by another copy
    // of the game").
    const std::string& problem() const { return why; }

  private:
    int fd = -1;
    std::string why;
};

// Tests: the wait (zero tries once), and what runs after each try that found
// the lock held (nullptr: nothing). resetWorldForTests puts back the game's.
void setSavesFolderLockWaitForTests(std::chrono::milliseconds wait, void (*afterHeldTry)());
