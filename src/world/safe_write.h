// Replacing a file so that a failed or interrupted write never damages the
// version already on disk.
#pragma once

#include <string>

// The temporary file a replacement writes first, beside the target.
std::string replacementPath(const std::string& path);
// Writes the contents to the temporary file, flushes and syncs it, then
// renames it over the path. False when any step fails; the old file is then
// as it was and the temporary file is removed.
bool replaceFileContents(const std::string& path, const std::string& contents);
