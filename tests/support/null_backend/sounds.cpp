// Sounds and songs without a sound device: each keeps time on the steady
// clock, from its start to the end of its samples, as a device would play
// them. Sound files are read with SFML's decoders, which need no device and
// report a file they cannot open themselves, as in the game.
#include <SFML/Audio/InputSoundFile.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "shell/sound.h"
#include "shell/window_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

// One play of samples of a given length: started at a time, or paused at an
// offset into them.
struct Playback {
    SoundStatus status = SoundStatus::stopped;
    Clock::time_point startedAt;
    double pausedAt = 0.0;

    double secondsPlayed() const {
        return std::chrono::duration<double>(Clock::now() - startedAt).count();
    }

    // The status as time has left it: a play that does not loop ends with
    // its samples, and nothing to play never plays.
    SoundStatus statusNow(double length, bool loop) const {
        if (status == SoundStatus::playing &&
            (length <= 0.0 || (!loop && secondsPlayed() >= length))) {
            return SoundStatus::stopped;
        }
        return status;
    }

    double offset(double length, bool loop) const {
        switch (statusNow(length, loop)) {
        case SoundStatus::playing:
            return loop ? std::fmod(secondsPlayed(), length) : secondsPlayed();
        case SoundStatus::paused:
            return pausedAt;
        case SoundStatus::stopped:
            break;
        }
        return 0.0;
    }

    void startAtOffset(double seconds) {
        // Rounded up, so that a resumed play never reads less than its pause.
        startedAt = Clock::now() -
                    std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
        status = SoundStatus::playing;
        pausedAt = 0.0;
    }

    // A paused play resumes; any other starts from the beginning.
    void play(double length, bool loop) {
        const SoundStatus now = statusNow(length, loop);
        if (length <= 0.0) {
            stop();
        } else {
            startAtOffset(now == SoundStatus::paused ? pausedAt : 0.0);
        }
    }

    void pause(double length, bool loop) {
        if (statusNow(length, loop) == SoundStatus::playing) {
            pausedAt = offset(length, loop);
            status = SoundStatus::paused;
        } else if (status == SoundStatus::playing) {
            stop();
        }
    }

    void stop() {
        status = SoundStatus::stopped;
        pausedAt = 0.0;
    }
};

struct Voice {
    const SoundBuffer* buffer = nullptr;
    bool loop = false;
    Playback playback;

    double length() const { return buffer == nullptr ? 0.0 : buffer->durationSeconds(); }
};

struct Song {
    double length = 0.0;
    unsigned channels = 0;
    bool everOpened = false;
    Playback playback;
};

// Never destroyed: global sounds are destroyed at exit in any order.
std::map<std::int32_t, double>& bufferLengths() {
    static auto* lengths = new std::map<std::int32_t, double>;
    return *lengths;
}
std::map<std::int32_t, Voice>& voices() {
    static auto* held = new std::map<std::int32_t, Voice>;
    return *held;
}
std::map<std::int32_t, Song>& songs() {
    static auto* held = new std::map<std::int32_t, Song>;
    return *held;
}

std::int32_t nextId = 1;

// The record of an object, made with its handle on first use.
template <typename Record>
Record& recordOf(std::map<std::int32_t, Record>& records, std::int32_t& id) {
    if (id == 0) {
        id = nextId++;
    }
    return records[id];
}

template <typename Record>
const Record* foundRecord(const std::map<std::int32_t, Record>& records, std::int32_t id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

double lengthOf(std::uint64_t sampleCount, unsigned channels, unsigned sampleRate) {
    return channels == 0 || sampleRate == 0
               ? 0.0
               : static_cast<double>(sampleCount) / channels / sampleRate;
}

// As the platform's buffer reads a file: every sample it announces must be
// there.
bool readsToItsEnd(sf::InputSoundFile& file) {
    std::vector<std::int16_t> chunk(4096);
    std::uint64_t left = file.getSampleCount();
    while (left > 0) {
        const std::uint64_t read = file.read(
            chunk.data(), std::min<std::uint64_t>(left, static_cast<std::uint64_t>(chunk.size())));
        if (read == 0) {
            return false;
        }
        left -= std::min(read, left);
    }
    return true;
}

// Loading a buffer stops every sound that plays it, as the platform's does.
void holdSamples(std::int32_t& id, const SoundBuffer* buffer, double length) {
    recordOf(bufferLengths(), id) = length;
    for (auto& entry : voices()) {
        if (entry.second.buffer == buffer) {
            entry.second.playback.stop();
        }
    }
}

} // namespace

