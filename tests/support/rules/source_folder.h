// The checkout the tests were built from, for their fixture files. The tests
// work elsewhere, in a folder of their own (support/rules/working_folder.h).
#pragma once

#include <string>

std::string sourceFolder();
