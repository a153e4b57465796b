#include "platform/frame_recording.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/backend_drawing.h"
#include "platform/maze_view_backend.h"
#include "platform/picture.h"
#include "platform/window_backend.h"

namespace {

// The record is raw bytes, so that two frames compare with one memcmp: every
// value put in must have no padding, whose bytes would be arbitrary.
static_assert(sizeof(PixelRect) == 16 && sizeof(Point2) == 8 && sizeof(Colour) == 4);
static_assert(sizeof(SpriteVertex) == 20);

enum class Call : std::uint8_t {
    clearColour,
    clearColourAndDepth,
    saveStates,
    restoreStates,
    sprite,
    triangles,
    panel,
    clearMaze,
    beginMaze,
    mazeQuad,
    seeThroughQuad,
    finishMaze,
};

using Corners = float[4][5];
using BackgroundDrawer = void (*)();

// Never destroyed: pictures destroyed at exit still tell the record.
struct Record {
    std::vector<std::uint8_t> calls;
    // How much of it is already in the window's buffer: a frame drawn out
    // in part is shown whatever it repeats, and later ones are not compared
    // with it (what it drew first may have been drawn with other inputs).
    std::size_t drawnUpTo = 0;
    // The calls of the frame last drawn out, and whether the window's
    // picture is still theirs as far as the inputs go.
    std::vector<std::uint8_t> shown;
    bool shownValid = false;
    // A maze view's background is recorded inside the view's first call.
    int backgroundDepth = 0;
};

Record& record() {
    static auto* held = new Record;
    return *held;
}

void putBytes(const void* data, std::size_t size) {
    std::vector<std::uint8_t>& calls = record().calls;
    const std::size_t at = calls.size();
    calls.resize(at + size);
    std::memcpy(calls.data() + at, data, size);
}

template <typename T> void put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    putBytes(&value, sizeof(T));
}

struct Reader {
    std::size_t at;

    template <typename T> T get() {
        T value;
        std::memcpy(&value, record().calls.data() + at, sizeof(T));
        at += sizeof(T);
        return value;
    }
    void getCorners(Corners& corners) {
        std::memcpy(corners, record().calls.data() + at, sizeof(Corners));
        at += sizeof(Corners);
    }
};

void drawOut(std::size_t from, std::size_t to);

// The part of the record the view being drawn out takes its background from.
std::size_t backgroundFrom = 0;
std::size_t backgroundTo = 0;

void drawRecordedBackground() {
    drawOut(backgroundFrom, backgroundTo);
}

void drawOutSprite(Reader& in) {
    const auto* picture = in.get<const Picture*>();
    Sprite sprite;
    if (picture != nullptr) {
        sprite.setTexture(*picture);
    }
    sprite.setTextureRect(in.get<PixelRect>());
    const auto position = in.get<Point2>();
    sprite.setPosition(position.x, position.y);
    const auto scale = in.get<Point2>();
    sprite.setScale(scale.x, scale.y);
    sprite.setColour(in.get<Colour>());
    backend::drawSprite(sprite);
}

void drawOutTriangles(Reader& in) {
    const auto* picture = in.get<const Picture*>();
    std::vector<SpriteVertex> vertices(in.get<std::uint64_t>());
    std::memcpy(vertices.data(), record().calls.data() + in.at,
                vertices.size() * sizeof(SpriteVertex));
    in.at += vertices.size() * sizeof(SpriteVertex);
    backend::drawTriangles(vertices, *picture);
}

void drawOutPanel(Reader& in) {
    const auto left = in.get<float>();
    const auto top = in.get<float>();
    const auto width = in.get<float>();
    const auto height = in.get<float>();
    const auto fill = in.get<Colour>();
    const auto outline = in.get<Colour>();
    backend::drawPanel(left, top, width, height, fill, outline, in.get<float>());
}

void drawOutMazeBegin(Reader& in) {
    const auto fog = in.get<MazeFog>();
    const auto* names = in.get<const std::uint32_t*>();
    const auto count = in.get<std::int32_t>();
    in.at += (names != nullptr ? static_cast<std::size_t>(std::max(count, 0)) : 0) *
             sizeof(std::uint32_t);
    const auto background = in.get<BackgroundDrawer>();
    const auto length = in.get<std::uint64_t>();
    backgroundFrom = in.at;
    backgroundTo = in.at + length;
    in.at = backgroundTo;
    backend::beginMazeQuads(fog, names, count,
                            background != nullptr ? drawRecordedBackground : nullptr);
}

void drawOutQuad(Reader& in, bool seeThrough) {
    const auto texture = in.get<std::int32_t>();
    Corners corners;
    in.getCorners(corners);
    if (seeThrough) {
        backend::drawSeeThroughQuad(texture, corners);
    } else {
        backend::queueMazeQuad(texture, corners);
    }
}

