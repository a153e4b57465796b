#include "support/rules/scratch_saves.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

const std::string tenSlotNames = "Anna\nBert\nCora\nDirk\nEmma\nFinn\nGret\nHugo\nIlse\nJorn\n";

void ScratchSavesTest::SetUp() {
    home = fs::current_path();
    char name[] = "/tmp/qvz-saves-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    scratch = name;
    fs::create_directories(scratch / "data" / "saves");
    fs::current_path(scratch);
}

void ScratchSavesTest::TearDown() {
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
