#include "platform/silent_sounds.h"

#include <chrono>
#include <cmath>
#include <map>

#include "platform/media_files.h"
#include "platform/platform_errors.h"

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

double lengthOf(const SoundFileShape& shape) {
    return lengthOf(shape.sampleCount, shape.channels, shape.sampleRate);
}

// Loading a buffer stops every sound that plays it, as a device's does.
void holdSamples(std::int32_t& id, const SoundBuffer* buffer, double length) {
    recordOf(bufferLengths(), id) = length;
    for (auto& entry : voices()) {
        if (entry.second.buffer == buffer) {
            entry.second.playback.stop();
        }
    }
}

} // namespace

namespace silent_sounds {

void dropBuffer(std::int32_t id, const SoundBuffer* buffer) {
    for (auto& entry : voices()) {
        if (entry.second.buffer == buffer) {
            entry.second.playback.stop();
            entry.second.buffer = nullptr;
        }
    }
    bufferLengths().erase(id);
}

bool loadBufferFile(std::int32_t& id, const SoundBuffer* buffer, const std::string& path,
                    SoundFileReader readWhole) {
    // The buffer keeps what it held when the bytes do not decode.
    double length = 0.0;
    const bool decoded = decodeMediaFile(path, [&length, readWhole](const std::string& bytes) {
        const std::optional<SoundFileShape> shape = readWhole(bytes);
        if (!shape) {
            return false;
        }
        length = lengthOf(*shape);
        return true;
    });
    if (decoded) {
        holdSamples(id, buffer, length);
    }
    return decoded && length > 0.0;
}

bool loadBufferSamples(std::int32_t& id, const SoundBuffer* buffer, const std::int16_t* samples,
                       std::size_t count, unsigned channels, unsigned sampleRate) {
    const bool usable =
        samples != nullptr && count > 0 && channels > 0 && channels <= 2 && sampleRate > 0;
    if (!usable) {
        // The buffer keeps what it held.
        reportUnusableSamples(count, channels, sampleRate);
        return false;
    }
    holdSamples(id, buffer, lengthOf(count, channels, sampleRate));
    return true;
}

float bufferSeconds(std::int32_t id) {
    const double* length = foundRecord(bufferLengths(), id);
    return length == nullptr ? 0.0f : static_cast<float>(*length);
}

void dropVoice(std::int32_t id) {
    voices().erase(id);
}

void setVoiceBuffer(std::int32_t& id, const SoundBuffer* buffer) {
    Voice& voice = recordOf(voices(), id);
    voice.playback.stop();
    voice.buffer = buffer;
}

void playVoice(std::int32_t& id) {
    Voice& voice = recordOf(voices(), id);
    voice.playback.play(voice.length(), voice.loop);
}

void pauseVoice(std::int32_t& id) {
    Voice& voice = recordOf(voices(), id);
    voice.playback.pause(voice.length(), voice.loop);
}

void stopVoice(std::int32_t& id) {
    recordOf(voices(), id).playback.stop();
}

SoundStatus voiceStatus(std::int32_t id) {
    const Voice* voice = foundRecord(voices(), id);
    return voice == nullptr ? SoundStatus::stopped
                            : voice->playback.statusNow(voice->length(), voice->loop);
}

// A play that stops looping goes on to the end of the round it is in.
void setVoiceLoop(std::int32_t& id, bool loop) {
    Voice& voice = recordOf(voices(), id);
    const SoundStatus now = voice.playback.statusNow(voice.length(), voice.loop);
    if (now == SoundStatus::playing) {
        voice.playback.startAtOffset(voice.playback.offset(voice.length(), voice.loop));
    } else if (now == SoundStatus::stopped) {
        voice.playback.stop();
    }
    voice.loop = loop;
}

bool voiceLoops(std::int32_t id) {
    const Voice* voice = foundRecord(voices(), id);
    return voice != nullptr && voice->loop;
}

float voiceOffset(std::int32_t id) {
    const Voice* voice = foundRecord(voices(), id);
    return voice == nullptr
               ? 0.0f
               : static_cast<float>(voice->playback.offset(voice->length(), voice->loop));
}

void dropSong(std::int32_t id) {
    songs().erase(id);
}

// A file that cannot be opened leaves the stream closed.
bool openSong(std::int32_t& id, const std::string& path, SoundFileReader readOpening) {
    Song& song = recordOf(songs(), id);
    song.playback.stop();
    song.length = 0.0;
    song.channels = 0;
    song.everOpened = false;
    return decodeMediaFile(path, [&song, readOpening](const std::string& bytes) {
        const std::optional<SoundFileShape> shape = readOpening(bytes);
        if (!shape) {
            return false;
        }
        song.length = lengthOf(*shape);
        song.channels = shape->channels;
        song.everOpened = true;
        return true;
    });
}

// A stream whose file did not open does not play, and says so: the game
// must not ask it to.
void playSong(std::int32_t& id) {
    Song& song = recordOf(songs(), id);
    if (!song.everOpened) {
        reportSongNeverOpened();
        return;
    }
    song.playback.play(song.length, false);
}

void stopSong(std::int32_t& id) {
    recordOf(songs(), id).playback.stop();
}

SoundStatus songStatus(std::int32_t id) {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? SoundStatus::stopped : song->playback.statusNow(song->length, false);
}

float songSeconds(std::int32_t id) {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? 0.0f : static_cast<float>(song->length);
}

unsigned songChannels(std::int32_t id) {
    const Song* song = foundRecord(songs(), id);
    return song == nullptr ? 0 : song->channels;
}

} // namespace silent_sounds
