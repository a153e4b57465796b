// The game's sounds and songs, played by what they are for.
#include "shell/audio.h"

#include "shell/audio_streams.h"

bool locationMusicPlaying = false;

namespace {

Music placeMusic;
bool placeMusicOpen = false;

const char* const encounterSoundFiles[encounterSoundCount] = {
    "data/audio/cityEncounter2.ogg", "data/audio/cityEncounter1.ogg", "data/audio/e1.ogg",
    "data/audio/e2.ogg", "data/audio/e3.ogg"};

const char* const locationSongFiles[6] = {"data/audio/trolls.ogg",    "data/audio/goblins.ogg",
                                          "data/audio/chapel.ogg",    "data/audio/B/trolls.ogg",
                                          "data/audio/B/goblins.ogg", "data/audio/B/chapel.ogg"};

void loadAndAttach(SoundBuffer& buffer, Sound& sound, const char* file) {
    buffer.loadFromFile(file);
    sound.setBuffer(buffer);
}

void playFromStart(Sound& sound) {
    sound.stop();
    sound.play();
}

} // namespace

void loadEncounterSounds() {
    for (int i = 0; i < encounterSoundCount; ++i) {
        encounterSoundBuffers[i].loadFromFile(encounterSoundFiles[i]);
    }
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
    return locationSongFiles[n - 1];
}

void playLocationMusic(std::int32_t n) {
    if (locationMusicPlaying) {
        return;
    }
    const std::string file = locationSongFile(n);
    // A file that cannot be opened is reported once by the platform; playing the
    // stream then (or one never opened) would only add a second report.
    const bool opened = file.empty() || locationMusic.openFromFile(file);
    if (opened && locationMusic.channelCount() > 0) {
        locationMusic.play();
    }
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
    loadAndAttach(cityGate1Buffer, cityGate1Sound, "data/audio/cityGate1.ogg");
    loadAndAttach(cityGate3Buffer, cityGate3Sound, "data/audio/cityGate3v2.ogg");
    loadAndAttach(cityGate4Buffer, cityGate4Sound, "data/audio/cityGate4.ogg");
}

void loadDungeonGateSounds() {
    loadAndAttach(dungeonGate1Buffer, dungeonGate1Sound, "data/audio/gate1.wav");
    loadAndAttach(dungeonGate2Buffer, dungeonGate2Sound, "data/audio/gate2.wav");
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

void loadMazeSounds() {
    loadAndAttach(cityDoorBuffer, cityDoorSound, "data/audio/cityDoor.wav");
    loadAndAttach(citySecretDoorBuffer, citySecretDoorSound, "data/audio/citySecretDoor.wav");
    loadAndAttach(dungeonDoorBuffer, dungeonDoorSound, "data/audio/dungeonDoor.wav");
    loadAndAttach(dungeonSecretDoorBuffer, dungeonSecretDoorSound,
                  "data/audio/dungeonSecretDoor.wav");
    loadAndAttach(smithyHammerBuffer, smithyHammerSound, "data/audio/smithyHammer3.wav");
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
    deathMusic.stop();
    const bool opened =
        deathMusic.openFromFile(musicSetB ? "data/audio/B/death.ogg" : "data/audio/death.ogg");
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
    spellBuffer.loadFromFile("data/audio/spell.wav");
    spellSound.setBuffer(spellBuffer);
    spellSound.play();
}
