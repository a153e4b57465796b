// A sound file's length without SFML: read from the file itself, a WAV
// file's format and data chunks, an Ogg Vorbis file's identification header
// and its last page's granule position. Known by content, whatever the
// file's name; anything else, and any damage, is refused.
#pragma once

#include <optional>
#include <string>

#include "platform/silent_sounds.h"

// The samples, channels and rate the bytes hold; nothing for what is no WAV
// file of PCM samples or Ogg Vorbis stream, or is damaged.
std::optional<SoundFileShape> readSoundFileShape(const std::string& bytes);
