#include "support/rules/source_folder.h"

// Only this file is compiled with the checkout's path, so the other test
// files compile alike in any copy of the tree and the compiler cache serves
// a copy's build.
std::string sourceFolder() {
    return QVZ_SOURCE_DIR;
}
