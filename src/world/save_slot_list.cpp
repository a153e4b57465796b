/*
 * Keeps the ten slot names in memory and mirrors them to the list file. Reading a file goes
 * through several checks in turn: a stat, a regular-file check, a read bounded one byte past the
 * limit, then a parse. Any failure marks the list unusable. loadSaveSlotNames records at start
 * whether the list was unusable, and writeSaveSlotNames reads the file again before replacing it,
 * so a list that was unusable at either moment is never overwritten. forgetSaveSlotNames clears
 * both the names and that record.
 */
#include "world/save_slot_list.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <iterator>
#include <sys/stat.h>

#include "shell/file_reading.h"
#include "shell/number_format.h"
#include "world/character_creation.h"
#include "world/safe_write.h"

std::string saveSlotNames[saveSlotCount];
const char* const saveSlotListPath = "data/saves/saveGames.txt";

namespace {

// The names in memory are not the file's when it could not be read at start;
// writing them would lose the file's.
bool listUnusableAtStart = false;

// Runs just before the rename when set; nullptr means nothing runs.
void (*beforeListRenameHook)() = nullptr;

SlotListReading unusable(const char* problem) {
    return {SlotListState::unusable, problem};
}

} // namespace

std::string saveFilePath(std::int32_t slot) {
    return "data/saves/save" + formatInt(slot) + ".txt";
}

// Only bytes below 0x20 and 0x7f are dropped, so bytes from 0x80 up are kept; for example, "Ann\r"
// becomes "Ann".
std::string slotNameOf(std::string_view line) {
    std::string name;
    for (std::size_t i = 0; i < line.size() && name.size() < maxNameLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c != 0x7f) {
            name += line[i];
        }
    }
    return name;
}

bool parseSaveSlotList(const std::string& text, std::string (&names)[saveSlotCount]) {
    for (std::string& name : names) {
        name.clear();
    }
    if (text.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // A final newline ends the loop, so "A\nB\n" gives two lines rather than a third, empty one.
    for (int line = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string name = slotNameOf(std::string_view(text).substr(start, end - start));
        if (line < saveSlotCount) {
            names[line] = name;
        } else if (!name.empty()) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

SlotListReading readSaveSlotList(const char* path, std::string (&names)[saveSlotCount]) {
    for (std::string& name : names) {
        name.clear();
    }
    struct stat info = {};
    if (::stat(path, &info) != 0) {
        // A missing file is no error: the default reading, missing with empty names, is returned.
        return errno == ENOENT ? SlotListReading{} : unusable("cannot be read");
    }
    if (!S_ISREG(info.st_mode)) {
        return unusable("is not a regular file");
    }
    // One byte past the bound tells a list that is too large.
    const std::optional<std::string> text = readRegularFile(path, saveSlotListMaxBytes + 1);
    if (!text) {
        return unusable("cannot be read");
    }
    // The first bytes may parse fine, but a file larger than the bound is still damaged.
    if (!parseSaveSlotList(text->substr(0, saveSlotListMaxBytes), names) ||
        text->size() > saveSlotListMaxBytes) {
        return unusable("is damaged");
    }
    return {SlotListState::readable, ""};
}

void removeStaleSaveTemporaries() {
    for (std::int32_t slot = 0; slot < saveSlotCount; ++slot) {
        removeStaleReplacement(saveFilePath(slot));
    }
    removeStaleReplacement(saveSlotListPath);
}

void forgetSaveSlotNames() {
    std::fill(std::begin(saveSlotNames), std::end(saveSlotNames), std::string());
    listUnusableAtStart = false;
}

SlotListState loadSaveSlotNames() {
    const SlotListReading reading = readSaveSlotList(saveSlotListPath, saveSlotNames);
    listUnusableAtStart = reading.state == SlotListState::unusable;
    if (listUnusableAtStart) {
        std::cerr << "Error: slot list " << saveSlotListPath << ' ' << reading.problem
                  << "; it is left as it is" << std::endl;
    }
    return reading.state;
}

bool writeSaveSlotNames() {
    // Looked at again: it may have changed since the start.
    std::string onDisk[saveSlotCount];
    SlotListReading reading = readSaveSlotList(saveSlotListPath, onDisk);
    // The names in memory are still empty from the failed start, so a list that became readable
    // since must not be replaced by them.
    if (listUnusableAtStart && reading.state != SlotListState::unusable) {
        reading = unusable("could not be read at start");
    }
    if (reading.state == SlotListState::unusable) {
        std::cerr << "Error: slot list could not be updated: " << saveSlotListPath << ' '
                  << reading.problem << "; it is left as it is" << std::endl;
        return false;
    }
    std::string text;
    for (const std::string& name : saveSlotNames) {
        // Every slot gets a newline, empty ones included, so a written list always has ten lines.
        text += name + '\n';
    }
    if (beforeListRenameHook != nullptr) {
        beforeListRenameHook();
    }
    std::string failure;
    if (!replaceFileContents(saveSlotListPath, text, failure)) {
        std::cerr << "Error: slot list could not be saved: " << saveSlotListPath << " (" << failure
                  << ")" << std::endl;
        return false;
    }
    return true;
}

void setBeforeListRenameHookForTests(void (*hook)()) {
    beforeListRenameHook = hook;
}
