// The checkout the tests were built from, for their fixture files. Every
// test binary starts in it, whatever folder it was started from.
#pragma once

#include <string>

std::string sourceFolder();
