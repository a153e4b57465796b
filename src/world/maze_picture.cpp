#include "world/maze_picture.h"

#include "shell/settings.h"
#include "world/item_services.h"
#include "world/player_record.h"

namespace {

constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

std::uint64_t hashBytes(std::uint64_t hash, const void* from, const void* to) {
    const auto* byte = static_cast<const unsigned char*>(from);
    const auto* end = static_cast<const unsigned char*>(to);
    for (; byte < end; ++byte) {
        hash = (hash ^ *byte) * fnvPrime;
    }
    return hash;
}

// The record's bytes around its strings: a string's own bytes may hold a
// pointer that moves while its text stays the same. Padding bytes are read
// too; at worst they cost one needless redraw, never a missed one.
std::uint64_t hashPlayerBytes() {
    const PlayerRecord& p = player;
    std::uint64_t hash = hashBytes(fnvOffset, &p, &p.messageLine);
    hash = hashBytes(hash, &p.messageLine + 1, &p.name);
    return hashBytes(hash, &p.name + 1, &p + 1);
}

} // namespace

bool operator==(const MazePicture& a, const MazePicture& b) {
    return a.playerBytes == b.playerBytes && a.messageLine == b.messageLine && a.name == b.name &&
           a.objectBytes == b.objectBytes && a.displayMode == b.displayMode &&
           a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight;
}

bool operator!=(const MazePicture& a, const MazePicture& b) {
    return !(a == b);
}

MazePicture currentMazePicture() {
    MazePicture picture;
    picture.playerBytes = hashPlayerBytes();
    picture.messageLine = player.messageLine;
    picture.name = player.name;
    picture.objectBytes = hashBytes(fnvOffset, itemServices.objectBytes,
                                    static_cast<const unsigned char*>(itemServices.objectBytes) +
                                        itemServices.objectByteCount);
    picture.displayMode = displayMode;
    picture.windowWidth = windowWidth;
    picture.windowHeight = windowHeight;
    return picture;
}
