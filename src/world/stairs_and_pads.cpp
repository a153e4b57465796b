// Stairways, teleport pads and the teleport prompt: the ways of changing
// place other than walking.
#include "world/stairs_and_pads.h"

#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/location_pictures.h"
#include "shell/pictures.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/value_reading.h"
#include "shell/window.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/player_record.h"

// clang-format off
const TeleportPadRecord teleportPads[teleportPadCount] = {
    {.locationCode = 224, .x = 18, .y = 30, .destination = 0, .extra = 255},
    {.locationCode = 225, .x = 18, .y = 27, .destination = 0, .extra = 3},
    {.locationCode = 226, .x = 19, .y = 27, .destination = 0, .extra = 1},
    {.locationCode = 227, .x = 15, .y = 23, .destination = 0, .extra = 0},
    {.locationCode = 228, .x = 29, .y = 23, .destination = 0, .extra = 0},
    {.locationCode = 229, .x = 5,  .y = 26, .destination = 0, .extra = 255},
    {.locationCode = 230, .x = 20, .y = 31, .destination = 0, .extra = 0},
    {.locationCode = 231, .x = 16, .y = 1,  .destination = 0, .extra = 255},
    {.locationCode = 232, .x = 11, .y = 1,  .destination = 1, .extra = 255},
    {.locationCode = 233, .x = 17, .y = 7,  .destination = 1, .extra = 255},
    {.locationCode = 234, .x = 17, .y = 10, .destination = 1, .extra = 255},
    {.locationCode = 235, .x = 11, .y = 28, .destination = 1, .extra = 255},
    {.locationCode = 236, .x = 11, .y = 31, .destination = 1, .extra = 255},
    {.locationCode = 237, .x = 8,  .y = 15, .destination = 1, .extra = 128},
    {.locationCode = 238, .x = 18, .y = 9,  .destination = 2, .extra = 128},
    {.locationCode = 239, .x = 0,  .y = 1,  .destination = 2, .extra = 255},
    {.locationCode = 240, .x = 0,  .y = 30, .destination = 0, .extra = 255},
    {.locationCode = 241, .x = 1,  .y = 0,  .destination = 1, .extra = 255},
    {.locationCode = 242, .x = 30, .y = 0,  .destination = 0, .extra = 255},
    {.locationCode = 243, .x = 31, .y = 30, .destination = 1, .extra = 255},
    {.locationCode = 244, .x = 31, .y = 1,  .destination = 3, .extra = 255},
    {.locationCode = 245, .x = 1,  .y = 31, .destination = 3, .extra = 255},
    {.locationCode = 246, .x = 30, .y = 31, .destination = 2, .extra = 255},
    {.locationCode = 247, .x = 0,  .y = 18, .destination = 5, .extra = 255},
    {.locationCode = 248, .x = 13, .y = 15, .destination = 5, .extra = 255},
    {.locationCode = 249, .x = 3,  .y = 1,  .destination = 3, .extra = 255},
    {.locationCode = 250, .x = 3,  .y = 30, .destination = 1, .extra = 255},
    {.locationCode = 251, .x = 11, .y = 0,  .destination = 4, .extra = 255},
    {.locationCode = 252, .x = 22, .y = 7,  .destination = 1, .extra = 2},
    {.locationCode = 253, .x = 26, .y = 5,  .destination = 1, .extra = 0},
    {.locationCode = 254, .x = 28, .y = 7,  .destination = 1, .extra = 2},
    {.locationCode = 255, .x = 24, .y = 27, .destination = 2, .extra = 3},
};
// clang-format on

