// The error-line check that every test runs under, seen from outside: each
// case runs one of the tests below in a process of its own and reads how it
// ended and what it printed.
#include "support/rules/error_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/wait.h>

namespace {

// --- the tests that the cases run, each alone ------------------------------

TEST(ErrorLinesChild, DISABLED_LeavesALineItDoesNotExpect) {
    expectErrorLine("Error: one it expects");
    std::cerr << "Error: one it expects" << std::endl;
    std::cerr << "Error: one it does not" << std::endl;
}

TEST(ErrorLinesChild, DISABLED_LeavesOneOnStandardOutput) {
    std::cout << "Error: on standard output" << std::endl;
}

TEST(ErrorLinesChild, DISABLED_ExpectsALineThatNeverComes) {
    expectErrorLine("Error: a line that never comes");
}

TEST(ErrorLinesChild, DISABLED_SaysWhichLinesItExpects) {
    expectErrorLine("Error: a whole line");
    expectErrorLinesBeginning("Error: a line that names ");
    // Written in pieces, as a stream writes a path and a number.
    std::cerr << "Err" << std::flush << "or: a whole line\n";
    std::cerr << "Error: a line that names " << 7 << " files" << std::endl;
    std::cerr << "Error: a line that names the same start again" << std::endl;
    std::cerr << "Errors are not this line's start" << std::endl;
    std::cerr << "Error without its colon" << std::endl;
}

TEST(ErrorLinesChild, DISABLED_ReadsWhatItCapturesItself) {
    testing::internal::CaptureStderr();
    std::cerr << "Error: read by the test" << std::endl;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: read by the test\n");
}

// What a run of one test printed (both streams) and whether it passed.
struct ChildRun {
    std::string output;
    bool passed = false;
};

ChildRun runAlone(const std::string& name) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --gtest_also_run_disabled_tests " +
                                "--gtest_filter=ErrorLinesChild.DISABLED_" + name + " 2>&1";
    ChildRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) {
        run.output += chunk;
    }
    const int status = pclose(pipe);
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

bool holds(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

// --- the cases -------------------------------------------------------------

TEST(ErrorLines, ATestFailsOnALineItDidNotSayItExpects) {
    const struct {
        const char* test;
        const char* said;
    } cases[] = {
        {"LeavesALineItDoesNotExpect", "(expectErrorLine):\n  Error: one it does not\n"},
        {"LeavesOneOnStandardOutput", "(expectErrorLine):\n  Error: on standard output\n"},
        {"ExpectsALineThatNeverComes", "never came:\n  Error: a line that never comes\n"},
    };
    for (const auto& c : cases) {
        const ChildRun run = runAlone(c.test);
        EXPECT_FALSE(run.passed) << c.test << ":\n" << run.output;
        EXPECT_TRUE(holds(run.output, c.said)) << c.test << ":\n" << run.output;
    }
    // The expected line is covered and goes no further.
    const ChildRun run = runAlone("LeavesALineItDoesNotExpect");
    EXPECT_FALSE(holds(run.output, "Error: one it expects")) << run.output;
}

TEST(ErrorLines, ExpectedLinesPassAndEveryOtherLinePassesOn) {
    const ChildRun said = runAlone("SaysWhichLinesItExpects");
    EXPECT_TRUE(said.passed) << said.output;
    EXPECT_FALSE(holds(said.output, "Error: a")) << said.output;
    EXPECT_TRUE(holds(said.output, "\nErrors are not this line's start\n")) << said.output;
    EXPECT_TRUE(holds(said.output, "\nError without its colon\n")) << said.output;

    const ChildRun captured = runAlone("ReadsWhatItCapturesItself");
    EXPECT_TRUE(captured.passed) << captured.output;
}

} // namespace
