// The eight information pages in the lower text area under the maze view,
// redrawn from the character's state on every frame, in the text colour
// the status header leaves.
#include "game/info_screens.h"

#include <cstdint>
#include <string>

#include "game/place_tables.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/text_console.h"
#include "world/clock.h"
#include "world/current_map.h"
#include "world/player_record.h"

namespace {

// Top of the dungeon message range: codes from firstDungeonMessageCode up to this, both ends
// included, show a map message instead of the provisions page.
constexpr std::int32_t lastMessageCode = 255;
// Compared against the first entry of player.diseases.
constexpr std::int32_t rabiesKnownAbove = 14;
// List pages put their title on row 1 and entries from row 3 down; a page still at this row after
// its loop drew no entry.
constexpr std::int32_t firstListRow = 3;

// The object row an equipment slot names, when it is a carried-table row of
// the slot's kind; -1 for an empty slot and for one that names anything
// else, which then shows as empty.
std::int32_t slotObject(std::int32_t row, std::int32_t type) {
    // Bounds come first so objectBuffer is never indexed outside the buffer or past the rows the
    // player holds; a row at or past player.objectCount counts as an empty slot.
    if (row < 0 || row >= objectBufferSize || row >= player.objectCount) {
        return -1;
    }
    return objectBuffer[row].type == type ? row : -1;
}

// The slot's buffer row gives a tableIndex into armourTable; for example a slot naming an armour
// row with tableIndex 2 shows armourTable[2].name, while a non-armour row or an index outside
// armourKindCount shows None.
std::string armourName(std::int32_t slot) {
    const std::int32_t row = slotObject(slot, ObjectType::armour);
    const std::int32_t kind = row < 0 ? -1 : objectBuffer[row].tableIndex;
    return kind >= 0 && kind < armourKindCount ? armourTable[kind].name : "None";
}

// The label is kept and Bare hand stands in for an empty or non-weapon slot.
std::string weaponLine(const std::string& label, std::int32_t slot) {
    const std::int32_t row = slotObject(slot, ObjectType::weapon);
    return label + (row < 0 ? std::string("Bare hand") : getObjectName(row));
}

// Needs the dungeon scenario as well, so the same codes in the city or arena draw the normal page.
bool onDungeonMessageSquare() {
    return player.scenario == Scenario::dungeon && player.locationCode >= firstDungeonMessageCode &&
           player.locationCode <= lastMessageCode;
}

void drawWhereabouts() {
    switch (player.scenario) {
    case Scenario::city:
        drawText(11, 5, "You are in the city");
        drawText(12, 6, "of Duzav's Demise");
        break;
    case Scenario::dungeon:
        // Only maps 1 to 4 get a level line; any other number still shows the second line.
        if (player.mapNumber >= 1 && player.mapNumber <= 4) {
            drawText(12, 5, "You are on level " + std::to_string(player.mapNumber));
        }
        drawText(14, 6, "of the Dungeon");
        break;
    case Scenario::arena:
        drawText(11, 5, "You are in the Arena");
        drawText(12, 6, "of Duzav's Demise");
        break;
    default:
        break;
    }
}

void drawProvisionsPage() {
    if (onDungeonMessageSquare()) {
        // The message index is the code's offset into the range: a code of firstDungeonMessageCode
        // + 3 shows message 3, and nothing else of the page is drawn.
        drawCentredLines(locationMessage(player.locationCode - firstDungeonMessageCode));
        return;
    }
    drawText(2, 1, "Food Packets    Torches   Water Flasks");
    drawNumber(7, 2, player.foodPackets);
    drawNumber(20, 2, player.torches);
    drawNumber(33, 2, player.waterFlasks);
    drawWhereabouts();
    drawText(1, 7, describeThirst());
    drawText(1, 8, describeHunger());
    drawText(1, 9, describeIntoxication());
    drawText(30, 7, describeEncumbrance());
    drawText(31, 8, describePoisoning());
    drawText(31, 9, describeDisease());
}

void drawPossessionsPage() {
    drawText(1, 1, "Gold Coins   Silver Coins   Copper Coins");
    drawNumber(3, 2, player.goldCoins);
    drawNumber(17, 2, player.silverCoins);
    drawNumber(32, 2, player.copperCoins);
    drawText(1, 4, "            Other Possessions");
    drawText(8, 6, "Gems:");
    drawText(6, 7, "Jewels:");
    drawText(4, 8, "Crystals:");
    drawNumber(13, 6, player.gems);
    drawNumber(13, 7, player.jewels);
    drawNumber(13, 8, player.crystals);
    drawText(29, 6, "Keys:");
    drawText(24, 7, "Compasses:");
    drawText(23, 8, "Timepieces:");
    drawNumber(34, 6, player.keys);
    drawNumber(34, 7, player.compasses);
    drawNumber(34, 8, player.timepieces);
}

void drawArmsPage() {
    drawText(18, 1, "Weapons");
    drawText(1, 2, weaponLine("Primary: ", player.primaryWeapon));
    drawText(1, 3, weaponLine("Secondary: ", player.secondaryWeapon));
    drawText(19, 5, "Armour");
    // Slot and label arrays are paired by index, drawing head, body, arms and legs on rows 6 to 9.
    const std::int32_t slots[] = {player.headArmour, player.bodyArmour, player.armArmour,
                                  player.legArmour};
    const char* labels[] = {"Head:", "Body:", "Arms:", "Legs:"};
    for (std::int32_t i = 0; i < 4; ++i) {
        drawText(1, 6 + i, labels[i]);
        drawText(7, 6 + i, armourName(slots[i]));
    }
}

void drawApparelPage() {
    drawCentredLinesFrom(1, "Apparel");
    std::int32_t row = firstListRow;
    // Each slot that resolves to a clothing row with a valid kind takes the next row, so skipped
    // slots leave no gaps.
    for (const std::int32_t slot : player.clothing) {
        const std::int32_t object = slotObject(slot, ObjectType::clothing);
        const std::int32_t kind = object < 0 ? -1 : objectBuffer[object].tableIndex;
        if (kind >= 0 && kind < clothingKindCount) {
            drawCentredLinesFrom(row++, clothingTable[kind].name);
        }
    }
    if (row == firstListRow) {
        drawCentredLinesFrom(firstListRow, "Birthday suit");
    }
}

void drawMagicPage() {
    static const char* const invulnerabilityLines[9] = {
        "Invulnerability Blunt", "Invulnerability Sharp",  "Invulnerability Earth",
        "Invulnerability Air",   "Invulnerability Fire",   "Invulnerability Water",
        "Invulnerability Power", "Invulnerability Mental", "Invulnerability Cleric"};
    drawCentredLinesFrom(1, "Active Magic");
    std::int32_t row = firstListRow;
    // Any timer other than 0 is active, a negative one included.
    if (player.protectionPlus1 != 0) {
        drawCentredLinesFrom(row++, "Protection +1");
    }
    if (player.protectionPlus2 != 0) {
        drawCentredLinesFrom(row++, "Protection +2");
    }
    // The nine timers map one to one onto the lines above by index; active ones are packed under
    // the protection lines.
    for (std::int32_t i = 0; i < 9; ++i) {
        if (player.invulnerabilities[i] != 0) {
            drawCentredLinesFrom(row++, invulnerabilityLines[i]);
        }
    }
}

void drawDiseasesPage() {
    drawCentredLinesFrom(1, "Known Diseases");
    // Rabies is known only once its counter has passed 14.
    if (player.diseases[0] > rabiesKnownAbove) {
        drawCentredLinesFrom(firstListRow, "Rabies");
    }
}

} // namespace

// Draws nothing while the screen mode is encounter, or when infoPage lies outside 1 to 8; pages 7
// and 8 show only their titles.
void drawInfoScreen() {
    if (player.screenMode == ScreenMode::encounter) {
        return;
    }
    switch (player.infoPage) {
    case 1:
        drawProvisionsPage();
        break;
    case 2:
        drawPossessionsPage();
        break;
    case 3:
        drawArmsPage();
        break;
    case 4:
        drawApparelPage();
        break;
    case 5:
        drawMagicPage();
        break;
    case 6:
        drawDiseasesPage();
        break;
    case 7:
        drawCentredLinesFrom(1, "Curses");
        break;
    case 8:
        drawCentredLinesFrom(1, "Titles");
        break;
    default:
        break;
    }
}
