// Sound files of the tests' own making: 16-bit PCM in a WAV file, which the
// platform's decoders know by its content whatever the file is named.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the samples (interleaved when there are several channels); false
// when the file cannot be written.
bool writeWaveFile(const std::string& path, const std::vector<std::int16_t>& samples,
                   unsigned channels, unsigned sampleRate);
