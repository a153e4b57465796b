// Pictures without a window: each keeps its pixels in memory under its
// handle, so sizes, failed loads and read-backs (the font's glyph ink, the
// mini-map's tiles) are what the real window would give. Files are decoded
// by the backend's own PNG reader. Drawing draws nothing.
#include "platform/picture.h"
#include "platform/frame_recording.h"

#include <map>

#include "platform/media_files.h"
#include "support/null_backend/png_decoding.h"

namespace {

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
    return decodeMediaFile(path,
                           [&image](const std::string& bytes) { return decodePng(bytes, image); });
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
