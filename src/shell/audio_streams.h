// The sound objects behind shell/audio.h, for the audio file itself and for
// the tests that listen to them. Nothing else reaches into a stream.
#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "shell/audio.h"

extern sf::SoundBuffer encounterSoundBuffers[encounterSoundCount];
extern sf::Sound encounterSound;

extern sf::SoundBuffer cityGate1Buffer;
extern sf::SoundBuffer cityGate3Buffer;
extern sf::SoundBuffer cityGate4Buffer;
extern sf::Sound cityGate1Sound;
extern sf::Sound cityGate3Sound;
extern sf::Sound cityGate4Sound;
extern sf::SoundBuffer dungeonGate1Buffer;
extern sf::SoundBuffer dungeonGate2Buffer;
extern sf::Sound dungeonGate1Sound;
extern sf::Sound dungeonGate2Sound;

extern sf::SoundBuffer cityDoorBuffer;
extern sf::SoundBuffer citySecretDoorBuffer;
extern sf::SoundBuffer dungeonDoorBuffer;
extern sf::SoundBuffer dungeonSecretDoorBuffer;
extern sf::SoundBuffer smithyHammerBuffer;
extern sf::Sound cityDoorSound;
extern sf::Sound citySecretDoorSound;
extern sf::Sound dungeonDoorSound;
extern sf::Sound dungeonSecretDoorSound;
extern sf::Sound smithyHammerSound;

extern sf::SoundBuffer spellBuffer;
extern sf::Sound spellSound;

extern sf::Music locationMusic;
extern sf::Music deathMusic;
