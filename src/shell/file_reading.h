// Reading a data or settings file without trusting it: a FIFO, a device or a
// folder in its place must neither hang the game nor fill its memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The first maxBytes of the file at path, or nothing when it is missing,
// cannot be read or is not a regular file. A valid file is never larger
// than maxBytes, so what lies past it is never read.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// The whole file at path, or nothing when it is missing, cannot be read, is
// not a regular file or holds more than maxBytes (a damaged file).
std::optional<std::string> readWholeRegularFile(const std::string& path, std::size_t maxBytes);
