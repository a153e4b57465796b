// The slot list: the names of the ten save slots and their file. No screens
// here, so that the rule tests and the fuzzer read the list without a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int saveSlotCount = 10;

// The name of the character last saved in each slot.
extern std::string saveSlotNames[saveSlotCount];

// "data/saves/save" + the slot digit + ".txt".
std::string saveFilePath(std::int32_t slot);
extern const char* const saveSlotListPath;

// Ten names at the name limit are a few hundred bytes; a list larger than
// this was never written by the game, and is not read past it.
constexpr std::size_t saveSlotListMaxBytes = std::size_t{4} << 20;

// What a look at the list file found.
enum class SlotListState {
    missing,  // no file: names empty, the next save writes a fresh list
    readable, // a list: the names it holds
    unusable  // there but unreadable, not a regular file or damaged: never overwritten
};

struct SlotListReading {
    SlotListState state = SlotListState::missing;
    // For unusable: "cannot be read", "is not a regular file" or "is damaged".
    std::string problem;
};

// A line as the list keeps it: control characters (a CR among them) dropped,
// cut to the name limit.
std::string slotNameOf(std::string_view line);
// The names in the list's text, one a line, each as slotNameOf keeps it;
// slots past its lines are empty. False when the text cannot be a list the game wrote: a NUL
// byte, or a named line past the tenth (rewriting would lose it).
bool parseSaveSlotList(const std::string& text, std::string (&names)[saveSlotCount]);
// Looks at the list file at path and reads what it can into names.
SlotListReading readSaveSlotList(const char* path, std::string (&names)[saveSlotCount]);

// Removes the temporaries of the slots' files and of the list that saves
// killed half-way left, by removeStaleReplacement's rules; those of a copy of
// the game saving beside this one are left to it.
void removeStaleSaveTemporaries();

// Empty names and no list read yet, as at start-up.
void forgetSaveSlotNames();
// Reads the slot list into saveSlotNames. A list that is there but unusable
// gives one error line, and is then never overwritten in this run.
SlotListState loadSaveSlotNames();
// Writes the ten names, replacing the list only once all of it is written.
// False, with one error line naming the file, when the list is unusable (it
// is left as it is) or the writing fails. Its callers hold the saves folder's
// lock (saves_folder_lock.h) from reading the folder to here.
bool writeSaveSlotNames();
// Tests: what runs once the names are final, just before the list is
// renamed (nullptr: nothing). resetWorldForTests takes it away.
void setBeforeListRenameHookForTests(void (*hook)());
