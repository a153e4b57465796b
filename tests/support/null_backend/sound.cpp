// The screen tests have no sound device: sounds and songs take the silent
// form, which keeps time on the steady clock as the game does on a machine
// without one. stb_vorbis measures an Ogg Vorbis file; a WAV file's length
// is read from its header.
#include "platform/sound.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The library's declarations alone: its code is in libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/silent_sounds.h"
#include "platform/sound_loading.h"

namespace {

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// A WAV file's format and data chunks: PCM samples, every one the data chunk
// announces there.
std::optional<SoundFileShape> waveShape(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    std::optional<SoundFileShape> format;
    unsigned bytesPerSample = 0;
    for (std::size_t at = 12; bytes.size() - at >= 8;) {
        const std::uint64_t length = littleEndian(bytes, at + 4, 4);
        if (length > bytes.size() - at - 8) {
            return std::nullopt;
        }
        if (bytes.compare(at, 4, "fmt ") == 0) {
            if (length < 16) {
                return std::nullopt;
            }
            const unsigned channels = littleEndian(bytes, at + 10, 2);
            const unsigned rate = littleEndian(bytes, at + 12, 4);
            const unsigned bits = littleEndian(bytes, at + 22, 2);
            const bool usable = littleEndian(bytes, at + 8, 2) == 1 && channels > 0 && rate > 0 &&
                                (bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
                                littleEndian(bytes, at + 20, 2) == channels * (bits / 8);
            if (!usable) {
                return std::nullopt;
            }
            format = SoundFileShape{0, channels, rate};
            bytesPerSample = bits / 8;
        } else if (bytes.compare(at, 4, "data") == 0) {
            if (format) {
                format->sampleCount = length / bytesPerSample;
            }
            return format;
        }
        // Chunks are padded to an even length.
        at = std::min<std::uint64_t>(bytes.size(), at + 8 + length + length % 2);
    }
    return std::nullopt;
}

// An Ogg Vorbis stream's channels, rate and announced length (its last
// page's); with `whole`, only when it decodes to exactly that length.
std::optional<SoundFileShape> vorbisShape(const std::string& bytes, bool whole) {
    int error = 0;
    stb_vorbis* stream =
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &error, nullptr);
    if (stream == nullptr) {
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const std::uint64_t frames = stb_vorbis_stream_length_in_samples(stream);
    std::uint64_t decoded = 0;
    bool clean = true;
    if (whole) {
        std::vector<short> chunk(4096);
        for (;;) {
            const int got = stb_vorbis_get_samples_short_interleaved(
                stream, info.channels, chunk.data(), static_cast<int>(chunk.size()));
            if (got <= 0) {
                break;
            }
            decoded += static_cast<std::uint64_t>(got);
        }
        // A stream cut inside a page decodes past its last whole page.
        clean = decoded == frames && stb_vorbis_get_error(stream) == VORBIS__no_error;
    }
    stb_vorbis_close(stream);
    if (info.channels <= 0 || info.sample_rate == 0 || frames == 0 || !clean) {
        return std::nullopt;
    }
    const auto channels = static_cast<unsigned>(info.channels);
    return SoundFileShape{frames * channels, channels, info.sample_rate};
}

// Known by content, whatever the file's name.
std::optional<SoundFileShape> soundFileShape(const std::string& bytes, bool whole) {
    if (bytes.compare(0, 4, "RIFF") == 0) {
        return waveShape(bytes);
    }
    return bytes.compare(0, 4, "OggS") == 0 ? vorbisShape(bytes, whole) : std::nullopt;
}

std::optional<SoundFileShape> readWholeSoundFile(const std::string& bytes) {
    return soundFileShape(bytes, true);
}

std::optional<SoundFileShape> readSoundFileOpening(const std::string& bytes) {
    return soundFileShape(bytes, false);
}

} // namespace

SoundBuffer::~SoundBuffer() {
    silent_sounds::dropBuffer(id, this);
}

// One file after the other: what it gives is the same.
void loadSoundFiles(const SoundLoad* files, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        files[i].buffer->loadFromFile(files[i].path);
    }
}

bool SoundBuffer::loadFromFile(const std::string& path) {
    return silent_sounds::loadBufferFile(id, this, path, readWholeSoundFile);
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
    return silent_sounds::openSong(id, path, readSoundFileOpening);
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
