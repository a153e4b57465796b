// The sound objects behind the game's sounds and songs, one of each for the
// whole run.
#include "shell/audio_streams.h"

SoundBuffer encounterSoundBuffers[encounterSoundCount];
Sound encounterSound;

SoundBuffer cityGate1Buffer;
SoundBuffer cityGate3Buffer;
SoundBuffer cityGate4Buffer;
Sound cityGate1Sound;
Sound cityGate3Sound;
Sound cityGate4Sound;
SoundBuffer dungeonGate1Buffer;
SoundBuffer dungeonGate2Buffer;
Sound dungeonGate1Sound;
Sound dungeonGate2Sound;

SoundBuffer cityDoorBuffer;
SoundBuffer citySecretDoorBuffer;
SoundBuffer dungeonDoorBuffer;
SoundBuffer dungeonSecretDoorBuffer;
SoundBuffer smithyHammerBuffer;
Sound cityDoorSound;
Sound citySecretDoorSound;
Sound dungeonDoorSound;
Sound dungeonSecretDoorSound;
Sound smithyHammerSound;

SoundBuffer spellBuffer;
Sound spellSound;

Music locationMusic;
Music deathMusic;
