// The game's tables of the files it opens: each row sits at its key, and
// every file a row names is in the data tree, opens through the platform's
// readers, and lasts or measures what the screens that show it can bear.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/picture.h"
#include "platform/sound.h"
#include "shell/location_pictures.h"
#include "shell/picture_files.h"
#include "shell/song_files.h"
#include "shell/sound_files.h"
#include "support/rules/source_folder.h"

namespace {

std::string inTree(const std::string& file) {
    return sourceFolder() + "/" + file;
}

// Row n of a table holds key first + n.
template <typename Row, std::size_t count, typename Key>
void expectRowsAtTheirKeys(const Row (&rows)[count], Key key, std::int32_t first,
                           const char* table) {
    for (std::size_t n = 0; n < count; ++n) {
        EXPECT_EQ(key(rows[n]), first + static_cast<std::int32_t>(n)) << table << " row " << n;
    }
}

struct Seconds {
    float shortest, longest;
};

} // namespace

TEST(GameFiles, EveryRowSitsAtItsKey) {
    expectRowsAtTheirKeys(
        soundFiles, [](const SoundFile& row) { return row.sound; }, 0, "soundFiles");
    const auto songOf = [](const SongFiles& row) { return row.song; };
    expectRowsAtTheirKeys(songFiles, songOf, 0, "songFiles");
    expectRowsAtTheirKeys(
        pictureFiles, [](const PictureFile& row) { return row.picture; }, 0, "pictureFiles");
    expectRowsAtTheirKeys(
        locationPictureFiles, [](const LocationPictureFiles& row) { return row.picture; }, 1,
        "locationPictureFiles");
    EXPECT_EQ(soundFile(-1), "");
    EXPECT_EQ(soundFile(SoundEffect::count), "");
    EXPECT_EQ(songFile(Song::count, false), "");
    EXPECT_EQ(songLyricScript(-1), "");
    EXPECT_EQ(pictureFile(GamePicture::count), "");
}

// The encounter stings hold off the next encounter while they sound, and the
// City's gate sounds hold their screens while they play.
TEST(GameFiles, EverySoundOpensWithASensibleLength) {
    const std::map<std::int32_t, Seconds> bounds = {
        {SoundEffect::cityEncounter1, {0.5f, 3.0f}},
        {SoundEffect::cityEncounter2, {0.5f, 3.0f}},
        {SoundEffect::dungeonEncounter1, {0.5f, 3.0f}},
        {SoundEffect::dungeonEncounter2, {0.5f, 3.0f}},
        {SoundEffect::dungeonEncounter3, {0.5f, 3.0f}},
        {SoundEffect::cityGate1, {2.0f, 12.0f}},
        {SoundEffect::cityGate3, {0.5f, 3.0f}},
        {SoundEffect::cityGate4, {1.0f, 5.0f}},
        {SoundEffect::dungeonGate1, {0.2f, 5.0f}},
        {SoundEffect::dungeonGate2, {0.5f, 5.0f}},
        {SoundEffect::spell, {0.3f, 3.0f}},
    };
    const Seconds otherSounds = {0.1f, 5.0f};
    for (const SoundFile& row : soundFiles) {
        const auto found = bounds.find(row.sound);
        const Seconds expected = found == bounds.end() ? otherSounds : found->second;
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(inTree(row.file))) << row.file;
        EXPECT_GE(buffer.durationSeconds(), expected.shortest) << row.file;
        EXPECT_LE(buffer.durationSeconds(), expected.longest) << row.file;
    }
}

TEST(GameFiles, EverySongOfEachMusicSetOpensWithASensibleLength) {
    for (const SongFiles& row : songFiles) {
        EXPECT_TRUE(*row.firstSet || *row.secondSet) << "song " << row.song << " plays nowhere";
        for (const char* file : {row.firstSet, row.secondSet}) {
            if (*file == '\0') {
                continue;
            }
            Music music;
            ASSERT_TRUE(music.openFromFile(inTree(file))) << file;
            EXPECT_GE(music.durationSeconds(), 20.0f) << file;
            EXPECT_LE(music.durationSeconds(), 65.0f) << file;
        }
    }
}

// The location pictures fill one band, shown doubled; the others fit the
// largest window.
TEST(GameFiles, EveryPictureOpensWithASensibleSize) {
    for (const PictureFile& row : pictureFiles) {
        Image image;
        ASSERT_TRUE(loadImageFile(inTree(row.file), image)) << row.file;
        EXPECT_GE(image.size.x, 16u) << row.file;
        EXPECT_GE(image.size.y, 16u) << row.file;
        EXPECT_LE(image.size.x, 2048u) << row.file;
        EXPECT_LE(image.size.y, 2048u) << row.file;
    }
    for (const LocationPictureFiles& row : locationPictureFiles) {
        for (const char* file : {row.classic, row.newArt}) {
            Image image;
            ASSERT_TRUE(loadImageFile(inTree(locationPictureFolder + std::string(file)), image))
                << file;
            EXPECT_EQ(image.size, (PictureSize{320, 72})) << file;
        }
    }
}
