// The maze view's wall textures in OpenGL: mipmapped, and filtered as the
// renderer's rule gives for the driver.
#include "platform/maze_view_backend.h"

#include <GL/glu.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/frame_recording.h"
#include "platform/media_files.h"
#include "platform/sfml/sfml_images.h"
#include "platform/texture_filtering.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
#ifndef GL_TEXTURE_LOD_BIAS
#define GL_TEXTURE_LOD_BIAS 0x8501
#endif

namespace {

std::int32_t texturesHeld = 0;

float anisotropyLimit() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr ||
        std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") == nullptr) {
        return 0.0f;
    }
    GLfloat limit = 0.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limit);
    return limit;
}

// Filtering as the renderer's rule gives, on the bound texture, and its
// count: the last of making one.
void finishWallTexture() {
    const bool software =
        isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const float anisotropy = software ? 0.0f : std::min(anisotropyLimit(), hardwareAnisotropy);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (anisotropy > 0.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
    if (software) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, softwareLodBias);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    ++texturesHeld;
}

bool isPowerOfTwo(std::uint32_t side) {
    return side > 0 && (side & (side - 1)) == 0;
}

// The level below, as gluBuild2DMipmaps makes it from a level whose sides
// are powers of two: each texel the rounded mean of the two by two it
// covers, or of the two beside each other along a side of one texel.
Image halved(const Image& level) {
    const std::uint32_t width = level.size.x;
    const std::uint32_t height = level.size.y;
    Image half;
    half.size = {std::max(width / 2, 1u), std::max(height / 2, 1u)};
    half.pixels.resize(4u * half.size.x * half.size.y);
    const auto at = [&level](std::uint32_t x, std::uint32_t y, std::uint32_t channel) {
        return static_cast<unsigned>(level.pixels[4u * (y * level.size.x + x) + channel]);
    };
    for (std::uint32_t y = 0; y < half.size.y; ++y) {
        for (std::uint32_t x = 0; x < half.size.x; ++x) {
            for (std::uint32_t c = 0; c < 4; ++c) {
                unsigned mean = 0;
                if (width > 1 && height > 1) {
                    mean = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                            at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 2) /
                           4;
                } else if (width > 1) {
                    mean = (at(2 * x, y, c) + at(2 * x + 1, y, c)) / 2;
                } else {
                    mean = (at(x, 2 * y, c) + at(x, 2 * y + 1, c)) / 2;
                }
                half.pixels[4u * (y * half.size.x + x) + c] = static_cast<std::uint8_t>(mean);
            }
        }
    }
    return half;
}

// Every level of a picture down to one texel, on a worker thread; the
// picture alone where GLU would scale it first (a side that is no power of
// two, or past the driver's largest texture), which the window's thread
// then hands to GLU.
std::vector<Image> mipmapLevels(Image picture, std::uint32_t largest) {
    std::vector<Image> levels;
    levels.push_back(std::move(picture));
    const PictureSize size = levels[0].size;
    if (!isPowerOfTwo(size.x) || !isPowerOfTwo(size.y) || size.x > largest || size.y > largest) {
        return levels;
    }
    while (levels.back().size.x > 1 || levels.back().size.y > 1) {
        levels.push_back(halved(levels.back()));
    }
    return levels;
}

std::uint32_t makeWallTextureOfLevels(const std::vector<Image>& levels) {
    if (levels.size() < 2) {
        return makeWallTexture(levels.empty() ? nullptr : &levels[0]);
    }
    noteDrawingInputsChange();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA,
                     static_cast<GLsizei>(levels[level].size.x),
                     static_cast<GLsizei>(levels[level].size.y), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     levels[level].pixels.data());
    }
    finishWallTexture();
    return name;
}

} // namespace

std::uint32_t makeWallTexture(const Image* picture) {
    noteDrawingInputsChange();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (picture != nullptr && picture->size.x > 0 && picture->size.y > 0) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, static_cast<GLint>(picture->size.x),
                          static_cast<GLint>(picture->size.y), GL_RGBA, GL_UNSIGNED_BYTE,
                          picture->pixels.data());
    } else {
        // A picture that cannot be read still gets a plain grey texture, so
        // the surfaces that use it stay solid instead of showing what lies
        // behind.
        const unsigned char grey[4] = {128, 128, 128, 255};
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, grey);
    }
    finishWallTexture();
    return name;
}

void makeWallTextures(const std::string* paths, std::size_t count, std::uint32_t* textures) {
    std::vector<std::string> files;
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < count; ++i) {
        if (!paths[i].empty()) {
            files.push_back(paths[i]);
            slots.push_back(i);
        }
    }
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const auto largestSide = static_cast<std::uint32_t>(std::max(largest, 1));
    std::vector<std::vector<Image>> levels(files.size());
    std::size_t made = 0;
    const auto makeUpTo = [&](std::size_t slot, const std::vector<Image>* picture) {
        for (; made < slot; ++made) {
            textures[made] = makeWallTexture(nullptr);
        }
        if (slot < count) {
            textures[made++] =
                picture != nullptr ? makeWallTextureOfLevels(*picture) : makeWallTexture(nullptr);
        }
    };
    decodeMediaFiles(
        files,
        [&](std::size_t i, std::string& bytes) {
            sf::Image decoded;
            if (!decodeSfmlImage(bytes, decoded)) {
                return false;
            }
            levels[i] = mipmapLevels(imageOf(decoded), largestSide);
            return true;
        },
        [&](std::size_t i, bool read) {
            makeUpTo(slots[i], read ? &levels[i] : nullptr);
            std::vector<Image>().swap(levels[i]);
            return true;
        });
    makeUpTo(count, nullptr);
}

void freeWallTexture(std::uint32_t texture) {
    noteDrawingInputsChange();
    if (texture == 0) {
        return;
    }
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    --texturesHeld;
}

std::int32_t wallTexturesHeld() {
    return texturesHeld;
}
