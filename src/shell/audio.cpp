// The game's sounds and songs, played by what they are for.
#include "shell/audio.h"

#include <vector>

#include "platform/sound_loading.h"

#include "shell/audio_streams.h"
#include "shell/song_files.h"
#include "shell/sound_files.h"

bool locationMusicPlaying = false;

namespace {

// The place's own stream; placeMusicOpen records only whether the latest openFromFile on it
// succeeded.
Music placeMusic;
bool placeMusicOpen = false;

// Indexed by playEncounterSound's n, in the same order as encounterSoundBuffers, which
// loadEncounterSounds fills from these effects.
const std::int32_t encounterSounds[encounterSoundCount] = {
    SoundEffect::cityEncounter2, SoundEffect::cityEncounter1, SoundEffect::dungeonEncounter1,
    SoundEffect::dungeonEncounter2, SoundEffect::dungeonEncounter3};

// Location songs 1 to 3 in the first music set, 4 to 6 the same in the second.
const std::int32_t locationSongs[3] = {Song::trolls, Song::goblins, Song::chapel};

// Loads on the calling thread; the sound is bound even when the load fails, leaving it on whatever
// the buffer held before.
void loadAndAttach(SoundBuffer& buffer, Sound& sound, std::int32_t soundEffect) {
    buffer.loadFromFile(soundFile(soundEffect));
    sound.setBuffer(buffer);
}

// Stopping rewinds, so play begins at the start whether the sound was playing, paused or stopped.
void playFromStart(Sound& sound) {
    sound.stop();
    sound.play();
}

} // namespace

// The five buffers are decoded together by loadSoundFiles; none is bound here, since
// playEncounterSound binds the chosen one at each play.
void loadEncounterSounds() {
    std::vector<SoundLoad> files;
    for (int i = 0; i < encounterSoundCount; ++i) {
        files.push_back(
            {.buffer = &encounterSoundBuffers[i], .path = soundFile(encounterSounds[i])});
    }
    loadSoundFiles(files.data(), files.size());
}

void playEncounterSound(std::int32_t n) {
    if (n < 0 || n >= encounterSoundCount) {
        return;
    }
    // Setting the buffer stops what the sound played.
    encounterSound.setBuffer(encounterSoundBuffers[n]);
    encounterSound.play();
}

bool isEncounterSoundStopped() {
    return encounterSound.getStatus() == SoundStatus::stopped;
}

std::string locationSongFile(std::int32_t n) {
    if (n < 1 || n > 6) {
        return "";
    }
    // Example: n = 5 gives locationSongs[1], goblins, from the second set since 5 > 3; n = 3 gives
    // chapel from the first.
    return songFile(locationSongs[(n - 1) % 3], n > 3);
}

void playLocationMusic(std::int32_t n) {
    if (locationMusicPlaying) {
        return;
    }
    const std::string file = locationSongFile(n);
    // A file that cannot be opened is reported once by the platform; playing the
    // stream then (or one never opened) would only add a second report.
    const bool opened = file.empty() || locationMusic.openFromFile(file);
    // Plays only when the open succeeded, or was skipped for an out-of-range n, and the stream
    // reports channels to play.
    if (opened && locationMusic.channelCount() > 0) {
        locationMusic.play();
    }
    // Set even when nothing opened or played, so later calls do nothing until stopLocationMusic
    // clears it.
    locationMusicPlaying = true;
}

void stopLocationMusic() {
    locationMusicPlaying = false;
    locationMusic.stop();
}

bool playPlaceMusic(const std::string& file) {
    // Playing a stream that never opened would report the file a second time.
    placeMusicOpen = placeMusic.openFromFile(file);
    if (placeMusicOpen) {
        placeMusic.play();
    }
    return placeMusicOpen;
}

void replayPlaceMusic() {
    if (placeMusicOpen) {
        placeMusic.stop();
        placeMusic.play();
    }
}

void stopPlaceMusic() {
    placeMusic.stop();
}

bool placeMusicOpened() {
    return placeMusicOpen;
}

