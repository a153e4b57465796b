// The sound objects behind shell/audio.h, for the audio file itself and for
// the tests that listen to them. Nothing else reaches into a stream.
#pragma once

#include "platform/sound.h"
#include "shell/audio.h"

extern SoundBuffer encounterSoundBuffers[encounterSoundCount];
extern Sound encounterSound;

extern SoundBuffer cityGate1Buffer;
extern SoundBuffer cityGate3Buffer;
extern SoundBuffer cityGate4Buffer;
extern Sound cityGate1Sound;
extern Sound cityGate3Sound;
extern Sound cityGate4Sound;
extern SoundBuffer dungeonGate1Buffer;
extern SoundBuffer dungeonGate2Buffer;
extern Sound dungeonGate1Sound;
extern Sound dungeonGate2Sound;

extern SoundBuffer cityDoorBuffer;
extern SoundBuffer citySecretDoorBuffer;
extern SoundBuffer dungeonDoorBuffer;
extern SoundBuffer dungeonSecretDoorBuffer;
extern SoundBuffer smithyHammerBuffer;
extern Sound cityDoorSound;
extern Sound citySecretDoorSound;
extern Sound dungeonDoorSound;
extern Sound dungeonSecretDoorSound;
extern Sound smithyHammerSound;

extern SoundBuffer spellBuffer;
extern Sound spellSound;

extern Music locationMusic;
extern Music deathMusic;
