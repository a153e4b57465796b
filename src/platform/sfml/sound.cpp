// Sounds and songs through SFML's audio, or their silent form where the
// machine has no sound device. Files are read by the game and handed to SFML
// as bytes; a song's bytes are kept while it streams.
#include "platform/sound.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/media_files.h"
#include "platform/platform_errors.h"
#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_errors.h"
#include "platform/sfml/sound_device.h"
#include "platform/silent_sounds.h"
#include "platform/sound_loading.h"

namespace {

// A voice is made with the samples it plays (SFML 3 has none without); its
// loop is kept until then.
struct VoiceRecord {
    std::unique_ptr<sf::Sound> sound;
    bool loop = false;
};

// Only a stream that opened is ever asked anything: SFML 3 fails an
// assertion when one whose file did not open is stopped.
// The bytes are declared first so that they outlive the stream that reads
// them (an SFML stream seeks in them as it is destroyed).
struct SongRecord {
    std::unique_ptr<std::string> bytes;
    std::unique_ptr<sf::Music> music;
};

// The stream goes before its bytes.
void closeSong(SongRecord& song) {
    song.music.reset();
    song.bytes.reset();
}

// Each kind by its handle, never destroyed: global sounds are destroyed at
// exit in any order.
template <typename T> std::map<std::int32_t, T>& held() {
    static auto* objects = new std::map<std::int32_t, T>;
    return *objects;
}

std::int32_t lastId = 0;

template <typename T> T& own(std::int32_t& id) {
    if (id == 0) {
        id = ++lastId;
    }
    return held<T>()[id];
}

// The record behind a handle, or nullptr for one never used.
template <typename T> T* find(std::int32_t id) {
    const auto found = held<T>().find(id);
    return found == held<T>().end() ? nullptr : &found->second;
}

sf::SoundBuffer& samplesOf(std::int32_t& id) {
    std::unique_ptr<sf::SoundBuffer>& samples = own<std::unique_ptr<sf::SoundBuffer>>(id);
    if (!samples) {
        samples = std::make_unique<sf::SoundBuffer>();
    }
    return *samples;
}

const sf::SoundBuffer* foundSamples(std::int32_t id) {
    const auto* samples = find<std::unique_ptr<sf::SoundBuffer>>(id);
    return samples == nullptr ? nullptr : samples->get();
}

sf::Sound* voiceOf(std::int32_t id) {
    VoiceRecord* voice = find<VoiceRecord>(id);
    return voice == nullptr ? nullptr : voice->sound.get();
}

sf::Music* songOf(std::int32_t id) {
    SongRecord* song = find<SongRecord>(id);
    return song == nullptr ? nullptr : song->music.get();
}

// As a device's buffer reads a file: every sample it announces must be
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

// The silent sounds' readers: SFML's decoder measures the file, its own
// lines held back (the game's one line says a failure).
std::optional<SoundFileShape> readSoundFile(const std::string& bytes, bool whole) {
    const LibraryReportsWithheld withheld;
    sf::InputSoundFile file;
    if (!file.openFromMemory(bytes.data(), bytes.size()) || (whole && !readsToItsEnd(file))) {
        return std::nullopt;
    }
    return SoundFileShape{file.getSampleCount(), file.getChannelCount(), file.getSampleRate()};
}

std::optional<SoundFileShape> readWholeSoundFile(const std::string& bytes) {
    return readSoundFile(bytes, true);
}

std::optional<SoundFileShape> readSoundFileOpening(const std::string& bytes) {
    return readSoundFile(bytes, false);
}

// A sound's samples decoded on a worker thread.
struct DecodedSound {
    std::vector<std::int16_t> samples;
    unsigned channels = 0;
    unsigned sampleRate = 0;
};

// The whole file's samples, read as a buffer that loads the file reads them;
// false for one that cannot be decoded. SFML's own lines are held back: the
// game's one line says a failure.
bool decodeSound(const std::string& bytes, DecodedSound& sound) {
    const LibraryReportsWithheld withheld;
    sf::InputSoundFile file;
    if (!file.openFromMemory(bytes.data(), bytes.size())) {
        return false;
    }
    const std::uint64_t count = file.getSampleCount();
    sound.samples.resize(static_cast<std::size_t>(count));
    sound.channels = file.getChannelCount();
    sound.sampleRate = file.getSampleRate();
    return count > 0 && file.read(sound.samples.data(), count) == count;
}

// SFML 2 sets up its sound-file readers on first use, unguarded: a file
// opened here, before any worker opens one, sets them up.
void setUpSoundReaders() {
    const LibraryReportsWithheld withheld;
    const char nothing[1] = {0};
    sf::InputSoundFile probe;
    (void)probe.openFromMemory(nothing, sizeof nothing);
}

SoundStatus statusOf(sf::SoundSource::Status status) {
    switch (status) {
    case sf::SoundSource::Status::Playing:
        return SoundStatus::playing;
    case sf::SoundSource::Status::Paused:
        return SoundStatus::paused;
    default:
        return SoundStatus::stopped;
    }
}

} // namespace

