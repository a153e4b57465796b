// Sounds and songs kept in time without a sound device: each plays from its
// start to the end of its samples on the steady clock, as a device would.
// The real backend takes them when the machine has no usable device, and
// the screen tests' null backend always. Each function stands for the seam's
// member of its name, on the object's handle; a backend gives the reader
// that measures a sound file's bytes with its own decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sound.h"

// What a sound file holds, as a decoder reads it: its samples over all its
// channels, the channels and the rate.
struct SoundFileShape {
    std::uint64_t sampleCount = 0;
    unsigned channels = 0;
    unsigned sampleRate = 0;
};

// Measures a sound file's bytes; nothing when they do not decode.
using SoundFileReader = std::optional<SoundFileShape> (*)(const std::string& bytes);

namespace silent_sounds {

void dropBuffer(std::int32_t id, const SoundBuffer* buffer);
// The reader reads the file as a device's buffer would: every sample it
// announces must be there.
bool loadBufferFile(std::int32_t& id, const SoundBuffer* buffer, const std::string& path,
                    SoundFileReader readWhole);
bool loadBufferSamples(std::int32_t& id, const SoundBuffer* buffer, const std::int16_t* samples,
                       std::size_t count, unsigned channels, unsigned sampleRate);
float bufferSeconds(std::int32_t id);

void dropVoice(std::int32_t id);
void setVoiceBuffer(std::int32_t& id, const SoundBuffer* buffer);
void playVoice(std::int32_t& id);
void pauseVoice(std::int32_t& id);
void stopVoice(std::int32_t& id);
SoundStatus voiceStatus(std::int32_t id);
void setVoiceLoop(std::int32_t& id, bool loop);
bool voiceLoops(std::int32_t id);
float voiceOffset(std::int32_t id);

void dropSong(std::int32_t id);
// The reader reads what a stream reads on opening.
bool openSong(std::int32_t& id, const std::string& path, SoundFileReader readOpening);
void playSong(std::int32_t& id);
void stopSong(std::int32_t& id);
SoundStatus songStatus(std::int32_t id);
float songSeconds(std::int32_t id);
unsigned songChannels(std::int32_t id);

} // namespace silent_sounds
