/*
 * Plays real sounds from files written on the fly to check the game's audio rules. Encounter
 * sounds load in a fixed order and cut each other off, and the location song starts once per
 * screen. Gate sounds play once, except the looped dungeon one, and the spell sound is read again
 * on every cast. ScratchAudio moves the process into an empty folder for each test, and writeTone
 * puts tones of chosen lengths under the game's file names, so a buffer's length tells which file
 * it came from. waitFor polls state that changes only as playback runs, and the Audio fixture
 * stops every sound after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/platform_errors.h"
#include "shell/audio_streams.h"
#include "shell/song_files.h"
#include "shell/sound_files.h"
#include "shell/window.h"
#include "support/rules/error_lines.h"
#include "support/wave_file.h"

namespace {

// Switches to an empty scratch folder for one test, with sounds of known
// lengths under the game's file names.
struct ScratchAudio {
    // The folder to return to, taken before the constructor changes it.
    std::filesystem::path previous = std::filesystem::current_path();
    // Named by process id, so runs at the same time do not share a folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qvz_audio_" + std::to_string(getpid()));
    ScratchAudio() {
        // Clears anything an earlier run with the same id left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data/audio/B");
        std::filesystem::current_path(root);
    }
    ~ScratchAudio() {
        // Goes back first, so the process is no longer inside the folder it removes.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
};

// A quiet tone of the given length saved as path: WAV content, whether the
// name ends in ".ogg" or ".wav".
void writeTone(const std::string& path, float seconds, float pitch = 440.0f) {
    const unsigned rate = 22050;
    // The sample count is seconds times the rate: 1.25 seconds gives 27562 samples, close enough
    // for the tests' tolerance.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A sine at the given pitch with a peak of 3000, well inside the 16-bit range.
        samples[i] = static_cast<std::int16_t>(3000.0 * std::sin(6.2831853 * pitch * i / rate));
    }
    ASSERT_TRUE(writeWaveFile(path, samples, 1, rate)) << path;
}

// Checks condition every 10 milliseconds until it holds or time runs out, then checks once more,
// so a state reached at the deadline still counts.
template <typename Condition> bool waitFor(Condition condition, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        sleepFor(10);
    }
    return condition();
}

float seconds(const SoundBuffer& buffer) {
    return buffer.durationSeconds();
}

class Audio : public testing::Test {
  protected:
    // Stops every sound a test can start, so nothing still playing reaches the next test's checks.
    void TearDown() override {
        stopLocationMusic();
        encounterSound.stop();
        spellSound.stop();
        stopCityGate1();
        stopDungeonGate1Loop();
    }
};

} // namespace

TEST_F(Audio, EncounterSoundsLoadInOrderAndReplaceEachOther) {
    // Nothing has played yet (or what played is over): no sound is heard.
    encounterSound.stop();
    EXPECT_TRUE(isEncounterSoundStopped());

    ScratchAudio folder;
    // The i-th file lasts 1 + 0.25 × i seconds, so each buffer's length shows which file
    // loadEncounterSounds put in that slot.
    const char* const files[] = {"cityEncounter2.ogg", "cityEncounter1.ogg", "e1.ogg", "e2.ogg",
                                 "e3.ogg"};
    for (int i = 0; i < encounterSoundCount; ++i) {
        writeTone(std::string("data/audio/") + files[i], 1.0f + 0.25f * i);
    }
    loadEncounterSounds();
    for (int i = 0; i < encounterSoundCount; ++i) {
        EXPECT_NEAR(seconds(encounterSoundBuffers[i]), 1.0f + 0.25f * i, 0.01f) << i;
    }

    playEncounterSound(0);
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[0]);
    EXPECT_FALSE(isEncounterSoundStopped());
    // Lets the first sound move on, so a small offset afterwards means the second sound really
    // started from its beginning.
    sleepFor(150);
    // A second sound cuts the first off and starts from its beginning.
    playEncounterSound(3);
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[3]);
    EXPECT_EQ(encounterSound.getStatus(), SoundStatus::playing);
    EXPECT_LT(encounterSound.playingOffsetSeconds(), 0.1f);

    // No sound outside the five: the one playing goes on untouched.
    playEncounterSound(5);
    playEncounterSound(-1);
    // Both out-of-range numbers left the buffer and the status as they were.
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[3]);
    EXPECT_FALSE(isEncounterSoundStopped());
    encounterSound.stop();
    EXPECT_TRUE(isEncounterSoundStopped());
}

TEST_F(Audio, ALocationSongStartsOnceAndKeepsItsPlaceUntilStopped) {
    ScratchAudio folder;
    // Each song has its own length (0.6, 0.8, 0.3 and 1.1 seconds), so durationSeconds tells which
    // file the stream opened.
    writeTone(songFile(Song::trolls, false), 0.6f);
    writeTone(songFile(Song::goblins, false), 0.8f);
    writeTone(songFile(Song::chapel, false), 0.3f);
    writeTone(songFile(Song::trolls, true), 1.1f);
    stopLocationMusic();

    // Location 3 maps to the chapel song, the 0.3 second file.
    playLocationMusic(3);
    EXPECT_TRUE(locationMusicPlaying);
    EXPECT_NEAR(locationMusic.durationSeconds(), 0.3f, 0.02f);
    // Called on every frame, the song starts once; another number while it
    // is marked playing keeps the old song.
    playLocationMusic(3);
    playLocationMusic(1);
    EXPECT_NEAR(locationMusic.durationSeconds(), 0.3f, 0.02f);

    // Once it has ended it stays silent on the same screen, still marked.
    ASSERT_TRUE(waitFor([] { return locationMusic.getStatus() == SoundStatus::stopped; }, 3000));
    for (int frame = 0; frame < 3; ++frame) {
        playLocationMusic(3);
    }
    EXPECT_EQ(locationMusic.getStatus(), SoundStatus::stopped);
    EXPECT_TRUE(locationMusicPlaying);

    // Stopping and starting another number switches songs.
    stopLocationMusic();
    EXPECT_FALSE(locationMusicPlaying);
    playLocationMusic(1);
    EXPECT_NEAR(locationMusic.durationSeconds(), 0.6f, 0.02f);
    EXPECT_EQ(locationMusic.getStatus(), SoundStatus::playing);
    stopLocationMusic();
    playLocationMusic(4);
    // Location 4 maps to the trolls song's other file, which lasts 1.1 seconds.
    EXPECT_NEAR(locationMusic.durationSeconds(), 1.1f, 0.02f);

    // A number without a song plays what the stream last held.
    stopLocationMusic();
    playLocationMusic(7);
    EXPECT_TRUE(locationMusicPlaying);
    // Still the 1.1 second file from location 4, because location 7 has no file name.
    EXPECT_NEAR(locationMusic.durationSeconds(), 1.1f, 0.02f);
    EXPECT_EQ(locationMusic.getStatus(), SoundStatus::playing);

    const std::string expected[] = {"",
                                    songFile(Song::trolls, false),
                                    songFile(Song::goblins, false),
                                    songFile(Song::chapel, false),
                                    songFile(Song::trolls, true),
                                    songFile(Song::goblins, true),
                                    songFile(Song::chapel, true),
                                    ""};
    // Numbers 1 to 3 take songFile with false and 4 to 6 with true, in trolls, goblins, chapel
    // order; 0 and 7 give an empty name.
    for (int n = 0; n <= 7; ++n) {
        EXPECT_EQ(locationSongFile(n), expected[n]) << n;
    }

    // A song whose file is missing leaves the stream silent, still marked,
    // with the one report the platform gives for the file.
    stopLocationMusic();
    std::ostringstream errors;
    // Sends the platform's error stream into errors for this one call, then puts the old buffer
    // back right after.
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    // The chapel file for true was never written, so this open fails.
    playLocationMusic(6);
    platformErrors().rdbuf(saved);
    const std::string reported = errors.str();
    EXPECT_TRUE(locationMusicPlaying);
    EXPECT_EQ(locationMusic.getStatus(), SoundStatus::stopped);
    // Exactly one line for the failed open, naming the file in quotes.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find("\"" + songFile(Song::chapel, true) + "\""), std::string::npos)
        << reported;
}

TEST_F(Audio, GateSoundsPlayOnceExceptTheDungeonsSpinningLoop) {
    ScratchAudio folder;
    // Five gate files are written; cityGate3's 0.2 second length is checked below to show its
    // buffer read the file.
    writeTone(soundFile(SoundEffect::cityGate1), 0.5f);
    writeTone(soundFile(SoundEffect::cityGate3), 0.2f);
    writeTone(soundFile(SoundEffect::cityGate4), 0.3f);
    writeTone(soundFile(SoundEffect::dungeonGate1), 0.2f);
    writeTone(soundFile(SoundEffect::dungeonGate2), 0.2f);
    loadCityGateSounds();
    loadDungeonGateSounds();
    EXPECT_EQ(cityGate1Sound.getBuffer(), &cityGate1Buffer);
    EXPECT_EQ(cityGate3Sound.getBuffer(), &cityGate3Buffer);
    EXPECT_EQ(cityGate4Sound.getBuffer(), &cityGate4Buffer);
    EXPECT_EQ(dungeonGate1Sound.getBuffer(), &dungeonGate1Buffer);
    EXPECT_EQ(dungeonGate2Sound.getBuffer(), &dungeonGate2Buffer);
    EXPECT_NEAR(seconds(cityGate3Buffer), 0.2f, 0.01f);
    // Of the five gate sounds, only dungeonGate1 loops.
    EXPECT_TRUE(dungeonGate1Sound.getLoop());
    for (const Sound* sound :
         {&cityGate1Sound, &cityGate3Sound, &cityGate4Sound, &dungeonGate2Sound}) {
        EXPECT_FALSE(sound->getLoop());
    }

    playCityGate1();
    EXPECT_EQ(cityGate1Sound.getStatus(), SoundStatus::playing);
    stopCityGate1();
    EXPECT_EQ(cityGate1Sound.getStatus(), SoundStatus::stopped);
    playCityGate3();
    // A one-shot sound stops by itself once its 0.2 seconds are over.
    ASSERT_TRUE(waitFor([] { return cityGate3Sound.getStatus() == SoundStatus::stopped; }, 3000));

    playDungeonGate1Loop();
    playDungeonGate2();
    ASSERT_TRUE(
        waitFor([] { return dungeonGate2Sound.getStatus() == SoundStatus::stopped; }, 3000));
    // This is past the end of the 0.2 second tone, so the looped sound must still be playing.
    sleepFor(200);
    EXPECT_EQ(dungeonGate1Sound.getStatus(), SoundStatus::playing);
    stopDungeonGate1Loop();
    EXPECT_EQ(dungeonGate1Sound.getStatus(), SoundStatus::stopped);

    // Missing files leave silent sounds that never count as playing, each
    // said once.
    for (const std::int32_t gate :
         {SoundEffect::cityGate1, SoundEffect::cityGate3, SoundEffect::cityGate4}) {
        // One expected error line for each city gate file, with its name in quotes.
        expectErrorLine("Error: \"" + soundFile(gate) + "\" could not be loaded");
    }
    // Removes every sound file, so the reload below finds none of the city gate files.
    std::filesystem::remove_all("data/audio");
    loadCityGateSounds();
    playCityGate4();
    // Played without its file, cityGate4 must be stopped within the wait.
    EXPECT_TRUE(waitFor([] { return cityGate4Sound.getStatus() == SoundStatus::stopped; }, 3000));
}

TEST_F(Audio, EveryCastReadsTheSpellSoundAgainAndRestartsIt) {
    ScratchAudio folder;
    writeTone(soundFile(SoundEffect::spell), 0.5f);
    // The first cast reads the 0.5 second file.
    playSpellSound();
    EXPECT_EQ(spellSound.getStatus(), SoundStatus::playing);
    EXPECT_NEAR(seconds(spellBuffer), 0.5f, 0.01f);
    sleepFor(200);
    // The file is rewritten with another length and pitch while the first cast is playing.
    writeTone(soundFile(SoundEffect::spell), 0.9f, 660.0f);
    playSpellSound();
    // 0.9 seconds shows that the second cast read the file again instead of reusing the buffer.
    EXPECT_NEAR(seconds(spellBuffer), 0.9f, 0.01f);
    EXPECT_EQ(spellSound.getStatus(), SoundStatus::playing);
    // After 200 ms of play, an offset under 0.1 seconds means the cast restarted the sound.
    EXPECT_LT(spellSound.playingOffsetSeconds(), 0.1f);
}
