// Pictures without a window: each keeps its pixels in memory under its
// handle, so sizes, failed loads and read-backs (the font's glyph ink, the
// mini-map's tiles) are what the real window would give. Files are decoded
// by stb_image, as SFML decodes them, so both backends read a file alike.
// Their drawing is in drawing_calls.cpp.
#include "platform/picture.h"
#include "platform/frame_recording.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <stb_image.h>

#include "platform/media_files.h"

namespace {

// Far past any picture of the game; a larger one is taken as damaged rather
// than given the memory it asks for.
constexpr std::uint64_t pixelLimit = std::uint64_t(1) << 24;

// The picture the bytes hold, as RGBA pixels; false, leaving the image
// empty, for what stb_image cannot read. Its size is read first, so that
// nothing is made for a picture past the limit.
bool decodePicture(const std::string& bytes, Image& image) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The media reader stops far below the int range.
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0 || width <= 0 ||
        height <= 0 || std::uint64_t(width) * std::uint64_t(height) > pixelLimit) {
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return false;
    }
    image.size = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    image.pixels.assign(pixels, pixels + 4 * std::size_t(width) * std::size_t(height));
    stbi_image_free(pixels);
    return true;
}

// What a picture holds: its pixels (none before a load) and its smoothing,
// which outlasts the loads as the real texture's does.
struct HeldPicture {
    Image image;
    bool smooth = false;
};

// Never destroyed: global pictures are destroyed at exit in any order.
std::map<std::int32_t, HeldPicture>& heldPictures() {
    static auto* held = new std::map<std::int32_t, HeldPicture>;
    return *held;
}

std::int32_t nextPictureId = 1;

HeldPicture& own(std::int32_t& id) {
    if (id == 0) {
        id = nextPictureId++;
    }
    return heldPictures()[id];
}

const HeldPicture* find(std::int32_t id) {
    const auto found = heldPictures().find(id);
    return found == heldPictures().end() ? nullptr : &found->second;
}

} // namespace

bool loadImageFile(const std::string& path, Image& image) {
    image = Image();
    return decodeMediaFile(
        path, [&image](const std::string& bytes) { return decodePicture(bytes, image); });
}

Picture::~Picture() {
    notePictureGone();
    heldPictures().erase(id);
}

bool Picture::loadFromFile(const std::string& path) {
    Image image;
    return loadImageFile(path, image) && loadFromImage(image);
}

bool Picture::loadFromImage(const Image& image) {
    noteDrawingInputsChange();
    if (image.size.x == 0 || image.size.y == 0) {
        return false;
    }
    own(id).image = image;
    return true;
}

void Picture::clear() {
    noteDrawingInputsChange();
    heldPictures().erase(id);
    id = 0;
}

PictureSize Picture::getSize() const {
    const HeldPicture* held = find(id);
    return held == nullptr ? PictureSize() : held->image.size;
}

void Picture::setSmooth(bool smooth) {
    noteDrawingInputsChange();
    own(id).smooth = smooth;
}

bool Picture::isSmooth() const {
    const HeldPicture* held = find(id);
    return held != nullptr && held->smooth;
}

Image Picture::copyToImage() const {
    const HeldPicture* held = find(id);
    return held == nullptr ? Image() : held->image;
}
