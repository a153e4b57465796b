// Each row of the tables of files the game opens, held by its key to the file
// the game's rules bind it to: the sounds by what they are for, the pictures
// by what they show, each song in both music sets with the script of its
// words, and each location picture in every display style. The expected
// files are written here, one table per kind, and every row is compared, so
// two swapped rows fail naming both.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/location_pictures.h"
#include "shell/picture_files.h"
#include "shell/settings.h"
#include "shell/song_files.h"
#include "shell/sound_files.h"
#include "world/game_types.h"

namespace {

// A key as it is written, and the file it is bound to.
struct Binding {
    // Compares the game's file lookups for sounds, pictures, songs, song words and location
    // pictures against tables written out in full. Each table is a vector of Binding rows made
    // with BOUND, which keeps the key's spelling for messages. misbound runs one lookup over one
    // table and returns every fault as a line of text, so a test passes only on an empty string.
    // Faults are a key listed twice, a file other than the one expected, and a key in the lookup's
    // range with no row. Songs are checked once per music set and once for words, and location
    // pictures once per display style, with displayMode restored afterwards.
    std::int32_t key;
    // The key's source text as BOUND spells it, such as "SoundEffect::spell", so that a message
    // names the row instead of its number.
    const char* name;
    // The expected file; "" means the lookup must return an empty string for that key.
    const char* file;
};

// #key turns the argument into text: BOUND(SoundEffect::spell, "data/audio/spell.wav") gives
// Binding{SoundEffect::spell, "SoundEffect::spell", "data/audio/spell.wav"}.
#define BOUND(key, file) (Binding{key, #key, file})

// One line for each key whose file is not the one it is bound to, and for
// each key from first to first + count - 1 that has no binding here.
template <typename Opens>
std::string misbound(const std::vector<Binding>& bindings, std::int32_t first, std::int32_t count,
                     const std::string& what, Opens opens) {
    // Maps each key to the first row that names it; the pointers stay valid because bindings is
    // not changed while they are held.
    std::map<std::int32_t, const Binding*> byKey;
    // Faults build up one line each, so a single run reports every bad row at once.
    std::string faults;
    for (const Binding& binding : bindings) {
        // emplace inserts nothing when the key is already present; the later row is reported as a
        // duplicate and the first stays in the map.
        if (!byKey.emplace(binding.key, &binding).second) {
            faults += std::string(binding.name) + " is bound twice\n";
        }
        // The lookup runs for every row, duplicates included, and its result is turned into a
        // std::string for the comparison.
        const std::string file = opens(binding.key);
        if (file != binding.file) {
            // A wrong file gives a line such as "SoundEffect::spell: plays \"a.wav\", not
            // \"data/audio/spell.wav\""; two swapped rows give two such lines, one naming each
            // key.
            faults += std::string(binding.name) + ": " + what + " \"" + file + "\", not \"" +
                      binding.file + "\"\n";
        }
    }
    // Keys run from first to first + count - 1; rows outside that range are still compared but are
    // not required.
    for (std::int32_t key = first; key < first + count; ++key) {
        if (byKey.count(key) == 0) {
            // With no row there is no spelled name, so the key's number is given.
            faults += "row " + std::to_string(key) + " of the table has no binding here\n";
        }
    }
    // "" when every row matches and the range is fully covered.
    return faults;
}

// songFile takes a set flag, so these wrappers give the one-argument form misbound calls: false
// picks the first set and true the second.
std::string firstSetFile(std::int32_t song) {
    return songFile(song, false);
}
std::string secondSetFile(std::int32_t song) {
    return songFile(song, true);
}

// Row order does not matter because misbound finds rows by key; cityEncounter2 can come before
// cityEncounter1.
const std::vector<Binding> soundBindings = {
    BOUND(SoundEffect::cityEncounter2, "data/audio/cityEncounter2.ogg"),
    BOUND(SoundEffect::cityEncounter1, "data/audio/cityEncounter1.ogg"),
    BOUND(SoundEffect::dungeonEncounter1, "data/audio/e1.ogg"),
    BOUND(SoundEffect::dungeonEncounter2, "data/audio/e2.ogg"),
    BOUND(SoundEffect::dungeonEncounter3, "data/audio/e3.ogg"),
    BOUND(SoundEffect::cityGate1, "data/audio/cityGate1.ogg"),
    BOUND(SoundEffect::cityGate3, "data/audio/cityGate3v2.ogg"),
    BOUND(SoundEffect::cityGate4, "data/audio/cityGate4.ogg"),
    BOUND(SoundEffect::dungeonGate1, "data/audio/gate1.wav"),
    BOUND(SoundEffect::dungeonGate2, "data/audio/gate2.wav"),
    BOUND(SoundEffect::cityDoor, "data/audio/cityDoor.wav"),
    BOUND(SoundEffect::citySecretDoor, "data/audio/citySecretDoor.wav"),
    BOUND(SoundEffect::dungeonDoor, "data/audio/dungeonDoor.wav"),
    BOUND(SoundEffect::dungeonSecretDoor, "data/audio/dungeonSecretDoor.wav"),
    BOUND(SoundEffect::smithyHammer, "data/audio/smithyHammer3.wav"),
    BOUND(SoundEffect::spell, "data/audio/spell.wav"),
};

// Dungeon and city digits are separate pictures, 0.png to 9.png and c0.png to c9.png.
const std::vector<Binding> pictureBindings = {
    BOUND(GamePicture::plainFont, "data/images/qvfont.png"),
    BOUND(GamePicture::smoothFont, "data/images/qvfontSmooth.png"),
    BOUND(GamePicture::songFont, "data/images/songFont.png"),
    BOUND(GamePicture::logo, "data/images/logo640x240.png"),
    BOUND(GamePicture::mapTiles, "data/images/maptiles.png"),
    BOUND(GamePicture::compassNorth, "data/images/compass_n.png"),
    BOUND(GamePicture::compassSouth, "data/images/compass_s.png"),
    BOUND(GamePicture::compassWest, "data/images/compass_w.png"),
    BOUND(GamePicture::compassEast, "data/images/compass_e.png"),
    BOUND(GamePicture::cityBanner, "data/images/cityBanner.png"),
    BOUND(GamePicture::statusLineBanner, "data/images/cityBannerStatusLine.png"),
    BOUND(GamePicture::encounterSheet, "data/images/encounters/encounters.png"),
    BOUND(GamePicture::dungeonDigit0, "data/images/0.png"),
    BOUND(GamePicture::dungeonDigit1, "data/images/1.png"),
    BOUND(GamePicture::dungeonDigit2, "data/images/2.png"),
    BOUND(GamePicture::dungeonDigit3, "data/images/3.png"),
    BOUND(GamePicture::dungeonDigit4, "data/images/4.png"),
    BOUND(GamePicture::dungeonDigit5, "data/images/5.png"),
    BOUND(GamePicture::dungeonDigit6, "data/images/6.png"),
    BOUND(GamePicture::dungeonDigit7, "data/images/7.png"),
    BOUND(GamePicture::dungeonDigit8, "data/images/8.png"),
    BOUND(GamePicture::dungeonDigit9, "data/images/9.png"),
    BOUND(GamePicture::cityDigit0, "data/images/c0.png"),
    BOUND(GamePicture::cityDigit1, "data/images/c1.png"),
    BOUND(GamePicture::cityDigit2, "data/images/c2.png"),
    BOUND(GamePicture::cityDigit3, "data/images/c3.png"),
    BOUND(GamePicture::cityDigit4, "data/images/c4.png"),
    BOUND(GamePicture::cityDigit5, "data/images/c5.png"),
    BOUND(GamePicture::cityDigit6, "data/images/c6.png"),
    BOUND(GamePicture::cityDigit7, "data/images/c7.png"),
    BOUND(GamePicture::cityDigit8, "data/images/c8.png"),
    BOUND(GamePicture::cityDigit9, "data/images/c9.png"),
    BOUND(GamePicture::dungeonGate, "data/images/locations2/gate3.png"),
    BOUND(GamePicture::cityGate, "data/images/cityGate.png"),
};

// Each song in the first music set, in the second, and the script of its
// words ("" where a set plays no such song, or a tune has no words). The
// second set plays LetInTheLight where the first plays moments; the
// rathskeller's and the guilds' songs are the same in both.
const std::vector<Binding> firstSetBindings = {
    BOUND(Song::trolls, "data/audio/trolls.ogg"),
    BOUND(Song::goblins, "data/audio/goblins.ogg"),
    BOUND(Song::chapel, "data/audio/chapel.ogg"),
    BOUND(Song::death, "data/audio/death.ogg"),
    BOUND(Song::armor, "data/audio/armor.ogg"),
    BOUND(Song::dwarfdance, "data/audio/dwarfdance.ogg"),
    BOUND(Song::harrowgale, "data/audio/harrowgale.ogg"),
    BOUND(Song::waves, "data/audio/waves.ogg"),
    BOUND(Song::moments, "data/audio/moments.ogg"),
    BOUND(Song::letInTheLight, ""),
    BOUND(Song::theNightstalker, "data/audio/B/TheNightstalker.ogg"),
    BOUND(Song::rathskeller, "data/audio/rathskeller.ogg"),
    BOUND(Song::rathskeller2, "data/audio/rathskeller2.ogg"),
    BOUND(Song::cityGuild, "data/audio/cityGuild.ogg"),
    BOUND(Song::goodGuild, "data/audio/goodGuild.ogg"),
    BOUND(Song::evilGuild, "data/audio/evilGuild.ogg"),
};

// theNightstalker's file is the same data/audio/B/ file in both sets.
const std::vector<Binding> secondSetBindings = {
    BOUND(Song::trolls, "data/audio/B/trolls.ogg"),
    BOUND(Song::goblins, "data/audio/B/goblins.ogg"),
    BOUND(Song::chapel, "data/audio/B/chapel.ogg"),
    BOUND(Song::death, "data/audio/B/death.ogg"),
    BOUND(Song::armor, "data/audio/B/armor.ogg"),
    BOUND(Song::dwarfdance, "data/audio/B/dwarfdance.ogg"),
    BOUND(Song::harrowgale, "data/audio/B/harrowgale.ogg"),
    BOUND(Song::waves, "data/audio/B/waves.ogg"),
    BOUND(Song::moments, ""),
    BOUND(Song::letInTheLight, "data/audio/B/LetInTheLight.ogg"),
    BOUND(Song::theNightstalker, "data/audio/B/TheNightstalker.ogg"),
    BOUND(Song::rathskeller, "data/audio/rathskeller.ogg"),
    BOUND(Song::rathskeller2, "data/audio/rathskeller2.ogg"),
    BOUND(Song::cityGuild, "data/audio/cityGuild.ogg"),
    BOUND(Song::goodGuild, "data/audio/goodGuild.ogg"),
    BOUND(Song::evilGuild, "data/audio/evilGuild.ogg"),
};

// The City's guild sings the good guild's words.
const std::vector<Binding> wordsBindings = {
    BOUND(Song::trolls, "trolls.txt"),
    BOUND(Song::goblins, "goblins.txt"),
    BOUND(Song::chapel, ""),
    BOUND(Song::death, "death.txt"),
    BOUND(Song::armor, "armor.txt"),
    BOUND(Song::dwarfdance, "dwarfdance.txt"),
    BOUND(Song::harrowgale, "harrowgale.txt"),
    BOUND(Song::waves, "waves.txt"),
    BOUND(Song::moments, "moments.txt"),
    BOUND(Song::letInTheLight, "LetInTheLight.txt"),
    BOUND(Song::theNightstalker, "TheNightstalker.txt"),
    BOUND(Song::rathskeller, ""),
    BOUND(Song::rathskeller2, ""),
    BOUND(Song::cityGuild, "goodGuild.txt"),
    BOUND(Song::goodGuild, "goodGuild.txt"),
    BOUND(Song::evilGuild, "evilGuild.txt"),
};

// Under data/images/: the classic art's pictures, and the new art's, which
// both new-art styles show.
const std::vector<Binding> classicPictureBindings = {
    BOUND(LocationPicture::hovel, "locations/retreat.png"),
    BOUND(LocationPicture::rathskeller, "locations/rathskeller.png"),
    BOUND(LocationPicture::generalStore, "locations/oDamon.png"),
    BOUND(LocationPicture::evilGuild, "locations/evilGuild.png"),
    BOUND(LocationPicture::goodGuild, "locations/goodGuild.png"),
    BOUND(LocationPicture::stairwayUp, "locations/stairwayUp.png"),
    BOUND(LocationPicture::stairwayDown, "locations/stairwayDown.png"),
    BOUND(LocationPicture::smithyAtNight, "locations/citySmithyNight.png"),
    BOUND(LocationPicture::smithy, "locations/imgCitySmithy.png"),
    BOUND(LocationPicture::tavern, "locations/imgCityTavern.png"),
    BOUND(LocationPicture::inn, "locations/imgCityInn.png"),
    BOUND(LocationPicture::clothingShop, "locations/imgCityShop.png"),
    BOUND(LocationPicture::bank, "locations/imgCityBank.png"),
    BOUND(LocationPicture::cityGuild, "locations/imgCityGuild.png"),
    BOUND(LocationPicture::healerIn, "locations/imgCityHealer.png"),
    BOUND(LocationPicture::trollKingsHall, "locations/trolls.png"),
    BOUND(LocationPicture::goblinKingsHall, "locations/goblins.png"),
    BOUND(LocationPicture::chapel, "locations/chapel.png"),
    BOUND(LocationPicture::fountain, "locations/fountain.png"),
    BOUND(LocationPicture::oracle, "locations/oracle.png"),
    BOUND(LocationPicture::healerOut, "locations/imgCityHealer.png"),
    BOUND(LocationPicture::lift, "locations/lift.png"),
    BOUND(LocationPicture::ferry, "locations/ferry.png"),
    BOUND(LocationPicture::crypt, "locations/undead.png"),
    BOUND(LocationPicture::arena, "locations/arena.png"),
};

// Several keys share one file here: guild.png for all three guilds, inn.png for the hovel and the
// inn, and shop.png for both shops. Eight rows keep their classic locations/ file.
const std::vector<Binding> newArtPictureBindings = {
    BOUND(LocationPicture::hovel, "locations2/inn.png"),
    BOUND(LocationPicture::rathskeller, "locations2/rathskeller.png"),
    BOUND(LocationPicture::generalStore, "locations2/shop.png"),
    BOUND(LocationPicture::evilGuild, "locations2/guild.png"),
    BOUND(LocationPicture::goodGuild, "locations2/guild.png"),
    BOUND(LocationPicture::stairwayUp, "locations/stairwayUp.png"),
    BOUND(LocationPicture::stairwayDown, "locations/stairwayDown.png"),
    BOUND(LocationPicture::smithyAtNight, "locations/citySmithyNight.png"),
    BOUND(LocationPicture::smithy, "locations2/smithy.png"),
    BOUND(LocationPicture::tavern, "locations2/tavern.png"),
    BOUND(LocationPicture::inn, "locations2/inn.png"),
    BOUND(LocationPicture::clothingShop, "locations2/shop.png"),
    BOUND(LocationPicture::bank, "locations2/bank.png"),
    BOUND(LocationPicture::cityGuild, "locations2/guild.png"),
    BOUND(LocationPicture::healerIn, "locations2/healer1.png"),
    BOUND(LocationPicture::trollKingsHall, "locations2/trolls.png"),
    BOUND(LocationPicture::goblinKingsHall, "locations2/goblins.png"),
    BOUND(LocationPicture::chapel, "locations/chapel.png"),
    BOUND(LocationPicture::fountain, "locations/fountain.png"),
    BOUND(LocationPicture::oracle, "locations/oracle.png"),
    BOUND(LocationPicture::healerOut, "locations2/healer2.png"),
    BOUND(LocationPicture::lift, "locations/lift.png"),
    BOUND(LocationPicture::ferry, "locations2/river.png"),
    BOUND(LocationPicture::crypt, "locations2/undead.png"),
    BOUND(LocationPicture::arena, "locations/arena.png"),
};

} // namespace

