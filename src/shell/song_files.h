// The file of every song the game plays in each music set, and the script
// of its words. The songs are streamed; the sounds read whole are in
// sound_files.h.
#pragma once

#include <cstdint>
#include <string>

// The songs, in the order of their rows in songFiles.
namespace Song {
enum : std::int32_t {
    none = -1,
    trolls,
    goblins,
    chapel,
    death,
    armor,
    dwarfdance,
    harrowgale,
    waves,
    moments,
    letInTheLight,
    theNightstalker,
    rathskeller,
    rathskeller2,
    cityGuild,
    goodGuild,
    evilGuild,
    count
};
}

struct SongFiles {
    std::int32_t song;
    // What each music set plays, from the game folder; "" where the set
    // plays no such song.
    const char* firstSet;
    const char* secondSet;
    // The song whose words run with this one (Song::none for a tune without
    // words): their script is named after that song's file and read from
    // the music set's folder (lyricScriptPath).
    std::int32_t wordsOf;
};

extern const SongFiles songFiles[Song::count];

// The song's file in the music set; "" for a number outside the table.
std::string songFile(std::int32_t song, bool musicSetB);
// The bare name of the script of the song's words; "" for a tune without
// words or a number outside the table.
std::string songLyricScript(std::int32_t song);
// Where a script of words is read: the music set's folder and its name.
std::string lyricScriptPath(const std::string& name, bool musicSetB);
