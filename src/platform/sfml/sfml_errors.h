// SFML's own error stream, as the backend passes it on: each line reaches
// standard error as SFML writes it (a report just before an abort is seen),
// a line said before is not said again, and where the backend says a
// failure in the game's own words SFML's lines for it are held back.
#pragma once

#include <string>

#include "platform/media_files.h"

// What SFML has said since the last take, its latest few thousand
// characters, held back lines included (a test reads SFML's reports of
// OpenGL failures there).
std::string takeLibraryReports();

// While one lives, SFML's lines from its thread are kept from standard
// error: the backend writes its own line for what failed (a file it cannot
// load, say).
class LibraryReportsWithheld {
  public:
    LibraryReportsWithheld();
    ~LibraryReportsWithheld();
    LibraryReportsWithheld(const LibraryReportsWithheld&) = delete;
    LibraryReportsWithheld& operator=(const LibraryReportsWithheld&) = delete;
};

// Reads a data file and hands its bytes to SFML's decoder, SFML's own lines
// held back while it decodes: the game's one line says a failure.
template <typename Decode> bool decodeWithSfml(const std::string& path, Decode&& decode) {
    return decodeMediaFile(path, [&decode](std::string& bytes) {
        const LibraryReportsWithheld withheld;
        return decode(bytes);
    });
}
