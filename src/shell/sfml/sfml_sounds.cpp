// Sounds and songs through SFML's audio.
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <map>

#include "shell/sound.h"

namespace {

// Each kind by its handle, never destroyed: global sounds are destroyed at
// exit in any order.
template <typename T> std::map<std::int32_t, T*>& held() {
    // The map is allocated and never freed, so it outlives the destruction of globals; each of the
    // three kinds has a map of its own.
    static auto* objects = new std::map<std::int32_t, T*>;
    return *objects;
}

// One counter serves all kinds, so no handle is handed out twice. 0 means no object yet.
std::int32_t lastId = 0;

// The object is made on first use. A zero handle takes the next number, which is written back into
// the caller's id, and later calls reach the same object.
template <typename T> T& own(std::int32_t& id) {
    if (id == 0) {
        id = ++lastId;
        held<T>()[id] = new T;
    }
    return *held<T>()[id];
}

// The object behind a handle, or nullptr for one never used. A stand-in
// object would be an audio resource of its own that keeps the device open
// past the exit.
template <typename T> const T* find(std::int32_t id) {
    // Unlike own, this never creates an object, so queries on an unused wrapper open no audio
    // resource.
    const auto found = held<T>().find(id);
    return found == held<T>().end() ? nullptr : found->second;
}

// The handle goes back to 0 even when nothing was held, so a later own makes a fresh object.
template <typename T> void release(std::int32_t& id) {
    const auto found = held<T>().find(id);
    if (found != held<T>().end()) {
        delete found->second;
        held<T>().erase(found);
    }
    id = 0;
}

SoundStatus statusOf(sf::SoundSource::Status status) {
    switch (status) {
    case sf::SoundSource::Playing:
        return SoundStatus::playing;
    case sf::SoundSource::Paused:
        return SoundStatus::paused;
    // Stopped, and any status not listed, maps to stopped.
    default:
        return SoundStatus::stopped;
    }
}

} // namespace

SoundBuffer::~SoundBuffer() {
    release<sf::SoundBuffer>(id);
}

// Loading again into a used buffer reloads the same SFML buffer under its handle.
bool SoundBuffer::loadFromFile(const std::string& path) {
    return own<sf::SoundBuffer>(id).loadFromFile(path);
}

bool SoundBuffer::loadFromSamples(const std::int16_t* samples, std::size_t count, unsigned channels,
                                  unsigned sampleRate) {
    return own<sf::SoundBuffer>(id).loadFromSamples(samples, count, channels, sampleRate);
}

float SoundBuffer::durationSeconds() const {
    const sf::SoundBuffer* samples = find<sf::SoundBuffer>(id);
    // A buffer never loaded reports 0 seconds.
    return samples == nullptr ? 0.0f : samples->getDuration().asSeconds();
}

Sound::~Sound() {
    release<sf::Sound>(id);
}

void Sound::setBuffer(const SoundBuffer& newBuffer) {
    // The buffer's samples live under the buffer's own handle.
    own<sf::Sound>(id).setBuffer(own<sf::SoundBuffer>(newBuffer.id));
    buffer = &newBuffer;
}

void Sound::play() {
    own<sf::Sound>(id).play();
}

void Sound::pause() {
    own<sf::Sound>(id).pause();
}

void Sound::stop() {
    own<sf::Sound>(id).stop();
}

SoundStatus Sound::getStatus() const {
    const sf::Sound* sound = find<sf::Sound>(id);
    // A sound never used reads as stopped, not looping and at offset 0.
    return sound == nullptr ? SoundStatus::stopped : statusOf(sound->getStatus());
}

void Sound::setLoop(bool loop) {
    own<sf::Sound>(id).setLoop(loop);
}

bool Sound::getLoop() const {
    const sf::Sound* sound = find<sf::Sound>(id);
    return sound != nullptr && sound->getLoop();
}

float Sound::playingOffsetSeconds() const {
    const sf::Sound* sound = find<sf::Sound>(id);
    return sound == nullptr ? 0.0f : sound->getPlayingOffset().asSeconds();
}

Music::~Music() {
    release<sf::Music>(id);
}

// A second open reuses the same SFML music object.
bool Music::openFromFile(const std::string& path) {
    return own<sf::Music>(id).openFromFile(path);
}

void Music::play() {
    own<sf::Music>(id).play();
}

void Music::stop() {
    own<sf::Music>(id).stop();
}

SoundStatus Music::getStatus() const {
    const sf::Music* music = find<sf::Music>(id);
    return music == nullptr ? SoundStatus::stopped : statusOf(music->getStatus());
}

float Music::durationSeconds() const {
    const sf::Music* music = find<sf::Music>(id);
    return music == nullptr ? 0.0f : music->getDuration().asSeconds();
}

unsigned Music::channelCount() const {
    const sf::Music* music = find<sf::Music>(id);
    // A song never opened has 0 channels.
    return music == nullptr ? 0u : music->getChannelCount();
}
