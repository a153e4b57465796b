// Where the platform says what it could not do, in the game's own words: one
// line a failure, the same from every backend. What the libraries beneath say
// goes to standard error as they say it, except where the game says it in its
// own words.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// Standard error unless a test points it elsewhere.
std::ostream& platformErrors();
// The one line for a file that cannot be loaded, read or decoded alike.
void reportUnloadable(const std::string& path);
// Samples that make no sound (none, or more channels than two).
void reportUnusableSamples(std::size_t count, unsigned channels, unsigned sampleRate);
// A song asked to play with no file open: the game never should.
void reportSongNeverOpened();
