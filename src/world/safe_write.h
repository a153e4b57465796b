// Replacing a file so that a failed or interrupted write never damages the
// version already on disk.
#pragma once

#include <string>

// The temporary file a replacement writes first, beside the target.
std::string replacementPath(const std::string& path);
// Writes the contents to a temporary file made afresh (what stood in its
// place is removed first, a folder excepted, and a link is never written
// through), flushes and syncs it, then renames it over the path. False when any step fails; the old
// file is then as it was and the temporary file is removed.
bool replaceFileContents(const std::string& path, const std::string& contents);
// The same, with the step that failed and why in failure ("writing the
// temporary file: No space left on device").
bool replaceFileContents(const std::string& path, const std::string& contents,
                         std::string& failure);
// Removes a temporary file that an interrupted replacement of path left
// behind. A folder in its place is not touched.
void removeStaleReplacement(const std::string& path);
