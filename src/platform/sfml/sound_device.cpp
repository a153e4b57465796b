#include "platform/sfml/sound_device.h"

#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <unistd.h>

#include "platform/platform_errors.h"
#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_errors.h"

namespace {

// The libraries beneath the audio (ALSA's, OpenAL's) write straight to
// standard error while they look for a device and find none: the look is
// made with it pointed at nothing, and the game says what it found itself.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nothing >= 0) {
            ::dup2(nothing, STDERR_FILENO);
        }
        if (nothing >= 0) {
            ::close(nothing);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved = -1;
};

bool asked = false;

bool probe() {
    asked = true;
    bool usable = false;
    {
        const QuietStandardError quiet;
        const LibraryReportsWithheld withheld;
        usable = sfml_compat::playbackDeviceOpens();
    }
    if (!usable) {
        platformErrors() << noSoundDeviceLine << std::endl;
    }
    return usable;
}

} // namespace

const char* const noSoundDeviceLine =
    "Error: no sound device could be opened, so the game plays silently";

bool soundDeviceUsable() {
    static const bool usable = probe();
    return usable;
}

bool soundDeviceAsked() {
    return asked;
}

bool playbackCanBeRecordedToAFile() {
    return sfml_compat::playbackRecordsToAFile;
}
