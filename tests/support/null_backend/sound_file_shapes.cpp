/*
 * Measures a sound file from its bytes alone, choosing the parser by the first four bytes.
 * waveShape walks the RIFF chunks up to the data chunk and needs a PCM fmt chunk before it.
 * oggVorbisShape walks every Ogg page, checking each page's checksum, sequence number and serial.
 * It reads channels and rate from the first page's Vorbis identification header and takes the last
 * given granule position as the per-channel length. The returned sample count covers all channels;
 * anything unreadable gives nothing.
 */
#include "support/null_backend/sound_file_shapes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// Reads up to eight bytes, least significant first: 02 01 gives 258.
std::uint64_t littleEndian(const unsigned char* at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | at[i];
    }
    return value;
}

// Compares only when size can hold the whole text, so a short buffer is refused rather than read
// past.
bool startsWith(const unsigned char* at, std::size_t size, const char* text) {
    const std::string expected(text);
    return size >= expected.size() &&
           std::string(reinterpret_cast<const char*>(at), expected.size()) == expected;
}

// RIFF chunks up to the samples: the format must be PCM, and every sample
// the data chunk announces must be there.
std::optional<SoundFileShape> waveShape(const unsigned char* data, std::size_t size) {
    if (size < 12 || !startsWith(data + 8, size - 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<SoundFileShape> format;
    unsigned bytesPerSample = 0;
    // at is clamped to size below, so this unsigned subtraction cannot wrap. The 8 bytes are one
    // chunk's id and length.
    for (std::size_t at = 12; size - at >= 8;) {
        const unsigned char* chunk = data + at;
        const std::uint64_t length = littleEndian(chunk + 4, 4);
        if (length > size - at - 8) {
            return std::nullopt;
        }
        if (startsWith(chunk, 4, "fmt ")) {
            // Format code 1 is PCM; any other format is refused.
            if (length < 16 || littleEndian(chunk + 8, 2) != 1) {
                return std::nullopt;
            }
            const unsigned channels = static_cast<unsigned>(littleEndian(chunk + 10, 2));
            const unsigned rate = static_cast<unsigned>(littleEndian(chunk + 12, 4));
            const unsigned blockAlign = static_cast<unsigned>(littleEndian(chunk + 20, 2));
            const unsigned bits = static_cast<unsigned>(littleEndian(chunk + 22, 2));
            // The block align must equal one frame's bytes: 2 channels of 16 bits give 4.
            const bool usable = channels > 0 && rate > 0 &&
                                (bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
                                blockAlign == channels * (bits / 8);
            if (!usable) {
                return std::nullopt;
            }
            format = SoundFileShape{0, channels, rate};
            bytesPerSample = bits / 8;
        } else if (startsWith(chunk, 4, "data")) {
            // A data chunk met before any fmt chunk cannot be measured.
            if (!format) {
                return std::nullopt;
            }
            // Counts samples across all channels: a 4000-byte chunk of 16-bit samples gives 2000.
            // The length check above has already ensured those bytes are present.
            format->sampleCount = length / bytesPerSample;
            return format;
        }
        // Chunks are padded to an even length.
        at = std::min(size, at + 8 + static_cast<std::size_t>(length) + (length % 2));
    }
    return std::nullopt;
}

// Ogg's page checksum: CRC-32 of polynomial 0x04c11db7, not reflected, over
// the page with its checksum field as zero.
std::uint32_t oggChecksum(const unsigned char* page, std::size_t size) {
    // Built once, on the first call: entry b is byte b shifted through eight steps of the
    // polynomial.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t crc = byte << 24;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
            }
            made[byte] = crc;
        }
        return made;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Bytes 22 to 25 hold the page's own checksum, so they are summed as zero.
        const unsigned byte = i >= 22 && i < 26 ? 0 : page[i];
        crc = (crc << 8) ^ table[(crc >> 24) ^ byte];
    }
    return crc;
}

