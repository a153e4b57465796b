// The null backend the screen tests run on: its sounds keep time as a device
// plays them, its pictures keep their pixels, and its wall textures are
// counted, so the screens see what the real platform would give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/maze_view_backend.h"
#include "platform/picture.h"
#include "platform/platform_errors.h"
#include "platform/sound.h"
#include "shell/window.h"

namespace {

template <typename Condition> bool within(int milliseconds, Condition condition) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        sleepFor(5);
    }
    return condition();
}

// Half a second of silence in two channels.
void loadShortSound(SoundBuffer& buffer) {
    const std::vector<std::int16_t> samples(5000, 0);
    ASSERT_TRUE(buffer.loadFromSamples(samples.data(), samples.size(), 2, 5000));
}

} // namespace

TEST(NullBackend, SoundsPlayForTheirBuffersLengthPauseAndLoop) {
    SoundBuffer buffer;
    loadShortSound(buffer);
    EXPECT_NEAR(buffer.durationSeconds(), 0.5f, 1e-6f);
    Sound sound;
    EXPECT_EQ(sound.getStatus(), SoundStatus::stopped);
    sound.play();
    EXPECT_EQ(sound.getStatus(), SoundStatus::stopped) << "no buffer, nothing to play";

    sound.setBuffer(buffer);
    sound.play();
    EXPECT_EQ(sound.getStatus(), SoundStatus::playing);
    sound.pause();
    const float pausedAt = sound.playingOffsetSeconds();
    sleepFor(250);
    EXPECT_EQ(sound.getStatus(), SoundStatus::paused);
    EXPECT_EQ(sound.playingOffsetSeconds(), pausedAt);
    sound.play();
    EXPECT_EQ(sound.getStatus(), SoundStatus::playing);
    EXPECT_GE(sound.playingOffsetSeconds(), pausedAt) << "resumed, not restarted";
    ASSERT_TRUE(within(3000, [&] { return sound.getStatus() == SoundStatus::stopped; }));
    EXPECT_EQ(sound.playingOffsetSeconds(), 0.0f);

    // A loop outlasts its buffer; stopping the loop lets the round end.
    sound.setLoop(true);
    sound.play();
    sleepFor(600);
    EXPECT_EQ(sound.getStatus(), SoundStatus::playing);
    EXPECT_LE(sound.playingOffsetSeconds(), 0.5f);
    sound.setLoop(false);
    EXPECT_TRUE(within(3000, [&] { return sound.getStatus() == SoundStatus::stopped; }));

    // Loading the buffer again, or another buffer, stops and rewinds.
    sound.play();
    loadShortSound(buffer);
    EXPECT_EQ(sound.getStatus(), SoundStatus::stopped);
    sound.play();
    SoundBuffer other;
    sound.setBuffer(other);
    EXPECT_EQ(sound.getStatus(), SoundStatus::stopped);
    EXPECT_EQ(sound.getBuffer(), &other);

    // Samples that are not there, or a file that is not there: reported, and
    // the buffer keeps what it held, as the platform's does.
    std::ostringstream errors;
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    EXPECT_FALSE(buffer.loadFromSamples(nullptr, 0, 1, 22050));
    EXPECT_FALSE(buffer.loadFromFile("no such folder/no such sound.wav"));
    platformErrors().rdbuf(saved);
    const std::string reported = errors.str();
    EXPECT_NE(reported.find("no such sound.wav"), std::string::npos) << reported;
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 2) << reported;
    EXPECT_NEAR(buffer.durationSeconds(), 0.5f, 1e-6f);
}

TEST(NullBackend, PicturesKeepTheirPixelsAndAFailedLoadKeepsThePicture) {
    Image image;
    image.size = {2, 1};
    image.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    Picture picture;
    EXPECT_EQ(picture.getSize(), PictureSize());
    ASSERT_TRUE(picture.loadFromImage(image));
    EXPECT_EQ(picture.getSize(), (PictureSize{2, 1}));
    EXPECT_EQ(picture.copyToImage().getPixel(1, 0), Colour(5, 6, 7, 8));

    std::ostringstream errors;
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    EXPECT_FALSE(picture.loadFromFile("no such folder/no such picture.png"));
    platformErrors().rdbuf(saved);
    EXPECT_NE(errors.str().find("no such picture.png"), std::string::npos) << errors.str();
    EXPECT_FALSE(picture.loadFromImage(Image()));
    EXPECT_EQ(picture.copyToImage().pixels, image.pixels);

    picture.clear();
    EXPECT_EQ(picture.getSize(), PictureSize());
    EXPECT_TRUE(picture.copyToImage().pixels.empty());
}

TEST(NullBackend, WallTexturesAreCountedUntilFreed) {
    const std::int32_t before = wallTexturesHeld();
    const std::uint32_t first = makeWallTexture(nullptr);
    const std::uint32_t second = makeWallTexture(nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(wallTexturesHeld(), before + 2);
    freeWallTexture(first);
    freeWallTexture(first);
    freeWallTexture(0);
    EXPECT_EQ(wallTexturesHeld(), before + 1);
    freeWallTexture(second);
    EXPECT_EQ(wallTexturesHeld(), before);
}
