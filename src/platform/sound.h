// Sounds and songs in the game's own terms: a sound's samples, a voice that
// plays them, and a song streamed from its file. The platform backend
// (platform/sfml) defines their members; the screen tests link a null one that
// keeps time without a sound device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class SoundStatus { stopped, paused, playing };

struct SoundLoad;

class SoundBuffer {
  public:
    SoundBuffer() = default;
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // A file that cannot be read is reported by the platform and leaves the
    // buffer as it was; a load that succeeds stops every sound that plays it.
    bool loadFromFile(const std::string& path);
    bool loadFromSamples(const std::int16_t* samples, std::size_t count, unsigned channels,
                         unsigned sampleRate);
    float durationSeconds() const;
    std::int32_t handle() const { return id; }

  private:
    friend class Sound; // binds to the buffer's samples by its handle
    // Makes the samples of sounds decoded elsewhere (platform/sound_loading.h).
    friend void loadSoundFiles(const SoundLoad* files, std::size_t count);
    // Given on first use, a const use included.
    mutable std::int32_t id = 0;
};

class Sound {
  public:
    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Stops what the sound played.
    void setBuffer(const SoundBuffer& buffer);
    const SoundBuffer* getBuffer() const { return buffer; }
    void play();
    void pause();
    void stop();
    SoundStatus getStatus() const;
    void setLoop(bool loop);
    bool getLoop() const;
    float playingOffsetSeconds() const;
    std::int32_t handle() const { return id; }

  private:
    // Given on first use, a const use included.
    mutable std::int32_t id = 0;
    const SoundBuffer* buffer = nullptr;
};

class Music {
  public:
    Music() = default;
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // A file that cannot be opened is reported by the platform; the stream
    // stops and is left with nothing to play.
    bool openFromFile(const std::string& path);
    void play();
    void stop();
    SoundStatus getStatus() const;
    float durationSeconds() const;
    unsigned channelCount() const;
    std::int32_t handle() const { return id; }

  private:
    // Given on first use, a const use included.
    mutable std::int32_t id = 0;
};
