#include <gtest/gtest.h>

#include <SFML/System/Err.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "shell/audio_streams.h"

extern char** environ;

namespace {

// Switches to an empty scratch folder for one test, with sounds of known
// lengths under the game's file names.
struct ScratchAudio {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qvz_audio_" + std::to_string(getpid()));
    ScratchAudio() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data/audio/B");
        std::filesystem::current_path(root);
    }
    ~ScratchAudio() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
};

// A quiet tone of the given length saved as path (".ogg" or ".wav").
void writeTone(const std::string& path, float seconds, float pitch = 440.0f) {
    const unsigned rate = 22050;
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<sf::Int16>(3000.0 * std::sin(6.2831853 * pitch * i / rate));
    }
    sf::SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromSamples(samples.data(), samples.size(), 1, rate));
    ASSERT_TRUE(buffer.saveToFile(path)) << path;
}

template <typename Condition> bool waitFor(Condition condition, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        sf::sleep(sf::milliseconds(10));
    }
    return condition();
}

float seconds(const sf::SoundBuffer& buffer) {
    return buffer.getDuration().asSeconds();
}

class Audio : public testing::Test {
  protected:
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
    sf::sleep(sf::milliseconds(150));
    // A second sound cuts the first off and starts from its beginning.
    playEncounterSound(3);
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[3]);
    EXPECT_EQ(encounterSound.getStatus(), sf::Sound::Playing);
    EXPECT_LT(encounterSound.getPlayingOffset().asSeconds(), 0.1f);

    // No sound outside the five: the one playing goes on untouched.
    playEncounterSound(5);
    playEncounterSound(-1);
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[3]);
    EXPECT_FALSE(isEncounterSoundStopped());
    encounterSound.stop();
    EXPECT_TRUE(isEncounterSoundStopped());
}

TEST_F(Audio, ALocationSongStartsOnceAndKeepsItsPlaceUntilStopped) {
    ScratchAudio folder;
    writeTone("data/audio/trolls.ogg", 0.6f);
    writeTone("data/audio/goblins.ogg", 0.8f);
    writeTone("data/audio/chapel.ogg", 0.3f);
    writeTone("data/audio/B/trolls.ogg", 1.1f);
    stopLocationMusic();

    playLocationMusic(3);
    EXPECT_TRUE(locationMusicPlaying);
    EXPECT_NEAR(locationMusic.getDuration().asSeconds(), 0.3f, 0.02f);
    // Called on every frame, the song starts once; another number while it
    // is marked playing keeps the old song.
    playLocationMusic(3);
    playLocationMusic(1);
    EXPECT_NEAR(locationMusic.getDuration().asSeconds(), 0.3f, 0.02f);

    // Once it has ended it stays silent on the same screen, still marked.
    ASSERT_TRUE(waitFor([] { return locationMusic.getStatus() == sf::Music::Stopped; }, 3000));
    for (int frame = 0; frame < 3; ++frame) {
        playLocationMusic(3);
    }
    EXPECT_EQ(locationMusic.getStatus(), sf::Music::Stopped);
    EXPECT_TRUE(locationMusicPlaying);

    // Stopping and starting another number switches songs.
    stopLocationMusic();
    EXPECT_FALSE(locationMusicPlaying);
    playLocationMusic(1);
    EXPECT_NEAR(locationMusic.getDuration().asSeconds(), 0.6f, 0.02f);
    EXPECT_EQ(locationMusic.getStatus(), sf::Music::Playing);
    stopLocationMusic();
    playLocationMusic(4);
    EXPECT_NEAR(locationMusic.getDuration().asSeconds(), 1.1f, 0.02f);

    // A number without a song plays what the stream last held.
    stopLocationMusic();
    playLocationMusic(7);
    EXPECT_TRUE(locationMusicPlaying);
    EXPECT_NEAR(locationMusic.getDuration().asSeconds(), 1.1f, 0.02f);
    EXPECT_EQ(locationMusic.getStatus(), sf::Music::Playing);

    const char* const expected[] = {"",
                                    "data/audio/trolls.ogg",
                                    "data/audio/goblins.ogg",
                                    "data/audio/chapel.ogg",
                                    "data/audio/B/trolls.ogg",
                                    "data/audio/B/goblins.ogg",
                                    "data/audio/B/chapel.ogg",
                                    ""};
    for (int n = 0; n <= 7; ++n) {
        EXPECT_EQ(locationSongFile(n), expected[n]) << n;
    }

    // A song whose file is missing leaves the stream silent, still marked,
    // with the one report SFML gives for the file.
    stopLocationMusic();
    std::ostringstream errors;
    std::streambuf* saved = sf::err().rdbuf(errors.rdbuf());
    playLocationMusic(6);
    sf::err().rdbuf(saved);
    const std::string reported = errors.str();
    EXPECT_TRUE(locationMusicPlaying);
    EXPECT_EQ(locationMusic.getStatus(), sf::Music::Stopped);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find("\"data/audio/B/chapel.ogg\""), std::string::npos) << reported;
}

