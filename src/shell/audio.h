// The game's sounds and songs, by what they are for: the encounter sounds,
// the gate sounds of character creation, the doors and the smithy's hammer
// in the maze, the spell sound, the location songs of the kings' halls and
// the chapel, the death song, and the song of the place being visited. The
// shell owns every stream; a file that cannot be read is reported by the platform
// and leaves its sound silent.
#pragma once

#include <cstdint>
#include <string>

constexpr int encounterSoundCount = 5;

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

// The song of the place being visited, on a stream of its own so that it
// never cuts a location song. Opens the file (a path from the game folder)
// and plays it once from the start; false, and silence, when it cannot be
// opened.
bool playPlaceMusic(const std::string& file);
// From the start again; nothing when the last file would not open.
void replayPlaceMusic();
void stopPlaceMusic();
// Whether the last file given to playPlaceMusic opened.
bool placeMusicOpened();
// Whether the place's stream is playing now.
bool isPlaceMusicPlaying();

void loadCityGateSounds();
void loadDungeonGateSounds();
void playCityGate1();
void playCityGate3();
void playCityGate4();
void stopCityGate1();
void playDungeonGate1Loop();
void playDungeonGate2();
void stopDungeonGate1Loop();
bool isCityGate3Playing();
bool isCityGate4Playing();

// The doors and the hammer, at every start of a game.
void loadMazeSounds();
// The door the player just passed, by scenario and kind.
void playDoorSound(bool city, bool secret);
// The hammer loops while the player stands at the smithy.
void startSmithyHammer();
void stopSmithyHammer();

// The death song of the music set, from its start; false when it would not
// open (the screen then stays silent).
bool playDeathMusic(bool musicSetB);
void stopDeathMusic();

// Reads the spell sound again on every cast and plays it from the start.
void playSpellSound();
