// The checkout the tests were built from, for their fixture files.
#pragma once

#include <string>

std::string sourceFolder();
