// Pictures the window draws, in the game's own terms: an image in memory, a
// picture held by the platform behind it, a sprite that places part of a
// picture, and the drawers (drawSprite, drawTriangles, drawPanel: with the
// seam's other drawing calls in platform/drawing_calls.h). The platform
// backend (platform/sfml) defines the picture's members and the drawers; the
// screen tests link a null one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing_calls.h"

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                     std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Colour& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Colour& o) const { return !(*this == o); }
};

constexpr Colour yellowColour(255, 255, 0);

struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr PixelRect() = default;
    constexpr PixelRect(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h)
        : left(l), top(t), width(w), height(h) {}
    constexpr bool operator==(const PixelRect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const PixelRect& o) const { return !(*this == o); }
};

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point2() = default;
    constexpr Point2(float px, float py) : x(px), y(py) {}
    constexpr bool operator==(const Point2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point2& o) const { return !(*this == o); }
};

// Width and height in pixels; 0 by 0 is no picture.
struct PictureSize {
    std::uint32_t x = 0;
    std::uint32_t y = 0;

    constexpr bool operator==(const PictureSize& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const PictureSize& o) const { return !(*this == o); }
};

// RGBA pixels, rows from the top.
struct Image {
    PictureSize size;
    std::vector<std::uint8_t> pixels;

    PictureSize getSize() const { return size; }
    Colour getPixel(std::uint32_t x, std::uint32_t y) const {
        const std::size_t at = 4 * (static_cast<std::size_t>(y) * size.x + x);
        return Colour(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
    }
};

// Reads a picture file into memory; false (with the platform's report of the
// file) leaves the image empty.
bool loadImageFile(const std::string& path, Image& image);

struct PictureLoad;

// A picture the window can draw. Copying one would share what the platform
// holds for it, so it cannot be copied.
class Picture {
  public:
    Picture() = default;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // A file that cannot be read is reported by the platform and leaves the
    // picture as it was.
    bool loadFromFile(const std::string& path);
    bool loadFromImage(const Image& image);
    // Back to no picture.
    void clear();
    PictureSize getSize() const;
    void setSmooth(bool smooth);
    bool isSmooth() const;
    Image copyToImage() const;
    // The platform's number for it, 0 before anything was loaded.
    std::int32_t handle() const { return id; }

  private:
    // Makes the textures of pictures decoded elsewhere (platform/picture_loading.h).
    friend void loadPictureFiles(const PictureLoad* files, std::size_t count);
    // Given on first use, a const use included.
    mutable std::int32_t id = 0;
};

// Part of a picture placed on the screen: the rectangle of the picture, the
// position of its top left corner, a scale and a colour it is tinted with.
class Sprite {
  public:
    // A sprite with no rectangle yet (or told to) takes the picture's whole.
    void setTexture(const Picture& newPicture, bool resetRect = false) {
        if (resetRect || (picture == nullptr && rect == PixelRect())) {
            const PictureSize size = newPicture.getSize();
            rect = PixelRect(0, 0, static_cast<std::int32_t>(size.x),
                             static_cast<std::int32_t>(size.y));
        }
        picture = &newPicture;
    }
    const Picture* getTexture() const { return picture; }
    void setTextureRect(const PixelRect& r) { rect = r; }
    const PixelRect& getTextureRect() const { return rect; }
    void setPosition(float x, float y) { position = Point2(x, y); }
    const Point2& getPosition() const { return position; }
    void setScale(float x, float y) { scale = Point2(x, y); }
    const Point2& getScale() const { return scale; }
    void setColour(const Colour& c) { colour = c; }
    const Colour& getColour() const { return colour; }

  private:
    const Picture* picture = nullptr;
    PixelRect rect;
    Point2 position;
    Point2 scale{1.0f, 1.0f};
    Colour colour{255, 255, 255, 255};
};

// One corner of a batch of textured triangles: where it lies on screen, its
// tint and the picture's pixel it shows.
struct SpriteVertex {
    Point2 position;
    Colour colour;
    Point2 texel;
};
