#include "platform/frame_recording.h"

#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/drawing_calls.h"
#include "platform/picture.h"

namespace {

// The record is raw bytes, so that two frames compare with one memcmp: every
// value put in must have no padding, whose bytes would be arbitrary.
static_assert(sizeof(PixelRect) == 16 && sizeof(Point2) == 8 && sizeof(Colour) == 4);
static_assert(sizeof(SpriteVertex) == 20);

// Each call's record starts with its kind.
enum class Call : std::uint8_t {
#define QVZ_CALL_KIND(name, parameters, arguments) name,
    QVZ_DRAWING_CALLS(QVZ_CALL_KIND)
#undef QVZ_CALL_KIND
};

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

void drawOut(std::size_t from, std::size_t to);

// The part of the record the view being drawn out takes its background from.
std::size_t backgroundFrom = 0;
std::size_t backgroundTo = 0;

void drawRecordedBackground() {
    drawOut(backgroundFrom, backgroundTo);
}

// --- each type of parameter, into the record and out of it ----------------

void putBytes(const void* data, std::size_t size) {
    std::vector<std::uint8_t>& calls = record().calls;
    const std::size_t at = calls.size();
    calls.resize(at + size);
    std::memcpy(calls.data() + at, data, size);
}

struct Reader {
    std::size_t at;

    void getBytes(void* data, std::size_t size) {
        std::memcpy(data, record().calls.data() + at, size);
        at += size;
    }
    template <typename T> T get() {
        T value;
        getBytes(&value, sizeof(T));
        return value;
    }
};

// A value of no other type below is its bytes.
template <typename T> void put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    putBytes(&value, sizeof(T));
}

template <typename T> void take(Reader& in, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    in.getBytes(&value, sizeof(T));
}

// A sprite is its picture (by address) and how it places it.
void put(const Sprite& sprite) {
    put(sprite.getTexture());
    put(sprite.getTextureRect());
    put(sprite.getPosition());
    put(sprite.getScale());
    put(sprite.getColour());
}

void take(Reader& in, Sprite& sprite) {
    sprite = Sprite();
    if (const auto* picture = in.get<const Picture*>(); picture != nullptr) {
        sprite.setTexture(*picture);
    }
    sprite.setTextureRect(in.get<PixelRect>());
    const auto position = in.get<Point2>();
    sprite.setPosition(position.x, position.y);
    const auto scale = in.get<Point2>();
    sprite.setScale(scale.x, scale.y);
    sprite.setColour(in.get<Colour>());
}

// Vertices are their count and their bytes.
void put(const std::vector<SpriteVertex>& vertices) {
    put(static_cast<std::uint64_t>(vertices.size()));
    putBytes(vertices.data(), vertices.size() * sizeof(SpriteVertex));
}

void take(Reader& in, std::vector<SpriteVertex>& vertices) {
    vertices.resize(in.get<std::uint64_t>());
    in.getBytes(vertices.data(), vertices.size() * sizeof(SpriteVertex));
}

// A picture is its address (what it holds changes only where the backend
// notes it), read back as a reference to it.
struct PictureRef {
    const Picture* picture = nullptr;
    operator const Picture&() const { return *picture; }
};

void put(const Picture& picture) {
    put(&picture);
}

void take(Reader& in, PictureRef& picture) {
    picture.picture = in.get<const Picture*>();
}

// A quad's corners are their bytes, read back into a value of their own.
struct HeldCorners {
    MazeQuadCorners corners;
    operator const MazeQuadCorners&() const { return corners; }
};

void take(Reader& in, HeldCorners& held) {
    take(in, held.corners);
}

