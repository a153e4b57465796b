// The player's weapon table and the weapon file. The file is data the player may
// have edited or damaged, so every line is read defensively: a value line
// without "=" or ending at it reads as empty (0 for a number), and a file
// that ends early loads the records it holds whole and reports the rest.
#include "items/weapon_tables.h"

#include <cstddef>
#include <iostream>
#include <optional>

#include "shell/file_reading.h"
#include "shell/number_format.h"
#include "shell/random.h"
#include "shell/value_reading.h"

WeaponRecord weaponTable[weaponTableSize];

namespace {

constexpr int valueLinesPerRecord = 26;
constexpr int firstDiceLine = 11;
// The real file is some 70 KB; anything past this bound is not a weapon file.
constexpr std::size_t maxWeaponFileBytes = 1 << 20;

// Walks the file's text one line at a time; a carriage return before the
// line feed belongs to the line end.
struct LineReader {
    const std::string& text;
    std::size_t pos = 0;

    bool next(std::string& line) {
        if (pos >= text.size()) {
            return false;
        }
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        line.assign(text, pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        pos = end + 1;
        return true;
    }
};

void storeValue(WeaponRecord& record, int line, const std::string& value) {
    if (line >= firstDiceLine && line < firstDiceLine + weaponDamageTypes) {
        // A dice byte is one byte; the rest of a larger number means nothing.
        record.damageDice[line - firstDiceLine] = parseHex(value) & 0xFF;
        return;
    }
    switch (line) {
    case 1:
        record.spareTextA = value;
        return;
    case 2:
        record.name = value;
        return;
    case 3:
        record.spareTextB = value;
        return;
    case 4:
        record.spareTextC = value;
        return;
    default:
        break;
    }
    const std::int32_t number = readWholeNumber(value, LeadingBlanks::spacesAndTabs);
    switch (line) {
    case 5:
        record.category = number;
        break;
    case 6:
        record.spareValueI = number;
        break;
    case 7:
        record.verbBits = number;
        break;
    case 8:
        record.spareValueA = number;
        break;
    case 9:
        record.spareValueB = number;
        break;
    case 10:
        record.weaponClass = number;
        break;
    case 22:
        record.spareValueC = number;
        break;
    case 23:
        record.spareValueE = number;
        break;
    case 24:
        record.spareValueF = number;
        break;
    case 25:
        record.spareValueG = number;
        break;
    case 26:
        record.spareValueH = number;
        break;
    default:
        break;
    }
}

void reportWeaponFile() {
    std::cerr << "Error: Weapons file could not be loaded" << std::endl;
}

} // namespace

void clearWeaponTable() {
    for (WeaponRecord& row : weaponTable) {
        row = WeaponRecord{};
    }
}

std::int32_t rollDiceByte(std::int32_t diceByte) {
    if (!holdsDice(diceByte) || diceSides(diceByte) == 0) {
        return 0;
    }
    return rollDice(diceCount(diceByte), diceSides(diceByte));
}

int parseWeaponFile(const std::string& text) {
    LineReader lines{text};
    std::string line;
    for (int row = 0; row < weaponTableSize; ++row) {
        // A record counts once its value lines are all there; the last
        // record's separator may be missing. A cut record changes nothing.
        if (!lines.next(line)) {
            return row;
        }
        WeaponRecord record;
        for (int value = 1; value <= valueLinesPerRecord; ++value) {
            if (!lines.next(line)) {
                return row;
            }
            storeValue(record, value, labelledText(line));
        }
        weaponTable[row] = record;
        lines.next(line);
    }
    return weaponTableSize;
}

bool loadWeaponTableFrom(const std::string& path) {
    const std::optional<std::string> text = readRegularFile(path, maxWeaponFileBytes);
    if (!text || parseWeaponFile(*text) < weaponTableSize) {
        reportWeaponFile();
        return false;
    }
    return true;
}

void loadWeaponTable() {
    loadWeaponTableFrom(weaponFilePath);
}
