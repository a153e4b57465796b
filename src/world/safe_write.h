// Replacing a file so that a failed or interrupted write never damages the
// version already on disk, even with another copy of the game saving beside it.
#pragma once

#include <string>

// A replacement's temporary file, beside the target: "path.PID.N.tmp", PID
// the process that writes it and N the first number free when it was made.
// Its writer holds a lock on it (flock) from its making to its rename; only
// that process writes, renames or removes it meanwhile.
std::string replacementPath(const std::string& path, long processId, int n);
// How many names a replacement tries before it gives up ("File exists").
constexpr int replacementNameTries = 100;

// Writes the contents to a temporary file of its own, made only where
// nothing stands (a file, folder or link in the way is left and the next
// name is tried; a link is never written through) and locked, flushes and
// syncs it, then renames it over the path. False when any step fails; the
// old file is then as it was and the temporary file is removed.
bool replaceFileContents(const std::string& path, const std::string& contents);
// The same, with the step that failed and why in failure ("writing the
// temporary file: No space left on device").
bool replaceFileContents(const std::string& path, const std::string& contents,
                         std::string& failure);
// Removes the temporary files of path that interrupted replacements left,
// and only those: a regular file of a replacement's name whose lock no
// writer holds, whatever process its name numbers; or the "path.tmp" of
// earlier versions (which never locked it) once it has not changed for
// staleReplacementSeconds. Folders, links and the temporaries of writers at
// work are not touched.
void removeStaleReplacement(const std::string& path);
constexpr long staleReplacementSeconds = 60 * 60;