void drawOut(std::size_t from, std::size_t to) {
    Reader in{from};
    while (in.at < to) {
        switch (in.get<Call>()) {
        case Call::clearColour:
            backend::clearWindowColour();
            break;
        case Call::clearColourAndDepth:
            backend::clearWindowColourAndDepth();
            break;
        case Call::saveStates:
            backend::saveWindowStates();
            break;
        case Call::restoreStates:
            backend::restoreWindowStates();
            break;
        case Call::sprite:
            drawOutSprite(in);
            break;
        case Call::triangles:
            drawOutTriangles(in);
            break;
        case Call::panel:
            drawOutPanel(in);
            break;
        case Call::clearMaze:
            backend::clearMazeFrame();
            break;
        case Call::beginMaze:
            drawOutMazeBegin(in);
            break;
        case Call::mazeQuad:
            drawOutQuad(in, false);
            break;
        case Call::seeThroughQuad:
            drawOutQuad(in, true);
            break;
        case Call::finishMaze:
            backend::finishMazeQuads();
            break;
        }
    }
}

void putQuad(Call call, std::int32_t texture, const Corners& corners) {
    put(call);
    put(texture);
    put(corners);
}

} // namespace

bool recordedFrameRepeatsShown() {
    const Record& r = record();
    return r.shownValid && r.drawnUpTo == 0 && r.calls == r.shown;
}

void drawRecordedFrame() {
    Record& r = record();
    drawOut(r.drawnUpTo, r.calls.size());
    r.shownValid = r.drawnUpTo == 0;
    r.shown.swap(r.calls);
    r.calls.clear();
    r.drawnUpTo = 0;
}

void dropRecordedFrame() {
    Record& r = record();
    r.calls.clear();
    r.drawnUpTo = 0;
}

void drawRecordedCallsNow() {
    Record& r = record();
    if (r.backgroundDepth > 0 || r.calls.size() == r.drawnUpTo) {
        return;
    }
    drawOut(r.drawnUpTo, r.calls.size());
    r.drawnUpTo = r.calls.size();
}

void noteDrawingInputsChange() {
    drawRecordedCallsNow();
    record().shownValid = false;
}

void notePictureGone() {
    dropRecordedFrame();
    record().shownValid = false;
}

// --- the seam's drawing calls, recorded ---------------------------------

void clearWindowColour() {
    put(Call::clearColour);
}

void clearWindowColourAndDepth() {
    put(Call::clearColourAndDepth);
}

void saveWindowStates() {
    put(Call::saveStates);
}

void restoreWindowStates() {
    put(Call::restoreStates);
}

void drawSprite(const Sprite& sprite) {
    put(Call::sprite);
    put(sprite.getTexture());
    put(sprite.getTextureRect());
    put(sprite.getPosition());
    put(sprite.getScale());
    put(sprite.getColour());
}

void drawTriangles(const std::vector<SpriteVertex>& vertices, const Picture& picture) {
    put(Call::triangles);
    put(&picture);
    put(static_cast<std::uint64_t>(vertices.size()));
    putBytes(vertices.data(), vertices.size() * sizeof(SpriteVertex));
}

void drawPanel(float left, float top, float width, float height, Colour fill, Colour outline,
               float outlineThickness) {
    put(Call::panel);
    put(left);
    put(top);
    put(width);
    put(height);
    put(fill);
    put(outline);
    put(outlineThickness);
}

void clearMazeFrame() {
    put(Call::clearMaze);
}

// The background is drawn here, once, into the record: the view draws it
// out from there when its quads leave room for it.
void beginMazeQuads(MazeFog fog, const std::uint32_t* textureNames, std::int32_t textureCount,
                    void (*drawBackground)()) {
    put(Call::beginMaze);
    put(fog);
    put(textureNames);
    put(textureCount);
    if (textureNames != nullptr && textureCount > 0) {
        putBytes(textureNames, static_cast<std::size_t>(textureCount) * sizeof(std::uint32_t));
    }
    put(drawBackground);
    Record& r = record();
    const std::size_t lengthAt = r.calls.size();
    put(std::uint64_t{0});
    if (drawBackground != nullptr) {
        ++r.backgroundDepth;
        drawBackground();
        --r.backgroundDepth;
    }
    const std::uint64_t length = r.calls.size() - lengthAt - sizeof(std::uint64_t);
    std::memcpy(r.calls.data() + lengthAt, &length, sizeof length);
}

void queueMazeQuad(std::int32_t texture, const float (&corners)[4][5]) {
    putQuad(Call::mazeQuad, texture, corners);
}

void drawSeeThroughQuad(std::int32_t texture, const float (&corners)[4][5]) {
    putQuad(Call::seeThroughQuad, texture, corners);
}

void finishMazeQuads() {
    put(Call::finishMaze);
}

// --- what the frames draw with ------------------------------------------

void setUp3dView(std::int32_t viewportLeft, std::int32_t viewportBottom, std::int32_t viewportWidth,
                 std::int32_t viewportHeight, double aspect, float eyeDistance) {
    noteDrawingInputsChange();
    backend::setUp3dView(viewportLeft, viewportBottom, viewportWidth, viewportHeight, aspect,
                         eyeDistance);
}

std::uint32_t makeWallTexture(const Image* picture) {
    noteDrawingInputsChange();
    return backend::makeWallTexture(picture);
}

void freeWallTexture(std::uint32_t texture) {
    noteDrawingInputsChange();
    backend::freeWallTexture(texture);
}
