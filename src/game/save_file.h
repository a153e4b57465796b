// The save file's layout: the character's name, the position inside the cell
// and a block of 24576 integers staged in saveBuffer, one value a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

constexpr int saveBufferSize = 24576;
// The name, the cell offset and the block: a file with fewer lines is damaged.
constexpr int saveFileLineCount = saveBufferSize + 2;

// Where the tables lie in the block.
namespace SavePosition {
enum : int {
    knownSpells = 232,       // savedKnownSpellRows of spellIndex, skillPercent
    firstActiveSpells = 302, // activeSpells integers 0 to 49
    objectBuffer = 400,      // 100 rows of seven
    smithStock = 1200,
    tavernFoodMenus = 1250,
    tavernDrinkMenus = 1350,
    clothingShopStock = 1450,
    laterActiveSpells = 1580, // activeSpells integer k (50 to 199) at 1580 + k
    automap = 4097            // flag c of layer m at 4097 + 4096m + c
};
}

// Positions no field fills keep what the last load read, so a save writes
// them back unchanged.
extern std::int32_t saveBuffer[saveBufferSize];

// The character, its tables and the world's day copied into saveBuffer.
void fillSaveBuffer();
// The whole text of a save file of the current character, from saveBuffer.
std::string saveFileText();

struct SaveFileContents {
    std::string name;
    float cellOffset = 1.0f;
    std::vector<std::int32_t> values; // saveBufferSize of them
};

// The most of a save file that is read. A save is at most 319,527 bytes: the
// name (24 characters), the offset (11 at most, as "1.23457e-05"), 24576
// ints of up to 11 characters ("-2147483648"), each line ended by CR and LF.
// The limit leaves room for hand-edited lines three times over; past it a
// device or a runaway file is never read.
constexpr std::size_t saveFileByteLimit = std::size_t{1} << 20;

// Reads a save file's lines, each value line a whole number as
// readWholeNumber reads it. False, with out untouched, when the file holds
// fewer lines than a save writes; extra lines are ignored. A text of the
// limit's length or more may have been cut inside its last line, which is then
// not read.
bool readSaveFile(std::string_view text, SaveFileContents& out);
// The same over the first saveFileByteLimit bytes of a stream.
bool readSaveFile(std::istream& in, SaveFileContents& out);

enum class SaveFileRead { read, missing, damaged };
// Reads the save file at path: missing when it cannot be opened or is no
// regular file (a FIFO or a device is never waited on), damaged when it is
// short, read (with out filled) otherwise.
SaveFileRead readSaveFileAt(const std::string& path, SaveFileContents& out);
// The contents copied over the record and the tables, every value then
// brought into the range the game can use. Loading resets the record first.
void applySaveFile(const SaveFileContents& contents);