SoundBuffer::~SoundBuffer() {
    for (auto& entry : voices()) {
        if (entry.second.buffer == this) {
            entry.second.playback.stop();
            entry.second.buffer = nullptr;
        }
    }
    bufferLengths().erase(id);
}

bool SoundBuffer::loadFromFile(const std::string& path) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path) || !readsToItsEnd(file)) {
        // As the platform's: the buffer keeps what it held.
        return false;
    }
    const double length =
        lengthOf(file.getSampleCount(), file.getChannelCount(), file.getSampleRate());
    holdSamples(id, this, length);
    return length > 0.0;
}

bool SoundBuffer::loadFromSamples(const std::int16_t* samples, std::size_t count, unsigned channels,
                                  unsigned sampleRate) {
    const bool usable = samples != nullptr && count > 0 && channels > 0 && sampleRate > 0;
    if (!usable) {
        // As the platform's: reported, and the buffer keeps what it held.
        platformErrors() << "Failed to load a sound buffer from samples (count: " << count
                         << ", channels: " << channels << ", sample rate: " << sampleRate << ")"
                         << std::endl;
        return false;
    }
    holdSamples(id, this, lengthOf(count, channels, sampleRate));
    return true;
}

float SoundBuffer::durationSeconds() const {
    const double* length = foundRecord(bufferLengths(), id);
    return length == nullptr ? 0.0f : static_cast<float>(*length);
}

Sound::~Sound() {
    voices().erase(id);
}

void Sound::setBuffer(const SoundBuffer& newBuffer) {
    Voice& voice = recordOf(voices(), id);
    voice.playback.stop();
    voice.buffer = &newBuffer;
    buffer = &newBuffer;
}

void Sound::play() {
    Voice& voice = recordOf(voices(), id);
    voice.playback.play(voice.length(), voice.loop);
}

void Sound::pause() {
    Voice& voice = recordOf(voices(), id);
    voice.playback.pause(voice.length(), voice.loop);
}

void Sound::stop() {
    recordOf(voices(), id).playback.stop();
}

SoundStatus Sound::getStatus() const {
    const Voice* voice = foundRecord(voices(), id);
    return voice == nullptr ? SoundStatus::stopped
                            : voice->playback.statusNow(voice->length(), voice->loop);
}

// A play that stops looping goes on to the end of the round it is in.
void Sound::setLoop(bool loop) {
    Voice& voice = recordOf(voices(), id);
    const SoundStatus now = voice.playback.statusNow(voice.length(), voice.loop);
    if (now == SoundStatus::playing) {
        voice.playback.startAtOffset(voice.playback.offset(voice.length(), voice.loop));
    } else if (now == SoundStatus::stopped) {
        voice.playback.stop();
    }
    voice.loop = loop;
}

bool Sound::getLoop() const {
    const Voice* voice = foundRecord(voices(), id);
    return voice != nullptr && voice->loop;
}

float Sound::playingOffsetSeconds() const {
    const Voice* voice = foundRecord(voices(), id);
    return voice == nullptr
               ? 0.0f
               : static_cast<float>(voice->playback.offset(voice->length(), voice->loop));
}

Music::~Music() {
    songs().erase(id);
}

// A file that cannot be opened leaves the stream closed, as the platform's
// does.
bool Music::openFromFile(const std::string& path) {
    Song& song = recordOf(songs(), id);
    song.playback.stop();
    song.length = 0.0;
    song.channels = 0;
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) {
        return false;
    }
    song.length = lengthOf(file.getSampleCount(), file.getChannelCount(), file.getSampleRate());
    song.channels = file.getChannelCount();
    song.everOpened = true;
    return true;
}

// A stream that never opened a file does not play, and says so, as the
// platform's does: the game must not ask it to.
void Music::play() {
    Song& song = recordOf(songs(), id);
    if (!song.everOpened) {
        platformErrors() << "Failed to play audio stream: no sound file was ever opened"
                         << std::endl;
        return;
    }
    song.playback.play(song.length, false);
}

void Music::stop() {
    recordOf(songs(), id).playback.stop();
}

SoundStatus Music::getStatus() const {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? SoundStatus::stopped : song->playback.statusNow(song->length, false);
}

float Music::durationSeconds() const {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? 0.0f : static_cast<float>(song->length);
}

unsigned Music::channelCount() const {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? 0 : song->channels;
}