TEST(FileBindings, EverySoundPlaysTheFileBoundToIt) {
    // Sounds are checked from key 0 to SoundEffect::count - 1.
    EXPECT_EQ(misbound(soundBindings, 0, SoundEffect::count, "plays", soundFile), "");
}

TEST(FileBindings, EveryPictureShowsTheFileBoundToIt) {
    // Pictures are checked from key 0 to GamePicture::count - 1.
    EXPECT_EQ(misbound(pictureBindings, 0, GamePicture::count, "shows", pictureFile), "");
}

TEST(FileBindings, EverySongPlaysItsFileInEachMusicSetWithItsWords) {
    // Song keys run from 0 to Song::count - 1 in all three tables.
    EXPECT_EQ(misbound(firstSetBindings, 0, Song::count, "plays in the first set", firstSetFile),
              "");
    EXPECT_EQ(misbound(secondSetBindings, 0, Song::count, "plays in the second set", secondSetFile),
              "");
    // songLyricScript gives the words' file name with no directory.
    EXPECT_EQ(misbound(wordsBindings, 0, Song::count, "sings the words of", songLyricScript), "");
}

TEST(FileBindings, EveryLocationPictureShowsTheFileBoundToItInEachStyle) {
    // displayMode is global state, so it is kept to be put back after the loop.
    const std::int32_t savedStyle = displayMode;
    const struct {
        std::int32_t style;
        const char* name;
        // A reference, so the one new-art table serves both new-art styles.
        const std::vector<Binding>& bindings;
    } styles[] = {{DisplayMode::classicArt, "classic art", classicPictureBindings},
                  {DisplayMode::newArt, "new art", newArtPictureBindings},
                  {DisplayMode::newArtFullView, "new art in full view", newArtPictureBindings}};
    for (const auto& style : styles) {
        // The style is set before the lookups so each result is compared under that style.
        displayMode = style.style;
        // Location pictures start at 1: with first 1 and count LocationPicture::last, the keys
        // checked are 1 to last.
        EXPECT_EQ(misbound(style.bindings, 1, LocationPicture::last,
                           std::string("shows in ") + style.name, locationPictureFile),
                  "");
    }
    // Restored even after failed checks, since EXPECT_EQ does not end the test.
    displayMode = savedStyle;
}
