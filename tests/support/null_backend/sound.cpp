// The screen tests have no sound device: sounds and songs take the silent
// form, which keeps time on the steady clock as the game does on a machine
// without one. A file's length is read from its own header.
#include "platform/sound.h"

#include "platform/silent_sounds.h"
#include "support/null_backend/sound_file_shapes.h"

SoundBuffer::~SoundBuffer() {
    silent_sounds::dropBuffer(id, this);
}

bool SoundBuffer::loadFromFile(const std::string& path) {
    return silent_sounds::loadBufferFile(id, this, path, readSoundFileShape);
}

bool SoundBuffer::loadFromSamples(const std::int16_t* samples, std::size_t count, unsigned channels,
                                  unsigned sampleRate) {
    return silent_sounds::loadBufferSamples(id, this, samples, count, channels, sampleRate);
}

float SoundBuffer::durationSeconds() const {
    return silent_sounds::bufferSeconds(id);
}

Sound::~Sound() {
    silent_sounds::dropVoice(id);
}

void Sound::setBuffer(const SoundBuffer& newBuffer) {
    buffer = &newBuffer;
    silent_sounds::setVoiceBuffer(id, &newBuffer);
}

void Sound::play() {
    silent_sounds::playVoice(id);
}

void Sound::pause() {
    silent_sounds::pauseVoice(id);
}

void Sound::stop() {
    silent_sounds::stopVoice(id);
}

SoundStatus Sound::getStatus() const {
    return silent_sounds::voiceStatus(id);
}

void Sound::setLoop(bool loop) {
    silent_sounds::setVoiceLoop(id, loop);
}

bool Sound::getLoop() const {
    return silent_sounds::voiceLoops(id);
}

float Sound::playingOffsetSeconds() const {
    return silent_sounds::voiceOffset(id);
}

Music::~Music() {
    silent_sounds::dropSong(id);
}

bool Music::openFromFile(const std::string& path) {
    return silent_sounds::openSong(id, path, readSoundFileShape);
}

void Music::play() {
    silent_sounds::playSong(id);
}

void Music::stop() {
    silent_sounds::stopSong(id);
}

SoundStatus Music::getStatus() const {
    return silent_sounds::songStatus(id);
}

float Music::durationSeconds() const {
    return silent_sounds::songSeconds(id);
}

unsigned Music::channelCount() const {
    return silent_sounds::songChannels(id);
}
