// Small helpers for the picture, header and frame tests: a scratch working
// folder with pictures of known colours, and the pixels of a presented frame.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "shell/window.h"

namespace picture_test {

// Switches the working folder to an empty scratch folder for one test, so
// that the game's "data/images/..." paths find only the test's pictures.
struct ScratchDataFolder {
    std::filesystem::path previous;
    std::filesystem::path root;

    ScratchDataFolder() {
        previous = std::filesystem::current_path();
        root =
            std::filesystem::temp_directory_path() / ("qvz_pictures_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::current_path(root);
    }
    ~ScratchDataFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
};

inline sf::Image solidImage(unsigned width, unsigned height, sf::Color colour) {
    sf::Image image;
    image.create(width, height, colour);
    return image;
}

// Writes a one-colour PNG below the working folder.
inline void writePicture(const std::string& path, unsigned width, unsigned height,
                         sf::Color colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    solidImage(width, height, colour).saveToFile(path);
}

inline sf::Image& capturedFrame() {
    static sf::Image image;
    return image;
}

inline void captureFrame() {
    sf::Texture shot;
    shot.create(gameWindow.getSize().x, gameWindow.getSize().y);
    shot.update(gameWindow);
    sf::Image& image = capturedFrame();
    image = shot.copyToImage();
    // The window's alpha is whatever the last clear colour left; a player
    // sees only the colour.
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            sf::Color pixel = image.getPixel(x, y);
            pixel.a = 255;
            image.setPixel(x, y, pixel);
        }
    }
}

// Ends the open frame and returns what it showed, every pixel opaque.
inline const sf::Image& presentAndCapture() {
    setFramePresentedHook(captureFrame);
    presentFrame();
    setFramePresentedHook(nullptr);
    return capturedFrame();
}

// What SFML reports on its error stream while the watcher lives.
struct ErrorStreamWatcher {
    std::ostringstream text;
    std::streambuf* saved;
    ErrorStreamWatcher() : saved(sf::err().rdbuf(text.rdbuf())) {}
    ~ErrorStreamWatcher() { sf::err().rdbuf(saved); }
    int linesNaming(const std::string& file) const {
        std::istringstream lines(text.str());
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            count += line.find("\"" + file + "\"") != std::string::npos;
        }
        return count;
    }
};

} // namespace picture_test
