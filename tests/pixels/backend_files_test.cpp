// The real backend reads its own files: whatever stands in a picture's,
// sound's or song's place (nothing, a FIFO, a folder, a device, a huge or
// damaged file) costs one line in the game's words and returns at once, and
// a song that did not open can be stopped and asked about without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "platform/picture.h"
#include "platform/sound.h"
#include "platform/sound_loading.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"
#include "support/wave_file.h"

using picture_test::ErrorStreamWatcher;
using picture_test::ScratchDataFolder;

namespace fs = std::filesystem;

namespace {

struct Stand {
    const char* what;
    std::function<void(const std::string&)> make;
};

const std::vector<Stand>& standsInThePlace() {
    static const std::vector<Stand> stands = {
        {"nothing", [](const std::string&) {}},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a damaged file", [](const std::string& path) { std::ofstream(path) << "not a file"; }},
        {"a huge file",
         [](const std::string& path) {
             std::ofstream(path).close();
             fs::resize_file(path, std::uintmax_t(2) << 30);
         }},
    };
    return stands;
}

// Runs one load against each stand in the file's place: false, one line
// naming the file and no wait.
void expectEachStandRefused(const std::string& path, const std::function<bool()>& load) {
    for (const Stand& stand : standsInThePlace()) {
        fs::remove_all(path);
        stand.make(path);
        ErrorStreamWatcher errors;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(load()) << stand.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << stand.what;
        EXPECT_EQ(errors.text.str(), "Error: \"" + path + "\" could not be loaded\n") << stand.what;
    }
    fs::remove_all(path);
}

class BackendFiles : public testing::Test {
  protected:
    // The window and its font first, from the real data tree.
    void SetUp() override {
        useTestWindow(0);
        folder.emplace();
        fs::create_directories("data");
    }
    std::optional<ScratchDataFolder> folder;
};

} // namespace

TEST_F(BackendFiles, PicturesAndImagesRefuseWhatIsNoPictureFile) {
    Picture picture;
    expectEachStandRefused("data/picture.png",
                           [&] { return picture.loadFromFile("data/picture.png"); });
    Image image;
    expectEachStandRefused("data/picture.png",
                           [&] { return loadImageFile("data/picture.png", image); });
    EXPECT_EQ(picture.getSize(), PictureSize());
    EXPECT_EQ(image.size, PictureSize());
}

TEST_F(BackendFiles, SoundsRefuseWhatIsNoSoundFileAndKeepWhatTheyHeld) {
    ASSERT_TRUE(writeWaveFile("data/tone.wav", std::vector<std::int16_t>(11025, 100), 1, 22050));
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile("data/tone.wav"));
    expectEachStandRefused("data/sound.wav", [&] { return buffer.loadFromFile("data/sound.wav"); });
    EXPECT_NEAR(buffer.durationSeconds(), 0.5f, 1e-3f);
}

// A batch of sounds, decoded on worker threads, gives what loading them one
// after the other gives: the same lines in the same order, the same lengths,
// and a buffer whose file cannot be loaded keeps what it held.
TEST_F(BackendFiles, SoundsLoadedAtOnceGiveWhatTheyGiveOneAfterTheOther) {
    ASSERT_TRUE(writeWaveFile("data/long.wav", std::vector<std::int16_t>(11025, 100), 1, 22050));
    ASSERT_TRUE(writeWaveFile("data/short.wav", std::vector<std::int16_t>(2 * 5512, 50), 2, 22050));
    ASSERT_TRUE(writeWaveFile("data/three.wav", std::vector<std::int16_t>(3 * 2205, 9), 3, 22050));
    std::ofstream("data/damaged.wav") << "not a sound";
    std::ofstream("data/empty.wav").close();
    const std::vector<std::string> paths = {
        "data/short.wav", "data/gone.wav",  "data/damaged.wav", "data/short.wav",
        "data/empty.wav", "data/three.wav", "data/gone.wav",    "data/short.wav",
    };
    const std::size_t count = paths.size();
    std::vector<SoundBuffer> oneByOne(count);
    std::vector<SoundBuffer> atOnce(count);
    std::vector<SoundLoad> files;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(oneByOne[i].loadFromFile("data/long.wav"));
        ASSERT_TRUE(atOnce[i].loadFromFile("data/long.wav"));
        files.push_back({.buffer = &atOnce[i], .path = paths[i]});
    }
    std::string expected;
    {
        ErrorStreamWatcher errors;
        for (std::size_t i = 0; i < count; ++i) {
            oneByOne[i].loadFromFile(paths[i]);
        }
        expected = errors.text.str();
    }
    ErrorStreamWatcher errors;
    loadSoundFiles(files.data(), files.size());
    EXPECT_EQ(errors.text.str(), expected);
    EXPECT_GE(std::count(expected.begin(), expected.end(), '\n'), 4) << expected;
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_NEAR(atOnce[i].durationSeconds(), oneByOne[i].durationSeconds(), 1e-4f);
    }
    EXPECT_NEAR(atOnce[0].durationSeconds(), 0.25f, 1e-3f);
    EXPECT_NEAR(atOnce[1].durationSeconds(), 0.5f, 1e-3f);
}

TEST_F(BackendFiles, ASongThatDidNotOpenIsSilentAndHarmless) {
    ASSERT_TRUE(writeWaveFile("data/song.ogg", std::vector<std::int16_t>(22050, 100), 1, 22050));
    Music song;
    ASSERT_TRUE(song.openFromFile("data/song.ogg"));
    song.play();
    expectEachStandRefused("data/other.ogg", [&] { return song.openFromFile("data/other.ogg"); });
    // Stopped, and asked again, with nothing to play.
    ErrorStreamWatcher errors;
    song.stop();
    song.stop();
    EXPECT_EQ(song.getStatus(), SoundStatus::stopped);
    EXPECT_EQ(song.channelCount(), 0u);
    EXPECT_EQ(song.durationSeconds(), 0.0f);
    EXPECT_EQ(errors.text.str(), "");
    // The stream opens again after a failure.
    ASSERT_TRUE(song.openFromFile("data/song.ogg"));
    EXPECT_EQ(song.channelCount(), 1u);
    song.stop();
}