SoundBuffer::~SoundBuffer() {
    if (!soundDeviceAsked()) {
        return;
    }
    if (!soundDeviceUsable()) {
        silent_sounds::dropBuffer(id, this);
        return;
    }
    held<std::unique_ptr<sf::SoundBuffer>>().erase(id);
    id = 0;
}

bool SoundBuffer::loadFromFile(const std::string& path) {
    if (!soundDeviceUsable()) {
        return silent_sounds::loadBufferFile(id, this, path, readWholeSoundFile);
    }
    // SFML keeps the buffer as it was when the bytes do not decode.
    return decodeWithSfml(path, [this](const std::string& bytes) {
        return samplesOf(id).loadFromMemory(bytes.data(), bytes.size());
    });
}

void loadSoundFiles(const SoundLoad* files, std::size_t count) {
    // Without a device the silent sounds only measure the files.
    if (!soundDeviceUsable()) {
        for (std::size_t i = 0; i < count; ++i) {
            files[i].buffer->loadFromFile(files[i].path);
        }
        return;
    }
    setUpSoundReaders();
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < count; ++i) {
        paths.push_back(files[i].path);
    }
    std::vector<DecodedSound> decoded(count);
    decodeMediaFiles(
        paths,
        [&decoded](std::size_t i, std::string& bytes) { return decodeSound(bytes, decoded[i]); },
        [&](std::size_t i, bool read) {
            const DecodedSound sound = std::move(decoded[i]);
            if (!read) {
                return true;
            }
            // The samples' layout is the game's for one or two channels; a
            // file of more loads from its file as ever, with its own line.
            if (sound.channels < 1 || sound.channels > 2) {
                files[i].buffer->loadFromFile(files[i].path);
                return true;
            }
            const LibraryReportsWithheld withheld;
            return sfml_compat::loadSamples(samplesOf(files[i].buffer->id), sound.samples.data(),
                                            sound.samples.size(), sound.channels, sound.sampleRate);
        });
}

bool SoundBuffer::loadFromSamples(const std::int16_t* samples, std::size_t count, unsigned channels,
                                  unsigned sampleRate) {
    if (!soundDeviceUsable()) {
        return silent_sounds::loadBufferSamples(id, this, samples, count, channels, sampleRate);
    }
    const LibraryReportsWithheld withheld; // the game's own line says it
    if (samples == nullptr || count == 0 || channels == 0 || sampleRate == 0 ||
        !sfml_compat::loadSamples(samplesOf(id), samples, count, channels, sampleRate)) {
        reportUnusableSamples(count, channels, sampleRate);
        return false;
    }
    return true;
}

float SoundBuffer::durationSeconds() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::bufferSeconds(id);
    }
    const sf::SoundBuffer* samples = foundSamples(id);
    return samples == nullptr ? 0.0f : samples->getDuration().asSeconds();
}

Sound::~Sound() {
    if (!soundDeviceAsked()) {
        return;
    }
    if (!soundDeviceUsable()) {
        silent_sounds::dropVoice(id);
        return;
    }
    held<VoiceRecord>().erase(id);
}

