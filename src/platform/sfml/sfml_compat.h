// The calls that SFML 2 (2.5, 2.6) and SFML 3 spell differently, in one
// place. The rest of the backend is written in the forms both accept.
#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if SFML_VERSION_MAJOR >= 3
#include <SFML/Audio/PlaybackDevice.hpp>
#include <SFML/Audio/SoundChannel.hpp>
#else
#include <AL/alc.h>
#endif

namespace sfml_compat {

#if SFML_VERSION_MAJOR >= 3 || SFML_VERSION_MINOR >= 6
constexpr sf::Keyboard::Key backspaceKey = sf::Keyboard::Key::Backspace;
#else
constexpr sf::Keyboard::Key backspaceKey = sf::Keyboard::Key::BackSpace;
#endif

// One event of the window, as both versions can give it.
struct PolledEvent {
    enum class Kind { other, keyPressed, textEntered, closed, focusGained, resized };
    Kind kind = Kind::other;
    sf::Keyboard::Key key = sf::Keyboard::Key::Unknown;
    std::uint32_t unicode = 0;
};

inline bool pollEvent(sf::Window& window, PolledEvent& event) {
    event = PolledEvent();
#if SFML_VERSION_MAJOR >= 3
    const std::optional<sf::Event> polled = window.pollEvent();
    if (!polled) {
        return false;
    }
    if (const auto* key = polled->getIf<sf::Event::KeyPressed>()) {
        event.kind = PolledEvent::Kind::keyPressed;
        event.key = key->code;
    } else if (const auto* text = polled->getIf<sf::Event::TextEntered>()) {
        event.kind = PolledEvent::Kind::textEntered;
        event.unicode = text->unicode;
    } else if (polled->is<sf::Event::Closed>()) {
        event.kind = PolledEvent::Kind::closed;
    } else if (polled->is<sf::Event::FocusGained>()) {
        event.kind = PolledEvent::Kind::focusGained;
    } else if (polled->is<sf::Event::Resized>()) {
        event.kind = PolledEvent::Kind::resized;
    }
    return true;
#else
    sf::Event polled;
    if (!window.pollEvent(polled)) {
        return false;
    }
    switch (polled.type) {
    case sf::Event::KeyPressed:
        event.kind = PolledEvent::Kind::keyPressed;
        event.key = polled.key.code;
        break;
    case sf::Event::TextEntered:
        event.kind = PolledEvent::Kind::textEntered;
        event.unicode = polled.text.unicode;
        break;
    case sf::Event::Closed:
        event.kind = PolledEvent::Kind::closed;
        break;
    case sf::Event::GainedFocus:
        event.kind = PolledEvent::Kind::focusGained;
        break;
    case sf::Event::Resized:
        event.kind = PolledEvent::Kind::resized;
        break;
    default:
        break;
    }
    return true;
#endif
}

inline sf::Vector2u modeSize(const sf::VideoMode& mode) {
#if SFML_VERSION_MAJOR >= 3
    return mode.size;
#else
    return {mode.width, mode.height};
#endif
}

inline void createWindow(sf::RenderWindow& window, sf::Vector2u size, const std::string& title,
                         bool fullscreen, const sf::ContextSettings& settings) {
#if SFML_VERSION_MAJOR >= 3
    window.create(sf::VideoMode(size, 32), sf::String(title), sf::Style::Close,
                  fullscreen ? sf::State::Fullscreen : sf::State::Windowed, settings);
#else
    window.create(sf::VideoMode(size.x, size.y, 32), sf::String(title),
                  fullscreen ? sf::Style::Fullscreen : sf::Style::Close, settings);
#endif
}

// The window's id on the display (an X window id on X).
inline unsigned long nativeHandle(const sf::Window& window) {
#if SFML_VERSION_MAJOR >= 3
    return static_cast<unsigned long>(window.getNativeHandle());
#else
    return static_cast<unsigned long>(window.getSystemHandle());
#endif
}

inline unsigned antialiasingLevel(const sf::ContextSettings& settings) {
#if SFML_VERSION_MAJOR >= 3
    return settings.antiAliasingLevel;
#else
    return settings.antialiasingLevel;
#endif
}

inline sf::Image imageOfPixels(sf::Vector2u size, const std::uint8_t* pixels) {
#if SFML_VERSION_MAJOR >= 3
    return sf::Image(size, pixels);
#else
    sf::Image image;
    image.create(size.x, size.y, pixels);
    return image;
#endif
}

// An empty texture of that size, to copy a window into.
inline bool sizeTexture(sf::Texture& texture, sf::Vector2u size) {
#if SFML_VERSION_MAJOR >= 3
    return texture.resize(size);
#else
    return texture.create(size.x, size.y);
#endif
}

// SFML 3's voice cannot exist without its samples.
inline std::unique_ptr<sf::Sound> newSound(const sf::SoundBuffer& buffer) {
#if SFML_VERSION_MAJOR >= 3
    return std::make_unique<sf::Sound>(buffer);
#else
    auto sound = std::make_unique<sf::Sound>();
    sound->setBuffer(buffer);
    return sound;
#endif
}

template <typename Source> void setLooping(Source& source, bool loop) {
#if SFML_VERSION_MAJOR >= 3
    source.setLooping(loop);
#else
    source.setLoop(loop);
#endif
}

template <typename Source> bool isLooping(const Source& source) {
#if SFML_VERSION_MAJOR >= 3
    return source.isLooping();
#else
    return source.getLoop();
#endif
}

// Interleaved 16-bit samples of one or two channels.
inline bool loadSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::size_t count,
                        unsigned channels, unsigned sampleRate) {
#if SFML_VERSION_MAJOR >= 3
    std::vector<sf::SoundChannel> layout;
    if (channels == 1) {
        layout = {sf::SoundChannel::Mono};
    } else if (channels == 2) {
        layout = {sf::SoundChannel::FrontLeft, sf::SoundChannel::FrontRight};
    } else {
        return false;
    }
    return buffer.loadFromSamples(samples, count, channels, sampleRate, layout);
#else
    return buffer.loadFromSamples(samples, count, channels, sampleRate);
#endif
}

// Whether the machine has a device to play on. SFML 3 plays through
// miniaudio, which falls back to a device of its own that plays into nothing
// when the machine has none: that one is no sound device for the player.
// SFML 2 plays through OpenAL: the device and a context on it must open.
inline bool playbackDeviceOpens() {
#if SFML_VERSION_MAJOR >= 3
    for (const std::string& name : sf::PlaybackDevice::getAvailableDevices()) {
        if (name != "NULL Playback Device") {
            return true;
        }
    }
    return false;
#else
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    const bool usable = context != nullptr;
    if (context != nullptr) {
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
    return usable;
#endif
}

// Only OpenAL (SFML 2) has a driver that writes what is played to a file.
constexpr bool playbackRecordsToAFile = SFML_VERSION_MAJOR < 3;

} // namespace sfml_compat
