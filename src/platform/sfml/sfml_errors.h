// SFML's own error stream, held by the backend: SFML's words never reach
// standard error, where the backend writes its one line a failure instead.
#pragma once

#include <string>

// What SFML has said since the last take, its latest few thousand
// characters (a test reads SFML's reports of OpenGL failures there).
std::string takeLibraryReports();
