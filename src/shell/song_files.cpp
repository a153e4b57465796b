/*
 * Holds, for each song, its file in each music set and the song whose words go with it, and
 * derives paths from that table. songFile picks one set's path. songLyricScript follows wordsOf to
 * another row and names the script after that row's file. lyricScriptPath puts the set's folder
 * before a script name.
 */
#include "shell/song_files.h"

// A song the second set has no copy of plays from the first set's folder,
// and the tavern's last song lives only in the second set's folder; the
// words are read from the set's own folder either way.
const SongFiles songFiles[Song::count] = {
    {.song = Song::trolls,
     .firstSet = "data/audio/trolls.ogg",
     .secondSet = "data/audio/B/trolls.ogg",
     .wordsOf = Song::trolls},
    {.song = Song::goblins,
     .firstSet = "data/audio/goblins.ogg",
     .secondSet = "data/audio/B/goblins.ogg",
     .wordsOf = Song::goblins},
    {.song = Song::chapel,
     .firstSet = "data/audio/chapel.ogg",
     .secondSet = "data/audio/B/chapel.ogg",
     .wordsOf = Song::none},
    {.song = Song::death,
     .firstSet = "data/audio/death.ogg",
     .secondSet = "data/audio/B/death.ogg",
     .wordsOf = Song::death},
    {.song = Song::armor,
     .firstSet = "data/audio/armor.ogg",
     .secondSet = "data/audio/B/armor.ogg",
     .wordsOf = Song::armor},
    {.song = Song::dwarfdance,
     .firstSet = "data/audio/dwarfdance.ogg",
     .secondSet = "data/audio/B/dwarfdance.ogg",
     .wordsOf = Song::dwarfdance},
    {.song = Song::harrowgale,
     .firstSet = "data/audio/harrowgale.ogg",
     .secondSet = "data/audio/B/harrowgale.ogg",
     .wordsOf = Song::harrowgale},
    {.song = Song::waves,
     .firstSet = "data/audio/waves.ogg",
     .secondSet = "data/audio/B/waves.ogg",
     .wordsOf = Song::waves},
    {.song = Song::moments,
     .firstSet = "data/audio/moments.ogg",
     .secondSet = "",
     .wordsOf = Song::moments},
    {.song = Song::letInTheLight,
     .firstSet = "",
     .secondSet = "data/audio/B/LetInTheLight.ogg",
     .wordsOf = Song::letInTheLight},
    {.song = Song::theNightstalker,
     .firstSet = "data/audio/B/TheNightstalker.ogg",
     .secondSet = "data/audio/B/TheNightstalker.ogg",
     .wordsOf = Song::theNightstalker},
    {.song = Song::rathskeller,
     .firstSet = "data/audio/rathskeller.ogg",
     .secondSet = "data/audio/rathskeller.ogg",
     .wordsOf = Song::none},
    {.song = Song::rathskeller2,
     .firstSet = "data/audio/rathskeller2.ogg",
     .secondSet = "data/audio/rathskeller2.ogg",
     .wordsOf = Song::none},
    // The City's guild sings the good guild's words.
    {.song = Song::cityGuild,
     .firstSet = "data/audio/cityGuild.ogg",
     .secondSet = "data/audio/cityGuild.ogg",
     .wordsOf = Song::goodGuild},
    {.song = Song::goodGuild,
     .firstSet = "data/audio/goodGuild.ogg",
     .secondSet = "data/audio/goodGuild.ogg",
     .wordsOf = Song::goodGuild},
    {.song = Song::evilGuild,
     .firstSet = "data/audio/evilGuild.ogg",
     .secondSet = "data/audio/evilGuild.ogg",
     .wordsOf = Song::evilGuild},
};

// The table is indexed by position, not by its .song field, so each row must sit at its song's
// number.
std::string songFile(std::int32_t song, bool musicSetB) {
    if (song < 0 || song >= Song::count) {
        return "";
    }
    // A set with no such song gives "". Examples are moments in the second set and letInTheLight
    // in the first.
    return musicSetB ? songFiles[song].secondSet : songFiles[song].firstSet;
}

std::string songLyricScript(std::int32_t song) {
    if (song < 0 || song >= Song::count) {
        return "";
    }
    const std::int32_t words = songFiles[song].wordsOf;
    // Song::none is -1 and fails this test, so a tune without words gives "".
    if (words < 0 || words >= Song::count) {
        return "";
    }
    // The script is named after its song's file.
    const std::string file =
        *songFiles[words].firstSet ? songFiles[words].firstSet : songFiles[words].secondSet;
    // letInTheLight has no first-set file, so its second-set path gives "LetInTheLight.txt".
    // cityGuild follows goodGuild and gives "goodGuild.txt".
    const std::size_t start = file.rfind('/') + 1;
    return file.substr(start, file.rfind('.') - start) + ".txt";
}

std::string lyricScriptPath(const std::string& name, bool musicSetB) {
    // "goodGuild.txt" in set B gives "data/audio/B/goodGuild.txt", even though the guild songs
    // play the same file in both sets.
    return (musicSetB ? "data/audio/B/" : "data/audio/") + name;
}