TEST_F(Audio, GateSoundsPlayOnceExceptTheDungeonsSpinningLoop) {
    ScratchAudio folder;
    writeTone("data/audio/cityGate1.ogg", 0.5f);
    writeTone("data/audio/cityGate3v2.ogg", 0.2f);
    writeTone("data/audio/cityGate4.ogg", 0.3f);
    writeTone("data/audio/gate1.wav", 0.2f);
    writeTone("data/audio/gate2.wav", 0.2f);
    loadCityGateSounds();
    loadDungeonGateSounds();
    EXPECT_EQ(cityGate1Sound.getBuffer(), &cityGate1Buffer);
    EXPECT_EQ(cityGate3Sound.getBuffer(), &cityGate3Buffer);
    EXPECT_EQ(cityGate4Sound.getBuffer(), &cityGate4Buffer);
    EXPECT_EQ(dungeonGate1Sound.getBuffer(), &dungeonGate1Buffer);
    EXPECT_EQ(dungeonGate2Sound.getBuffer(), &dungeonGate2Buffer);
    EXPECT_NEAR(seconds(cityGate3Buffer), 0.2f, 0.01f);
    EXPECT_TRUE(dungeonGate1Sound.getLoop());
    for (const sf::Sound* sound :
         {&cityGate1Sound, &cityGate3Sound, &cityGate4Sound, &dungeonGate2Sound}) {
        EXPECT_FALSE(sound->getLoop());
    }

    playCityGate1();
    EXPECT_EQ(cityGate1Sound.getStatus(), sf::Sound::Playing);
    stopCityGate1();
    EXPECT_EQ(cityGate1Sound.getStatus(), sf::Sound::Stopped);
    playCityGate3();
    ASSERT_TRUE(waitFor([] { return cityGate3Sound.getStatus() == sf::Sound::Stopped; }, 3000));

    playDungeonGate1Loop();
    playDungeonGate2();
    ASSERT_TRUE(waitFor([] { return dungeonGate2Sound.getStatus() == sf::Sound::Stopped; }, 3000));
    sf::sleep(sf::milliseconds(200));
    EXPECT_EQ(dungeonGate1Sound.getStatus(), sf::Sound::Playing);
    stopDungeonGate1Loop();
    EXPECT_EQ(dungeonGate1Sound.getStatus(), sf::Sound::Stopped);

    // Missing files leave silent sounds that never count as playing.
    std::filesystem::remove_all("data/audio");
    loadCityGateSounds();
    playCityGate4();
    EXPECT_TRUE(waitFor([] { return cityGate4Sound.getStatus() == sf::Sound::Stopped; }, 3000));
}

TEST_F(Audio, EveryCastReadsTheSpellSoundAgainAndRestartsIt) {
    ScratchAudio folder;
    writeTone("data/audio/spell.wav", 0.5f);
    playSpellSound();
    EXPECT_EQ(spellSound.getStatus(), sf::Sound::Playing);
    EXPECT_NEAR(seconds(spellBuffer), 0.5f, 0.01f);
    sf::sleep(sf::milliseconds(200));
    writeTone("data/audio/spell.wav", 0.9f, 660.0f);
    playSpellSound();
    EXPECT_NEAR(seconds(spellBuffer), 0.9f, 0.01f);
    EXPECT_EQ(spellSound.getStatus(), sf::Sound::Playing);
    EXPECT_LT(spellSound.getPlayingOffset().asSeconds(), 0.1f);
}

// The child half of the capture test below: started by it in a process of
// its own whose audio goes to a wave file, it plays the chapel song from the
// game's data for two seconds and ends normally, which completes the file.
TEST(AudioWaveCapture, DISABLED_PlaysTheChapelSong) {
    std::filesystem::current_path(QVZ_SOURCE_DIR);
    playLocationMusic(3);
    sf::sleep(sf::milliseconds(2000));
    stopLocationMusic();
}

