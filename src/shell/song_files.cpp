#include "shell/song_files.h"

// A song the second set has no copy of plays from the first set's folder,
// and the tavern's last song lives only in the second set's folder; the
// words are read from the set's own folder either way.
const SongFiles songFiles[Song::count] = {
    {.song = Song::trolls,
     .firstSet = "data/audio/trolls.ogg",
     .secondSet = "data/audio/B/trolls.ogg",
     .lyrics = "trolls.txt"},
    {.song = Song::goblins,
     .firstSet = "data/audio/goblins.ogg",
     .secondSet = "data/audio/B/goblins.ogg",
     .lyrics = "goblins.txt"},
    {.song = Song::chapel,
     .firstSet = "data/audio/chapel.ogg",
     .secondSet = "data/audio/B/chapel.ogg",
     .lyrics = ""},
    {.song = Song::death,
     .firstSet = "data/audio/death.ogg",
     .secondSet = "data/audio/B/death.ogg",
     .lyrics = "death.txt"},
    {.song = Song::armor,
     .firstSet = "data/audio/armor.ogg",
     .secondSet = "data/audio/B/armor.ogg",
     .lyrics = "armor.txt"},
    {.song = Song::dwarfdance,
     .firstSet = "data/audio/dwarfdance.ogg",
     .secondSet = "data/audio/B/dwarfdance.ogg",
     .lyrics = "dwarfdance.txt"},
    {.song = Song::harrowgale,
     .firstSet = "data/audio/harrowgale.ogg",
     .secondSet = "data/audio/B/harrowgale.ogg",
     .lyrics = "harrowgale.txt"},
    {.song = Song::waves,
     .firstSet = "data/audio/waves.ogg",
     .secondSet = "data/audio/B/waves.ogg",
     .lyrics = "waves.txt"},
    {.song = Song::moments,
     .firstSet = "data/audio/moments.ogg",
     .secondSet = "",
     .lyrics = "moments.txt"},
    {.song = Song::letInTheLight,
     .firstSet = "",
     .secondSet = "data/audio/B/LetInTheLight.ogg",
     .lyrics = "LetInTheLight.txt"},
    {.song = Song::theNightstalker,
     .firstSet = "data/audio/B/TheNightstalker.ogg",
     .secondSet = "data/audio/B/TheNightstalker.ogg",
     .lyrics = "TheNightstalker.txt"},
    {.song = Song::rathskeller,
     .firstSet = "data/audio/rathskeller.ogg",
     .secondSet = "data/audio/rathskeller.ogg",
     .lyrics = ""},
    {.song = Song::rathskeller2,
     .firstSet = "data/audio/rathskeller2.ogg",
     .secondSet = "data/audio/rathskeller2.ogg",
     .lyrics = ""},
    // The City's guild sings the good guild's words.
    {.song = Song::cityGuild,
     .firstSet = "data/audio/cityGuild.ogg",
     .secondSet = "data/audio/cityGuild.ogg",
     .lyrics = "goodGuild.txt"},
    {.song = Song::goodGuild,
     .firstSet = "data/audio/goodGuild.ogg",
     .secondSet = "data/audio/goodGuild.ogg",
     .lyrics = "goodGuild.txt"},
    {.song = Song::evilGuild,
     .firstSet = "data/audio/evilGuild.ogg",
     .secondSet = "data/audio/evilGuild.ogg",
     .lyrics = "evilGuild.txt"},
};

std::string songFile(std::int32_t song, bool musicSetB) {
    if (song < 0 || song >= Song::count) {
        return "";
    }
    return musicSetB ? songFiles[song].secondSet : songFiles[song].firstSet;
}

std::string songLyricScript(std::int32_t song) {
    if (song < 0 || song >= Song::count) {
        return "";
    }
    return songFiles[song].lyrics;
}

std::string lyricScriptPath(const std::string& name, bool musicSetB) {
    return (musicSetB ? "data/audio/B/" : "data/audio/") + name;
}
