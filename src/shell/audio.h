// The shared sound effects and the one location music stream: the
// encounter sounds, the gate sounds of character creation, the spell sound,
// and the songs of the kings' halls and the chapel. A file that cannot be
// read is reported by SFML and leaves its sound silent.
#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <cstdint>
#include <string>

constexpr int encounterSoundCount = 5;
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

extern sf::SoundBuffer spellBuffer;
extern sf::Sound spellSound;

extern sf::Music locationMusic;
// Set from the start of a location song until stopLocationMusic, even after
// the song has ended: the stream itself is never asked.
extern bool locationMusicPlaying;

// At every game start.
void loadEncounterSounds();
// n 0 to 4: the City's 0 and 1, the Dungeon's 2 to 4; cuts off what the
// encounter sound was playing. Any other n plays nothing.
void playEncounterSound(std::int32_t n);
// True while no encounter sound is playing or paused.
bool isEncounterSoundStopped();

// Location song 1 to 6 (trolls, goblins, chapel, then the same from the
// second music set), "" for any other number.
std::string locationSongFile(std::int32_t n);
// Starts song n once: does nothing while a location song is marked playing.
void playLocationMusic(std::int32_t n);
void stopLocationMusic();

void loadCityGateSounds();
void loadDungeonGateSounds();
void playCityGate1();
void playCityGate3();
void playCityGate4();
void stopCityGate1();
void playDungeonGate1Loop();
void playDungeonGate2();
void stopDungeonGate1Loop();

// Reads the spell sound again on every cast and plays it from the start.
void playSpellSound();
