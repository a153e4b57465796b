/*
 * Writes a test sound as a 16-bit PCM WAV file: a 44-byte RIFF header followed by the samples.
 * Every header number and sample goes out little-endian through putLittleEndian.
 */
#include "support/wave_file.h"

#include <fstream>

namespace {

// WAV's numbers are little-endian whatever the machine's order.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

bool writeWaveFile(const std::string& path, const std::vector<std::int16_t>& samples,
                   unsigned channels, unsigned sampleRate) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    out.write("RIFF", 4);
    // RIFF size is 36 plus the data. 36 = "WAVE" (4) + the format chunk with its header (24) + the
    // data chunk header (8). For example, 3 mono samples give 6 data bytes, a size of 42 and a
    // 50-byte file.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4); // the format chunk's size
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * channels * 2, 4); // bytes a second
    putLittleEndian(out, channels * 2, 2);              // bytes a frame
    putLittleEndian(out, 16, 2);                        // bits a sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // The unsigned cast keeps the two's-complement bits, so -1 is written as the bytes FF FF.
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    out.close();
    return static_cast<bool>(out);
}