// Vorbis' identification header, the first packet of the stream: its
// channels and rate.
std::optional<SoundFileShape> vorbisIdentification(const unsigned char* packet, std::size_t size) {
    // The header must be exactly 30 bytes: packet type 1, the text vorbis, version 0, and the
    // framing bit set in its last byte.
    if (size != 30 || packet[0] != 1 || !startsWith(packet + 1, size - 1, "vorbis") ||
        littleEndian(packet + 7, 4) != 0 || (packet[29] & 1) == 0) {
        return std::nullopt;
    }
    const unsigned channels = packet[11];
    const unsigned rate = static_cast<unsigned>(littleEndian(packet + 12, 4));
    // Both block-size exponents sit in one byte, short in the low nibble and long in the high. The
    // checks below keep both within 6 to 13, with short no larger than long.
    const unsigned shortBlock = packet[28] & 0x0f;
    const unsigned longBlock = packet[28] >> 4;
    if (channels == 0 || rate == 0 || shortBlock < 6 || longBlock > 13 || shortBlock > longBlock) {
        return std::nullopt;
    }
    return SoundFileShape{0, channels, rate};
}

// Every page whole, in order, of one stream; the length is the granule
// position of the last page that gives one.
std::optional<SoundFileShape> oggVorbisShape(const unsigned char* data, std::size_t size) {
    constexpr std::uint64_t noGranule = std::numeric_limits<std::uint64_t>::max();
    std::optional<SoundFileShape> shape;
    std::uint64_t serial = 0;
    std::uint64_t granule = 0;
    std::uint64_t pages = 0;
    for (std::size_t at = 0; at < size; ++pages) {
        const unsigned char* page = data + at;
        const std::size_t left = size - at;
        // Every page starts with the capture pattern and stream version 0. The 27 bytes are the
        // fixed header that comes before the segment table.
        if (left < 27 || !startsWith(page, left, "OggS") || page[4] != 0) {
            return std::nullopt;
        }
        const std::size_t segments = page[26];
        if (left < 27 + segments) {
            return std::nullopt;
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += page[27 + i];
        }
        // A page's body is the sum of its segment table entries. Two segments of 255 and 10 give
        // 265 bytes, so the page is 27 + 2 + 265 bytes long.
        const std::size_t length = 27 + segments + body;
        const bool first = pages == 0;
        // Refuses a page that is cut short, has a wrong checksum or is out of sequence (numbers
        // count from 0). Also refuses a beginning-of-stream flag on any page but the first, and a
        // serial that differs from the first page's.
        if (left < length || littleEndian(page + 22, 4) != oggChecksum(page, length) ||
            littleEndian(page + 18, 4) != pages || ((page[5] & 2) != 0) != first ||
            (!first && littleEndian(page + 14, 4) != serial)) {
            return std::nullopt;
        }
        if (first) {
            // The identification header fills the first page alone.
            serial = littleEndian(page + 14, 4);
            shape = vorbisIdentification(page + 27 + segments, body);
            // Requiring a single segment holding the 30-byte header keeps that packet alone on the
            // first page.
            if (!shape || segments != 1) {
                return std::nullopt;
            }
        }
        const std::uint64_t position = littleEndian(page + 6, 8);
        // All ones means no packet ends on this page, so the last known position stands.
        if (position != noGranule) {
            // A position above the signed maximum is refused.
            if (position > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            granule = position;
        }
        at += length;
    }
    // Empty bytes never set shape. The second test keeps the multiplication below from
    // overflowing, and a stream that never gives a position yields zero samples.
    if (!shape || granule > std::numeric_limits<std::uint64_t>::max() / shape->channels) {
        return std::nullopt;
    }
    // The granule position counts frames per channel: 44100 in stereo gives 88200 samples.
    shape->sampleCount = granule * shape->channels;
    return shape;
}

} // namespace

std::optional<SoundFileShape> readSoundFileShape(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Chosen by content alone; any other start returns nothing.
    if (startsWith(data, bytes.size(), "RIFF")) {
        return waveShape(data, bytes.size());
    }
    if (startsWith(data, bytes.size(), "OggS")) {
        return oggVorbisShape(data, bytes.size());
    }
    return std::nullopt;
}
