// Sounds and songs kept in time without a sound device: each plays from its
// start to the end of its samples on the steady clock, as a device would.
// The game takes them when the machine has no usable device, and the screen
// tests' null backend always. Each function stands for the seam's member of
// its name, on the object's handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sound.h"

namespace silent_sounds {

void dropBuffer(std::int32_t id, const SoundBuffer* buffer);
bool loadBufferFile(std::int32_t& id, const SoundBuffer* buffer, const std::string& path);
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
bool openSong(std::int32_t& id, const std::string& path);
void playSong(std::int32_t& id);
void stopSong(std::int32_t& id);
SoundStatus songStatus(std::int32_t id);
float songSeconds(std::int32_t id);
unsigned songChannels(std::int32_t id);

} // namespace silent_sounds
