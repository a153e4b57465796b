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

const TeleportPadRecord teleportPads[teleportPadCount] = {
    {224, 18, 30, 0, 255}, {225, 18, 27, 0, 3},  {226, 19, 27, 0, 1},   {227, 15, 23, 0, 0},
    {228, 29, 23, 0, 0},   {229, 5, 26, 0, 255}, {230, 20, 31, 0, 0},   {231, 16, 1, 0, 255},
    {232, 11, 1, 1, 255},  {233, 17, 7, 1, 255}, {234, 17, 10, 1, 255}, {235, 11, 28, 1, 255},
    {236, 11, 31, 1, 255}, {237, 8, 15, 1, 128}, {238, 18, 9, 2, 128},  {239, 0, 1, 2, 255},
    {240, 0, 30, 0, 255},  {241, 1, 0, 1, 255},  {242, 30, 0, 0, 255},  {243, 31, 30, 1, 255},
    {244, 31, 1, 3, 255},  {245, 1, 31, 3, 255}, {246, 30, 31, 2, 255}, {247, 0, 18, 5, 255},
    {248, 13, 15, 5, 255}, {249, 3, 1, 3, 255},  {250, 3, 30, 1, 255},  {251, 11, 0, 4, 255},
    {252, 22, 7, 1, 2},    {253, 26, 5, 1, 0},   {254, 28, 7, 1, 2},    {255, 24, 27, 2, 3},
};

const StairLinkRecord stairLinks[stairLinkCount] = {
    {50, 3, 0, 49, 3, Facing::west, 1, Scenario::dungeon, 0},
    {59, 62, 0, 59, 61, Facing::north, 1, Scenario::dungeon, 0},
    {50, 3, 1, 49, 3, Facing::west, 0, Scenario::city, 0},
    {59, 62, 1, 59, 63, Facing::south, 0, Scenario::city, 0},
    {16, 17, 1, 0, 0, Facing::north, 2, Scenario::dungeon, 32},
    {16, 48, 1, 1, 31, Facing::east, 2, Scenario::dungeon, 32},
    {48, 48, 1, 30, 31, Facing::west, 2, Scenario::dungeon, 32},
    {49, 17, 1, 30, 0, Facing::west, 2, Scenario::dungeon, 32},
    {0, 1, 2, 16, 16, Facing::north, 1, Scenario::dungeon, 64},
    {0, 31, 2, 17, 48, Facing::east, 1, Scenario::dungeon, 64},
    {31, 0, 2, 48, 17, Facing::west, 1, Scenario::dungeon, 64},
    {31, 31, 2, 47, 48, Facing::west, 1, Scenario::dungeon, 64},
    {17, 12, 2, 9, 3, Facing::west, 3, Scenario::dungeon, 32},
    {10, 3, 3, 16, 12, Facing::west, 2, Scenario::dungeon, 32},
    {6, 15, 3, 14, 22, Facing::north, 2, Scenario::dungeon, 32},
};

namespace {

constexpr std::int32_t teleportMarkSet = 20;
// The prompt stops taking keys at exactly this many characters.
constexpr std::size_t teleportEntryLimit = 5;

// The sources of the links to a deeper map.
struct StairCell {
    std::int32_t x;
    std::int32_t y;
    std::int32_t mapNumber;
};
const StairCell downwardStairs[] = {{50, 3, 0},  {59, 62, 0}, {49, 17, 1}, {16, 17, 1},
                                    {16, 48, 1}, {48, 48, 1}, {17, 12, 2}};

void padDestination(const TeleportPadRecord& pad, std::int32_t& mapNumber) {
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

void drawStairwayQuestion() {
    drawCentredLinesFrom(1, stairwayDown ? "A stairway leads down, do you take it?"
                                         : "A stairway leads up, do you take it?");
    drawYesNoLine(TextArea::lower, centredColumn, 3);
}

void drawTeleportPrompt(const std::string& entry) {
    beginFrame();
    drawUpperText(2, 2, "To XX YY (followed by Enter)");
    drawUpperText(2, 5, "To: " + entry + "_");
    presentFrame();
}

} // namespace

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
    if (mapNumber != player.mapNumber) {
        player.mapNumber = mapNumber;
        loadCurrentMap();
    }
    keepWayBackHere();
    player.teleportMark = teleportMarkSet;
    loadCellView(isInsideMap(player.x, player.y) ? cellIndex(player.x, player.y) : -1);
}

void takeStairs() {
    for (const StairLinkRecord& link : stairLinks) {
        if (link.fromX != player.x || link.fromY != player.y || link.fromMap != player.mapNumber) {
            continue;
        }
        player.x = link.toX;
        player.y = link.toY;
        keepWayBackHere();
        player.facing = link.facing;
        player.mapNumber = link.mapNumber;
        player.scenario = link.scenario;
        player.cellOffset = 1.0f;
        if (link.mapSize > 0) {
            player.mapWidth = link.mapSize;
            player.mapHeight = link.mapSize;
        }
        loadCells(player.mapNumber);
        loadDescriptions(player.mapNumber);
        loadZones(player.mapNumber);
        loadMessages(player.mapNumber);
        return; // no link's arrival is another link's source
    }
}

bool stairwayLeadsDown(std::int32_t x, std::int32_t y, std::int32_t mapNumber) {
    for (const StairCell& cell : downwardStairs) {
        if (cell.x == x && cell.y == y && cell.mapNumber == mapNumber) {
            return true;
        }
    }
    return false;
}

void runStairway() {
    stairwayDown = stairwayLeadsDown(player.x, player.y, player.mapNumber);
    const PlaceVisit visit =
        enterPlace(stairwayDown ? LocationPicture::stairwayDown : LocationPicture::stairwayUp);
    if (!askYesNo(beginLocationFrame, drawStairwayQuestion)) {
        leavePlace(visit);
        return;
    }
    takeStairs();
    // The stairs have set the player down on the new map.
    leavePlaceAt(visit, player.x, player.y, player.cellOffset);
}

void teleportTarget(const std::string& entry, std::int32_t mapWidth, std::int32_t mapHeight,
                    std::int32_t& x, std::int32_t& y) {
    // Column from the first two characters, row from the fourth and fifth;
    // a short entry reads what it has, and no row at all reads as 0.
    x = teleportCoordinate(entry.substr(0, 2), mapWidth);
    y = teleportCoordinate(entry.size() > 3 ? entry.substr(3, 2) : "", mapHeight);
}

void promptTeleport() {
    std::string entry;
    for (;;) {
        drawTeleportPrompt(entry);
        std::string key = readKeyName();
        if (key == "SPACE") {
            key = " ";
        }
        if (key == "RETURN") {
            if (!entry.empty()) {
                break;
            }
        } else if (key == "BACKSPACE") {
            if (!entry.empty()) {
                entry.pop_back();
            }
        } else if (entry.size() != teleportEntryLimit) {
            // A key name of several letters goes in whole, and may carry the
            // entry past the limit.
            entry += key;
        }
    }
    teleportTarget(entry, player.mapWidth, player.mapHeight, player.x, player.y);
    keepWayBackHere();
}