// A textures' array is recorded with its count, which the next parameter
// gives: the pointer, the count and the names it points to. It is drawn out
// with the pointer it was given.
void putTextureNames(const std::uint32_t* names, std::int32_t count) {
    put(names);
    put(count);
    if (names != nullptr && count > 0) {
        putBytes(names, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
    }
}

void takeTextureNames(Reader& in, const std::uint32_t*& names, std::int32_t& count) {
    take(in, names);
    take(in, count);
    if (names != nullptr && count > 0) {
        in.at += static_cast<std::size_t>(count) * sizeof(std::uint32_t);
    }
}

// A maze view's background is drawn here, once, into the record, after its
// length: the view draws it out from there when its quads leave room for it.
void put(BackgroundDrawer drawBackground) {
    putBytes(&drawBackground, sizeof drawBackground);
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

void take(Reader& in, BackgroundDrawer& drawBackground) {
    const auto recorded = in.get<BackgroundDrawer>();
    const auto length = in.get<std::uint64_t>();
    backgroundFrom = in.at;
    backgroundTo = in.at + length;
    in.at = backgroundTo;
    drawBackground = recorded != nullptr ? drawRecordedBackground : nullptr;
}

// --- a call's parameters, in their order ----------------------------------

template <typename P> using Plain = std::remove_cv_t<std::remove_reference_t<P>>;

// What a parameter is read back into before the backend's call takes it: a
// picture a reference to it, a quad's corners a value of their own, any other
// the value of its type.
template <typename P>
using Held = std::conditional_t<
    std::is_same_v<P, const Picture&>, PictureRef,
    std::conditional_t<std::is_same_v<P, const MazeQuadCorners&>, HeldCorners, Plain<P>>>;

template <std::size_t i, typename Tuple> using Parameter = Plain<std::tuple_element_t<i, Tuple>>;

template <std::size_t i, typename Tuple> constexpr bool startsTextureNames() {
    if constexpr (std::is_same_v<Parameter<i, Tuple>, const std::uint32_t*>) {
        static_assert(i + 1 < std::tuple_size_v<Tuple> &&
                          std::is_same_v<Parameter<i + 1, Tuple>, std::int32_t>,
                      "a textures' array is followed by its count");
        return true;
    }
    return false;
}

template <std::size_t i = 0, typename Tuple> void putArguments(const Tuple& arguments) {
    if constexpr (i < std::tuple_size_v<Tuple>) {
        if constexpr (startsTextureNames<i, Tuple>()) {
            putTextureNames(std::get<i>(arguments), std::get<i + 1>(arguments));
            putArguments<i + 2>(arguments);
        } else {
            put(std::get<i>(arguments));
            putArguments<i + 1>(arguments);
        }
    }
}

template <std::size_t i = 0, typename Tuple> void takeArguments(Reader& in, Tuple& arguments) {
    if constexpr (i < std::tuple_size_v<Tuple>) {
        if constexpr (startsTextureNames<i, Tuple>()) {
            takeTextureNames(in, std::get<i>(arguments), std::get<i + 1>(arguments));
            takeArguments<i + 2>(in, arguments);
        } else {
            take(in, std::get<i>(arguments));
            takeArguments<i + 1>(in, arguments);
        }
    }
}

// Reads a call's arguments back from the record and makes the backend's call.
template <typename... P> void drawOutCall(void (*call)(P...), Reader& in) {
    std::tuple<Held<P>...> arguments;
    takeArguments(in, arguments);
    std::apply(call, arguments);
}

void drawOut(std::size_t from, std::size_t to) {
    Reader in{from};
    while (in.at < to) {
        switch (in.get<Call>()) {
#define QVZ_DRAW_OUT_CALL(name, parameters, arguments)                                             \
    case Call::name:                                                                               \
        drawOutCall(backend::name, in);                                                            \
        break;
            QVZ_DRAWING_CALLS(QVZ_DRAW_OUT_CALL)
#undef QVZ_DRAW_OUT_CALL
        }
    }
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

#define QVZ_RECORD_CALL(name, parameters, arguments)                                               \
    void name parameters {                                                                         \
        put(Call::name);                                                                           \
        putArguments(std::forward_as_tuple arguments);                                             \
    }
QVZ_DRAWING_CALLS(QVZ_RECORD_CALL)
#undef QVZ_RECORD_CALL
