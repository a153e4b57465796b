/*
 * Gives each test of the fixture a fresh temporary folder holding data/saves, made current in
 * SetUp and left and removed in TearDown. It can also cap this process's file size through
 * RLIMIT_FSIZE, remembering the limits found before the first cap so that lifting restores them.
 */
#include "support/rules/scratch_saves.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

const std::string tenSlotNames = "Anna\nBert\nCora\nDirk\nEmma\nFinn\nGret\nHugo\nIlse\nJorn\n";

void ScratchSavesTest::SetUp() {
    home = fs::current_path();
    char name[] = "/tmp/qvz-saves-XXXXXX";
    // mkdtemp fills in the XXXXXX in place; if it fails, the assertion ends SetUp before the
    // working folder changes.
    ASSERT_NE(mkdtemp(name), nullptr);
    scratch = name;
    fs::create_directories(scratch / "data" / "saves");
    fs::current_path(scratch);
}

void ScratchSavesTest::TearDown() {
    liftFileSizeLimit();
    fs::current_path(home);
    fs::remove_all(scratch);
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace {
rlimit unlimitedSizes{};
bool sizesLimited = false;
} // namespace

void limitFileSizes(std::size_t maxBytes) {
    if (!sizesLimited) {
        // Only the first cap records the limits, so after several caps the lift still restores the
        // limits from before any of them.
        getrlimit(RLIMIT_FSIZE, &unlimitedSizes);
    }
    // The write then fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = unlimitedSizes;
    limited.rlim_cur = static_cast<rlim_t>(maxBytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    sizesLimited = true;
}

void liftFileSizeLimit() {
    if (sizesLimited) {
        setrlimit(RLIMIT_FSIZE, &unlimitedSizes);
        std::signal(SIGXFSZ, SIG_DFL);
        sizesLimited = false;
    }
}
