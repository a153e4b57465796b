// Small helpers for the pixel tests: a scratch working folder with pictures
// of known colours, pictures drawn in memory, the pixels of a presented
// frame, the location picture shown, drawings compared with reference
// pictures, and what the platform reports on its error stream.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/picture.h"
#include "platform/platform_errors.h"
#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_window.h"
#include "shell/location_pictures.h"
#include "shell/window.h"
#include "support/rules/source_folder.h"

// Failures print the game's picture types by their values.
inline void PrintTo(const Colour& c, std::ostream* out) {
    *out << "Colour(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
         << ")";
}
inline void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "PixelRect(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(const Point2& p, std::ostream* out) {
    *out << "Point2(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const PictureSize& s, std::ostream* out) {
    *out << s.x << " x " << s.y;
}

namespace picture_test {

constexpr Colour blackColour(0, 0, 0);
constexpr Colour whiteColour(255, 255, 255);
constexpr Colour redColour(255, 0, 0);
constexpr Colour greenColour(0, 255, 0);
constexpr Colour blueColour(0, 0, 255);
constexpr Colour cyanColour(0, 255, 255);
constexpr Colour magentaColour(255, 0, 255);
constexpr Colour transparentColour(0, 0, 0, 0);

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

inline Image solidImage(unsigned width, unsigned height, Colour colour) {
    Image image;
    image.size = {width, height};
    image.pixels.reserve(4 * static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        image.pixels.insert(image.pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return image;
}

inline void setPixel(Image& image, unsigned x, unsigned y, Colour colour) {
    const std::size_t at = 4 * (static_cast<std::size_t>(y) * image.size.x + x);
    image.pixels[at] = colour.r;
    image.pixels[at + 1] = colour.g;
    image.pixels[at + 2] = colour.b;
    image.pixels[at + 3] = colour.a;
}

// Writes a PNG (the game itself never writes pictures).
inline bool savePicture(const Image& image, const std::string& path) {
    const sf::Image file =
        sfml_compat::imageOfPixels({image.size.x, image.size.y}, image.pixels.data());
    return file.saveToFile(path);
}

// Writes a one-colour PNG below the working folder.
inline void writePicture(const std::string& path, unsigned width, unsigned height, Colour colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    savePicture(solidImage(width, height, colour), path);
}

// The picture holds the pixels of the file.
inline testing::AssertionResult holdsFile(const Picture& picture, const std::string& path) {
    Image file;
    if (!loadImageFile(path, file)) {
        return testing::AssertionFailure() << "no picture file " << path;
    }
    const Image shown = picture.copyToImage();
    if (shown.size != file.size) {
        return testing::AssertionFailure()
               << "the picture is " << shown.size.x << " x " << shown.size.y << ", " << path << " "
               << file.size.x << " x " << file.size.y;
    }
    if (shown.pixels != file.pixels) {
        return testing::AssertionFailure() << "the picture's pixels are not those of " << path;
    }
    return testing::AssertionSuccess();
}

// The location picture in use holds the pixels of a file under data/images,
// named by its path there or by the location picture's number.
inline testing::AssertionResult pictureShows(const std::string& file) {
    return holdsFile(locationPictureTexture, locationPictureFolder + file);
}
inline testing::AssertionResult pictureShows(std::int32_t number) {
    return pictureShows(locationPictureFile(number));
}

// How near a drawing must come to its reference picture. A pixel is far off
// where a channel differs by more than farOff; the drawing passes while the
// mean of each pixel's largest channel difference stays within
// meanDifference and the share of far-off pixels within farOffShare.
struct ReferenceTolerance {
    int farOff;
    double meanDifference;
    double farOffShare;
};

// "" when the drawing matches tests/fixtures/<folder>/<name>.png within the
// tolerance, else why, with the drawing written to the temporary folder for
// a look. QVZ_WRITE_<FOLDER>_REFERENCES=1 writes the references anew instead.
inline std::string compareWithReference(const Image& actual, const std::string& folder,
                                        const std::string& name, ReferenceTolerance tolerance) {
    const std::string path = sourceFolder() + "/tests/fixtures/" + folder + "/" + name + ".png";
    std::string rewriteVariable = "QVZ_WRITE_" + folder + "_REFERENCES";
    std::transform(rewriteVariable.begin(), rewriteVariable.end(), rewriteVariable.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const char* rewrite = std::getenv(rewriteVariable.c_str());
    if (rewrite != nullptr && std::string(rewrite) == "1") {
        savePicture(actual, path);
        return "";
    }
    Image reference;
    if (!loadImageFile(path, reference)) {
        return "no reference " + path;
    }
    const std::string actualPath =
        (std::filesystem::temp_directory_path() / ("qvz-" + folder + "-actual-" + name + ".png"))
            .string();
    if (reference.getSize() != actual.getSize()) {
        savePicture(actual, actualPath);
        return "size differs from " + path + "; drawn: " + actualPath;
    }
    const unsigned w = actual.getSize().x;
    const unsigned h = actual.getSize().y;
    long long total = 0;
    long long farOff = 0;
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            const Colour a = actual.getPixel(x, y);
            const Colour b = reference.getPixel(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            total += d;
            farOff += d > tolerance.farOff;
        }
    }
    const double mean = static_cast<double>(total) / (w * h);
    const double farOffShare = static_cast<double>(farOff) / (w * h);
    if (mean > tolerance.meanDifference || farOffShare > tolerance.farOffShare) {
        savePicture(actual, actualPath);
        std::ostringstream why;
        why << name << ": mean difference " << mean << ", " << farOff << " pixels ("
            << farOffShare * 100 << "%) far off; drawn: " << actualPath;
        return why.str();
    }
    return "";
}

inline Image& capturedFrame() {
    static Image image;
    return image;
}

// Reads the window's pixels back. The window's alpha is whatever the last
// clear colour left; a player sees only the colour, so every pixel is opaque.
inline void captureFrame() {
    sf::Texture shot;
    if (!sfml_compat::sizeTexture(shot, gameWindow().getSize())) {
        capturedFrame() = Image();
        return;
    }
    shot.update(gameWindow());
    const sf::Image read = shot.copyToImage();
    Image& image = capturedFrame();
    image.size = {read.getSize().x, read.getSize().y};
    const std::uint8_t* first = read.getPixelsPtr();
    image.pixels.assign(first, first + 4 * static_cast<std::size_t>(image.size.x) * image.size.y);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        image.pixels[alpha] = 255;
    }
}

// Ends the open frame and returns what it showed, read before the buffers
// swap (what a back buffer holds after a swap is the driver's business).
inline const Image& presentAndCapture() {
    // A frame that repeats the last is kept, undrawn: this one is drawn.
    noteWindowPictureMayBeLost();
    setFramePresentedHook(captureFrame);
    presentFrame();
    setFramePresentedHook(nullptr);
    return capturedFrame();
}

// What the platform reports on its error stream while the watcher lives.
struct ErrorStreamWatcher {
    std::ostringstream text;
    std::streambuf* saved;
    ErrorStreamWatcher() : saved(platformErrors().rdbuf(text.rdbuf())) {}
    ~ErrorStreamWatcher() { platformErrors().rdbuf(saved); }
    ErrorStreamWatcher(const ErrorStreamWatcher&) = delete;
    ErrorStreamWatcher& operator=(const ErrorStreamWatcher&) = delete;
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