void Sound::setBuffer(const SoundBuffer& newBuffer) {
    buffer = &newBuffer;
    if (!soundDeviceUsable()) {
        silent_sounds::setVoiceBuffer(id, &newBuffer);
        return;
    }
    // The buffer's samples live under the buffer's own handle.
    sf::SoundBuffer& samples = samplesOf(newBuffer.id);
    VoiceRecord& voice = own<VoiceRecord>(id);
    if (voice.sound) {
        voice.sound->setBuffer(samples);
    } else {
        voice.sound = sfml_compat::newSound(samples);
        sfml_compat::setLooping(*voice.sound, voice.loop);
    }
}

void Sound::play() {
    if (!soundDeviceUsable()) {
        silent_sounds::playVoice(id);
    } else if (sf::Sound* sound = voiceOf(id)) {
        sound->play();
    }
}

void Sound::pause() {
    if (!soundDeviceUsable()) {
        silent_sounds::pauseVoice(id);
    } else if (sf::Sound* sound = voiceOf(id)) {
        sound->pause();
    }
}

void Sound::stop() {
    if (!soundDeviceUsable()) {
        silent_sounds::stopVoice(id);
    } else if (sf::Sound* sound = voiceOf(id)) {
        sound->stop();
    }
}

SoundStatus Sound::getStatus() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::voiceStatus(id);
    }
    const sf::Sound* sound = voiceOf(id);
    return sound == nullptr ? SoundStatus::stopped : statusOf(sound->getStatus());
}

void Sound::setLoop(bool loop) {
    if (!soundDeviceUsable()) {
        silent_sounds::setVoiceLoop(id, loop);
        return;
    }
    VoiceRecord& voice = own<VoiceRecord>(id);
    voice.loop = loop;
    if (voice.sound) {
        sfml_compat::setLooping(*voice.sound, loop);
    }
}

bool Sound::getLoop() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::voiceLoops(id);
    }
    const VoiceRecord* voice = find<VoiceRecord>(id);
    return voice != nullptr && voice->loop;
}

float Sound::playingOffsetSeconds() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::voiceOffset(id);
    }
    const sf::Sound* sound = voiceOf(id);
    return sound == nullptr ? 0.0f : sound->getPlayingOffset().asSeconds();
}

Music::~Music() {
    if (!soundDeviceAsked()) {
        return;
    }
    if (!soundDeviceUsable()) {
        silent_sounds::dropSong(id);
        return;
    }
    held<SongRecord>().erase(id);
}

// Each file opens into a stream of its own, which takes the old one's place
// only once it opened: a stream whose file failed is never kept.
bool Music::openFromFile(const std::string& path) {
    if (!soundDeviceUsable()) {
        return silent_sounds::openSong(id, path, readSoundFileOpening);
    }
    SongRecord& song = own<SongRecord>(id);
    if (song.music) {
        song.music->stop();
    }
    SongRecord opened;
    const bool open = decodeWithSfml(path, [&opened](std::string& bytes) {
        opened.bytes = std::make_unique<std::string>(std::move(bytes));
        opened.music = std::make_unique<sf::Music>();
        return opened.music->openFromMemory(opened.bytes->data(), opened.bytes->size());
    });
    closeSong(song);
    if (open) {
        song.bytes = std::move(opened.bytes);
        song.music = std::move(opened.music);
    } else {
        closeSong(opened);
    }
    return open;
}

void Music::play() {
    if (!soundDeviceUsable()) {
        silent_sounds::playSong(id);
    } else if (sf::Music* music = songOf(id)) {
        music->play();
    } else {
        reportSongNeverOpened();
    }
}

void Music::stop() {
    if (!soundDeviceUsable()) {
        silent_sounds::stopSong(id);
    } else if (sf::Music* music = songOf(id)) {
        music->stop();
    }
}

SoundStatus Music::getStatus() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::songStatus(id);
    }
    const sf::Music* music = songOf(id);
    return music == nullptr ? SoundStatus::stopped : statusOf(music->getStatus());
}

float Music::durationSeconds() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::songSeconds(id);
    }
    const sf::Music* music = songOf(id);
    return music == nullptr ? 0.0f : music->getDuration().asSeconds();
}

unsigned Music::channelCount() const {
    if (!soundDeviceUsable()) {
        return silent_sounds::songChannels(id);
    }
    const sf::Music* music = songOf(id);
    return music == nullptr ? 0u : music->getChannelCount();
}
