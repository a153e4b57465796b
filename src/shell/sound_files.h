// The file of every sound the game plays, by what the sound is for. The
// sounds are read whole into a buffer; the songs, streamed, are in
// song_files.h.
#pragma once

#include <cstdint>
#include <string>

// The sounds, in the order of their rows in soundFiles.
namespace SoundEffect {
enum : std::int32_t {
    // The encounter sounds: the City's two, then the Dungeon's three.
    cityEncounter2,
    cityEncounter1,
    dungeonEncounter1,
    dungeonEncounter2,
    dungeonEncounter3,
    // Character creation's gates.
    cityGate1,
    cityGate3,
    cityGate4,
    dungeonGate1,
    dungeonGate2,
    // The maze's doors and the smithy's hammer.
    cityDoor,
    citySecretDoor,
    dungeonDoor,
    dungeonSecretDoor,
    smithyHammer,
    spell,
    count
};
}

struct SoundFile {
    std::int32_t sound;
    const char* file; // from the game folder
};

extern const SoundFile soundFiles[SoundEffect::count];

// The sound's file; "" for a number outside the table.
std::string soundFile(std::int32_t sound);
