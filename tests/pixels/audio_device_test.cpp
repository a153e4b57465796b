// A song played through a real sound device: OpenAL's wave driver writes
// what the device would play to a file, and sox measures it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/sfml/sound_device.h"
#include "shell/audio.h"
#include "support/rules/source_folder.h"

extern char** environ;

// The child half of the capture test below: started by it in a process of
// its own whose audio goes to a wave file, it plays the chapel song from the
// game's data for two seconds and ends normally, which completes the file.
TEST(AudioWaveCapture, DISABLED_PlaysTheChapelSong) {
    std::filesystem::current_path(sourceFolder());
    playLocationMusic(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    stopLocationMusic();
}

TEST(AudioWaveCapture, ASongPlaysThroughTheWaveBackend) {
    if (!playbackCanBeRecordedToAFile()) {
        GTEST_SKIP() << "SFML 3 plays through miniaudio, which cannot write what it plays to a "
                        "file; only SFML 2's OpenAL can (its wave driver)";
    }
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