bool isPlaceMusicPlaying() {
    return placeMusic.getStatus() == SoundStatus::playing;
}

void loadCityGateSounds() {
    loadAndAttach(cityGate1Buffer, cityGate1Sound, SoundEffect::cityGate1);
    loadAndAttach(cityGate3Buffer, cityGate3Sound, SoundEffect::cityGate3);
    loadAndAttach(cityGate4Buffer, cityGate4Sound, SoundEffect::cityGate4);
}

void loadDungeonGateSounds() {
    loadAndAttach(dungeonGate1Buffer, dungeonGate1Sound, SoundEffect::dungeonGate1);
    loadAndAttach(dungeonGate2Buffer, dungeonGate2Sound, SoundEffect::dungeonGate2);
    // Only this gate sound repeats; playDungeonGate1Loop restarts it and it runs until
    // stopDungeonGate1Loop.
    dungeonGate1Sound.setLoop(true);
}

void playCityGate1() {
    playFromStart(cityGate1Sound);
}
void playCityGate3() {
    playFromStart(cityGate3Sound);
}
void playCityGate4() {
    playFromStart(cityGate4Sound);
}
void stopCityGate1() {
    cityGate1Sound.stop();
}
void playDungeonGate1Loop() {
    playFromStart(dungeonGate1Sound);
}
void playDungeonGate2() {
    playFromStart(dungeonGate2Sound);
}
void stopDungeonGate1Loop() {
    dungeonGate1Sound.stop();
}

bool isCityGate3Playing() {
    return cityGate3Sound.getStatus() == SoundStatus::playing;
}
bool isCityGate4Playing() {
    return cityGate4Sound.getStatus() == SoundStatus::playing;
}

// The five door and hammer buffers are decoded together; each sound is bound only after every load
// has finished.
void loadMazeSounds() {
    struct Attached {
        SoundBuffer& buffer;
        Sound& sound;
        std::int32_t soundEffect;
    };
    const Attached sounds[] = {
        {cityDoorBuffer, cityDoorSound, SoundEffect::cityDoor},
        {citySecretDoorBuffer, citySecretDoorSound, SoundEffect::citySecretDoor},
        {dungeonDoorBuffer, dungeonDoorSound, SoundEffect::dungeonDoor},
        {dungeonSecretDoorBuffer, dungeonSecretDoorSound, SoundEffect::dungeonSecretDoor},
        {smithyHammerBuffer, smithyHammerSound, SoundEffect::smithyHammer},
    };
    std::vector<SoundLoad> files;
    for (const Attached& attached : sounds) {
        files.push_back({.buffer = &attached.buffer, .path = soundFile(attached.soundEffect)});
    }
    loadSoundFiles(files.data(), files.size());
    for (const Attached& attached : sounds) {
        attached.sound.setBuffer(attached.buffer);
    }
    // Looping keeps the hammer going from startSmithyHammer until stopSmithyHammer.
    smithyHammerSound.setLoop(true);
}

void playDoorSound(bool city, bool secret) {
    if (secret) {
        (city ? citySecretDoorSound : dungeonSecretDoorSound).play();
    } else {
        (city ? cityDoorSound : dungeonDoorSound).play();
    }
}

void startSmithyHammer() {
    smithyHammerSound.play();
}
void stopSmithyHammer() {
    smithyHammerSound.stop();
}

bool playDeathMusic(bool musicSetB) {
    // Stopped first so that a second call ends the song already playing before the file is opened
    // again.
    deathMusic.stop();
    const bool opened = deathMusic.openFromFile(songFile(Song::death, musicSetB));
    if (opened) {
        deathMusic.play();
    }
    return opened;
}

void stopDeathMusic() {
    deathMusic.stop();
}

void playSpellSound() {
    // Loading a buffer stops the sounds that use it, so a second cast
    // restarts the sound from its beginning.
    spellBuffer.loadFromFile(soundFile(SoundEffect::spell));
    spellSound.setBuffer(spellBuffer);
    spellSound.play();
}
