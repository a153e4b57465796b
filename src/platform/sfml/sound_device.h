// Whether the machine has a sound device to play on. Without one the backend
// makes no sound object of SFML's (with none to play on, SFML's audio
// reports an error every frame and may crash at exit) and plays silently.
#pragma once

// Asked once, on the first use of a sound or song; the first answer holds
// for the whole run.
bool soundDeviceUsable();
// What the game says, once, where there is none.
extern const char* const noSoundDeviceLine;
// Whether soundDeviceUsable has answered: before it, no sound or song was
// ever made, and one destroyed (at exit, say) asks nothing.
bool soundDeviceAsked();
// Whether the audio beneath can write what it plays to a file for a test to
// measure: OpenAL's wave driver can (SFML 2); miniaudio cannot (SFML 3).
bool playbackCanBeRecordedToAFile();