// clang-format off
const StairLinkRecord stairLinks[stairLinkCount] = {
    {.fromX = 50, .fromY = 3,  .fromMap = 0, .toX = 49, .toY = 3,  .facing = Facing::west,  .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 0},
    {.fromX = 59, .fromY = 62, .fromMap = 0, .toX = 59, .toY = 61, .facing = Facing::north, .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 0},
    {.fromX = 50, .fromY = 3,  .fromMap = 1, .toX = 49, .toY = 3,  .facing = Facing::west,  .mapNumber = 0, .scenario = Scenario::city,    .mapSize = 0},
    {.fromX = 59, .fromY = 62, .fromMap = 1, .toX = 59, .toY = 63, .facing = Facing::south, .mapNumber = 0, .scenario = Scenario::city,    .mapSize = 0},
    {.fromX = 16, .fromY = 17, .fromMap = 1, .toX = 0,  .toY = 0,  .facing = Facing::north, .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 16, .fromY = 48, .fromMap = 1, .toX = 1,  .toY = 31, .facing = Facing::east,  .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 48, .fromY = 48, .fromMap = 1, .toX = 30, .toY = 31, .facing = Facing::west,  .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 49, .fromY = 17, .fromMap = 1, .toX = 30, .toY = 0,  .facing = Facing::west,  .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 0,  .fromY = 1,  .fromMap = 2, .toX = 16, .toY = 16, .facing = Facing::north, .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 64},
    {.fromX = 0,  .fromY = 31, .fromMap = 2, .toX = 17, .toY = 48, .facing = Facing::east,  .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 64},
    {.fromX = 31, .fromY = 0,  .fromMap = 2, .toX = 48, .toY = 17, .facing = Facing::west,  .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 64},
    {.fromX = 31, .fromY = 31, .fromMap = 2, .toX = 47, .toY = 48, .facing = Facing::west,  .mapNumber = 1, .scenario = Scenario::dungeon, .mapSize = 64},
    {.fromX = 17, .fromY = 12, .fromMap = 2, .toX = 9,  .toY = 3,  .facing = Facing::west,  .mapNumber = 3, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 10, .fromY = 3,  .fromMap = 3, .toX = 16, .toY = 12, .facing = Facing::west,  .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
    {.fromX = 6,  .fromY = 15, .fromMap = 3, .toX = 14, .toY = 22, .facing = Facing::north, .mapNumber = 2, .scenario = Scenario::dungeon, .mapSize = 32},
};
// clang-format on

namespace {

// Written to player.teleportMark whenever applyTeleportPad gets past its range check, whichever
// pad matched.
constexpr std::int32_t teleportMarkSet = 20;
// The prompt stops taking keys at exactly this many characters.
constexpr std::size_t teleportEntryLimit = 5;

// The sources of the links to a deeper map.
struct StairCell {
    std::int32_t x;
    std::int32_t y;
    // Compared together with x and y because the same coordinates recur on different maps: (50,3)
    // is a stair cell on both map 0 and map 1.
    std::int32_t mapNumber;
};
// clang-format off
const StairCell downwardStairs[] = {
    {.x = 50, .y = 3,  .mapNumber = 0}, {.x = 59, .y = 62, .mapNumber = 0}, {.x = 49, .y = 17, .mapNumber = 1},
    {.x = 16, .y = 17, .mapNumber = 1}, {.x = 16, .y = 48, .mapNumber = 1}, {.x = 48, .y = 48, .mapNumber = 1},
    {.x = 17, .y = 12, .mapNumber = 2},
};
// clang-format on

void padDestination(const TeleportPadRecord& pad, std::int32_t& mapNumber) {
    // Destinations 0 to 3 land on map 1 and shift the pad's cell by a 32-cell quarter: bit 0 adds
    // 32 to x and bit 1 adds 32 to y. Pad 255 (destination 2, cell 24,27) puts the player at
    // (24,59), and pad 252 (destination 1, cell 22,7) at (54,7). Destinations 4 and 5 only pick
    // map 2 or 3 and leave the position alone. Any other value changes nothing. The map goes back
    // through mapNumber so the caller can tell whether to reload.
    switch (pad.destination) {
    case 0:
    case 1:
    case 2:
    case 3:
        player.x = pad.x + (pad.destination & 1 ? 32 : 0);
        player.y = pad.y + (pad.destination & 2 ? 32 : 0);
        mapNumber = 1;
        break;
    case 4:
        mapNumber = 2;
        break;
    case 5:
        mapNumber = 3;
        break;
    default:
        break;
    }
}

// A coordinate typed at the prompt: the Dungeon's and the City's largest
// maps are 64 wide, anything outside that is 0, and a smaller map holds it
// at its last row or column.
std::int32_t teleportCoordinate(const std::string& text, std::int32_t size) {
    // The range check runs before the map clamp: on a 32-wide map "70" becomes 0, not 31, while
    // "40" becomes 31. A size of 0 or less skips the clamp.
    std::int32_t value = readWholeNumber(text);
    if (value < 0 || value > 63) {
        value = 0;
    }
    if (size > 0 && value > size - 1) {
        value = size - 1;
    }
    return value;
}

// Whether the stairway being asked about leads down.
bool stairwayDown = false;

// askYesNo calls it without arguments, so runStairway passes the direction through stairwayDown
// and must set it first.
void drawStairwayQuestion() {
    drawCentredLinesFrom(1, stairwayDown ? "A stairway leads down, do you take it?"
                                         : "A stairway leads up, do you take it?");
    drawYesNoLine(TextArea::lower, centredColumn, 3);
}

// Draws a whole frame on each call, so the prompt redraws after every key; the underscore marks
// where the next character goes.
void drawTeleportPrompt(const std::string& entry) {
    beginFrame();
    drawUpperText(2, 2, "To XX YY (followed by Enter)");
    drawUpperText(2, 5, "To: " + entry + "_");
    presentFrame();
}

} // namespace

// Codes outside 224 to 255 leave everything untouched. Each code appears once in teleportPads, so
// at most one pad moves the player, although the loop scans all 32.
void applyTeleportPad() {
    const std::int32_t code = player.locationCode;
    if (code < firstTeleportPadCode || code > lastTeleportPadCode) {
        return;
    }
    std::int32_t mapNumber = player.mapNumber;
    for (const TeleportPadRecord& pad : teleportPads) {
        if (pad.locationCode == code) {
            padDestination(pad, mapNumber);
        }
    }
    // Map data reloads only when the pad leads to another map; a quarter jump within map 1 just
    // moves the player.
    if (mapNumber != player.mapNumber) {
        player.mapNumber = mapNumber;
        loadCurrentMap();
    }
    // Called only once the position and the map are both settled.
    keepWayBackHere();
    player.teleportMark = teleportMarkSet;
    // cellIndex is asked only about a cell that isInsideMap accepts; otherwise loadCellView gets
    // -1.
    loadCellView(isInsideMap(player.x, player.y) ? cellIndex(player.x, player.y) : -1);
}

// The player's cell and map are compared before any field changes, and the first matching link
// wins.
void takeStairs() {
    for (const StairLinkRecord& link : stairLinks) {
        if (link.fromX != player.x || link.fromY != player.y || link.fromMap != player.mapNumber) {
            continue;
        }
        player.x = link.toX;
        player.y = link.toY;
        // At this point the new coordinates are already set, but the old map number, facing and
        // scenario are still in place, so moving this call changes which values it sees.
        keepWayBackHere();
        player.facing = link.facing;
        player.mapNumber = link.mapNumber;
        player.scenario = link.scenario;
        // runStairway passes this offset to leavePlaceAt together with the new cell.
        player.cellOffset = 1.0f;
        // Links into maps 2 and 3 set 32 by 32, and links from map 2 back to map 1 set 64. Links
        // between maps 0 and 1 keep the size as it was.
        if (link.mapSize > 0) {
            player.mapWidth = link.mapSize;
            player.mapHeight = link.mapSize;
        }
        // All four loads read the new map number, so it has to be assigned before them.
        loadCells(player.mapNumber);
        loadDescriptions(player.mapNumber);
        loadZones(player.mapNumber);
        loadMessages(player.mapNumber);
        return; // no link's arrival is another link's source
    }
}

// A linear search of downwardStairs. (16,17) on map 1 gives true, while a stair cell that is not
// listed, such as (0,1) on map 2, counts as going up.
bool stairwayLeadsDown(std::int32_t x, std::int32_t y, std::int32_t mapNumber) {
    for (const StairCell& cell : downwardStairs) {
        if (cell.x == x && cell.y == y && cell.mapNumber == mapNumber) {
            return true;
        }
    }
    return false;
}

void runStairway() {
    // Set before enterPlace and askYesNo, since both the picture and the question's callback
    // depend on it.
    stairwayDown = stairwayLeadsDown(player.x, player.y, player.mapNumber);
    const PlaceVisit visit =
        enterPlace(stairwayDown ? LocationPicture::stairwayDown : LocationPicture::stairwayUp);
    // A no leaves the player where they were, and takeStairs is never called.
    if (!askYesNo(beginLocationFrame, drawStairwayQuestion)) {
        leavePlace(visit);
        return;
    }
    // If no link starts on this cell, takeStairs changes nothing and leavePlaceAt gets the
    // unchanged position and offset.
    takeStairs();
    // The stairs have set the player down on the new map.
    leavePlaceAt(visit, player.x, player.y, player.cellOffset);
}

void teleportTarget(const std::string& entry, std::int32_t mapWidth, std::int32_t mapHeight,
                    std::int32_t& x, std::int32_t& y) {
    // Column from the first two characters, row from the fourth and fifth;
    // a short entry reads what it has, and no row at all reads as 0.
    x = teleportCoordinate(entry.substr(0, 2), mapWidth);
    // The third character is skipped as a separator: "12 07" gives x 12 and y 7, and "1234" gives
    // x 12 and y 4. An entry of three characters or fewer has no row text, so y is read from the
    // empty string.
    y = teleportCoordinate(entry.size() > 3 ? entry.substr(3, 2) : "", mapHeight);
}

// Loops until Enter arrives with a non-empty entry; Enter on an empty entry is ignored.
void promptTeleport() {
    std::string entry;
    for (;;) {
        drawTeleportPrompt(entry);
        std::string key = readKeyName();
        // Translated so that a space can be typed as the separator that teleportTarget skips.
        if (key == "SPACE") {
            key = " ";
        }
        if (key == "RETURN") {
            if (!entry.empty()) {
                break;
            }
        } else if (key == "BACKSPACE") {
            // Removes one character, even when the last key added was a name of several letters.
            if (!entry.empty()) {
                entry.pop_back();
            }
        } else if (entry.size() != teleportEntryLimit) {
            // A key name of several letters goes in whole, and may carry the
            // entry past the limit.
            entry += key;
        }
    }
    // Only the coordinates change, clamped to the current map's width and height; the map number
    // stays the same and no map data is loaded.
    teleportTarget(entry, player.mapWidth, player.mapHeight, player.x, player.y);
    keepWayBackHere();
}
