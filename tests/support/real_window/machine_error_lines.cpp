// A machine without a sound device says so once, in whichever pixel test
// first makes a sound: the machine's doing, not that test's.
#include "platform/sfml/sound_device.h"
#include "support/rules/error_lines.h"

namespace {

const bool registered = (allowErrorLineOfTheMachine(noSoundDeviceLine), true);

} // namespace
