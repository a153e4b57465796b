/*
 * Maps each sound-effect number to its file path. The table's rows follow the SoundEffect order,
 * so a sound's number is also its row. soundFile checks that number against the table's bounds and
 * copies the path out as a string.
 */
#include "shell/sound_files.h"

// Lookup goes by position, not by the .sound labels, so a row placed out of enum order would hand
// back another sound's file.
const SoundFile soundFiles[SoundEffect::count] = {
    {.sound = SoundEffect::cityEncounter2, .file = "data/audio/cityEncounter2.ogg"},
    {.sound = SoundEffect::cityEncounter1, .file = "data/audio/cityEncounter1.ogg"},
    {.sound = SoundEffect::dungeonEncounter1, .file = "data/audio/e1.ogg"},
    {.sound = SoundEffect::dungeonEncounter2, .file = "data/audio/e2.ogg"},
    {.sound = SoundEffect::dungeonEncounter3, .file = "data/audio/e3.ogg"},
    {.sound = SoundEffect::cityGate1, .file = "data/audio/cityGate1.ogg"},
    {.sound = SoundEffect::cityGate3, .file = "data/audio/cityGate3v2.ogg"},
    {.sound = SoundEffect::cityGate4, .file = "data/audio/cityGate4.ogg"},
    {.sound = SoundEffect::dungeonGate1, .file = "data/audio/gate1.wav"},
    {.sound = SoundEffect::dungeonGate2, .file = "data/audio/gate2.wav"},
    {.sound = SoundEffect::cityDoor, .file = "data/audio/cityDoor.wav"},
    {.sound = SoundEffect::citySecretDoor, .file = "data/audio/citySecretDoor.wav"},
    {.sound = SoundEffect::dungeonDoor, .file = "data/audio/dungeonDoor.wav"},
    {.sound = SoundEffect::dungeonSecretDoor, .file = "data/audio/dungeonSecretDoor.wav"},
    {.sound = SoundEffect::smithyHammer, .file = "data/audio/smithyHammer3.wav"},
    {.sound = SoundEffect::spell, .file = "data/audio/spell.wav"},
};

std::string soundFile(std::int32_t sound) {
    // Both ends are checked: -1 or SoundEffect::count (16) gives "" instead of reading outside the
    // array.
    if (sound < 0 || sound >= SoundEffect::count) {
        return "";
    }
    return soundFiles[sound].file;
}
