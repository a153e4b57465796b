// The screen tests have no sound device: the backend's sounds and songs take
// their silent form, which keeps time on the steady clock as the game does on
// a machine without one.
#include "platform/sfml/sound_device.h"

bool soundDeviceUsable() {
    return false;
}

bool soundDeviceAsked() {
    return true;
}