TEST(AudioWaveCapture, ASongPlaysThroughTheWaveBackend) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("qvz_wave_" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::string capture = (scratch / "capture.wav").string();
    const std::string config = (scratch / "alsoft.conf").string();
    std::ofstream(config) << "[general]\ndrivers = wave\n\n[wave]\nfile = " << capture << "\n";

    // The child's environment: ours without the null-driver override, which
    // would win over the configuration file.
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "ALSOFT_DRIVERS=", 15) != 0 &&
            std::strncmp(*entry, "ALSOFT_CONF=", 12) != 0) {
            variables.emplace_back(*entry);
        }
    }
    variables.push_back("ALSOFT_CONF=" + config);
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AudioWaveCapture.DISABLED_PlaysTheChapelSong";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};

    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended) << "the playing process did not end";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(capture));

    // sox reports the file's length and loudness on its error stream.
    const std::string command = "sox '" + capture + "' -n stat 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) {
        report += chunk;
    }
    pclose(pipe);
    std::filesystem::remove_all(scratch);
    auto field = [&report](const std::string& name) {
        const std::size_t at = report.find(name);
        return at == std::string::npos ? -1.0
                                       : std::atof(report.c_str() + report.find(':', at) + 1);
    };
    EXPECT_GT(field("Length (seconds)"), 1.5) << report;
    EXPECT_GT(field("RMS     amplitude"), 0.02) << report;
}

// Every sound and song the game plays is in the data tree, opens, and lasts
// as long as the screens that wait on it can bear.
TEST(AudioData, EveryGameSoundAndSongOpensWithASensibleLength) {
    struct Case {
        const char* file;
        float shortest, longest;
    };
    const Case sounds[] = {
        {"cityEncounter1.ogg", 0.5f, 3.0f},
        {"cityEncounter2.ogg", 0.5f, 3.0f},
        {"e1.ogg", 0.5f, 3.0f},
        {"e2.ogg", 0.5f, 3.0f},
        {"e3.ogg", 0.5f, 3.0f},
        {"cityGate1.ogg", 2.0f, 12.0f},
        {"cityGate3v2.ogg", 0.5f, 3.0f},
        {"cityGate4.ogg", 1.0f, 5.0f},
        {"gate1.wav", 0.2f, 5.0f},
        {"gate2.wav", 0.5f, 5.0f},
        {"spell.wav", 0.3f, 3.0f},
        {"cityDoor.wav", 0.1f, 5.0f},
        {"citySecretDoor.wav", 0.1f, 5.0f},
        {"dungeonDoor.wav", 0.1f, 5.0f},
        {"dungeonSecretDoor.wav", 0.1f, 5.0f},
        {"smithyHammer3.wav", 0.1f, 5.0f},
    };
    const std::string audio = std::string(QVZ_SOURCE_DIR) + "/data/audio/";
    for (const Case& c : sounds) {
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(audio + c.file)) << c.file;
        EXPECT_GE(seconds(buffer), c.shortest) << c.file;
        EXPECT_LE(seconds(buffer), c.longest) << c.file;
    }
    const char* const songs[] = {"trolls.ogg",
                                 "goblins.ogg",
                                 "chapel.ogg",
                                 "death.ogg",
                                 "armor.ogg",
                                 "dwarfdance.ogg",
                                 "harrowgale.ogg",
                                 "waves.ogg",
                                 "moments.ogg",
                                 "rathskeller.ogg",
                                 "rathskeller2.ogg",
                                 "cityGuild.ogg",
                                 "goodGuild.ogg",
                                 "evilGuild.ogg",
                                 "B/trolls.ogg",
                                 "B/goblins.ogg",
                                 "B/chapel.ogg",
                                 "B/death.ogg",
                                 "B/armor.ogg",
                                 "B/dwarfdance.ogg",
                                 "B/harrowgale.ogg",
                                 "B/waves.ogg",
                                 "B/TheNightstalker.ogg",
                                 "B/LetInTheLight.ogg"};
    for (const char* song : songs) {
        sf::Music music;
        ASSERT_TRUE(music.openFromFile(audio + song)) << song;
        EXPECT_GE(music.getDuration().asSeconds(), 20.0f) << song;
        EXPECT_LE(music.getDuration().asSeconds(), 65.0f) << song;
    }
}
