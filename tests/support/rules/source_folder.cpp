#include "support/rules/source_folder.h"

#include <filesystem>

// Only this file is compiled with the checkout's path, so the other test
// files compile alike in any copy of the tree and the compiler cache serves
// a copy's build.
std::string sourceFolder() {
    return QVZ_SOURCE_DIR;
}

namespace {

// The tests read the data tree and their fixtures by paths from the
// checkout's root, as the game does from its own folder: a test binary
// started from anywhere else (build/, say) starts there.
const bool startedInTheCheckout = (std::filesystem::current_path(QVZ_SOURCE_DIR), true);

} // namespace
