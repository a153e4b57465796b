/*
 * Decodes PNG bytes into RGBA pixels. decodePng walks the chunks and checks each one's CRC. It
 * reads the first IHDR through headerOf, joins every IDAT body and stops at IEND. inflateInto
 * unpacks the joined stream into a buffer sized for exactly height rows, each one filter byte plus
 * width times channels bytes. unfilter then reverses each row's prediction in place, and imageOf
 * widens every pixel to four bytes. Any failure on the way returns false and leaves the image
 * empty.
 */
#include "support/null_backend/png_decoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>
#include <zlib.h>

namespace {

// Far past any picture of the game; a larger one is taken as damaged rather
// than given the memory it asks for.
constexpr std::uint64_t pixelLimit = std::uint64_t(1) << 24;

// Holds only the fields the later steps need. channels is 3 for colour type 2 and 4 for colour
// type 6, the only two types headerOf accepts.
struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    unsigned channels = 0;
};

// Reads four bytes, most significant first, as PNG stores lengths, sizes and CRCs: 00 00 01 02
// gives 258.
std::uint32_t bigEndian32(const unsigned char* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 |
           std::uint32_t(at[3]);
}

std::optional<Header> headerOf(const unsigned char* data, std::uint32_t length) {
    // An IHDR body must be exactly thirteen bytes: width, height, then the depth, colour type,
    // compression, filter and interlace bytes. Any other length is refused before anything past it
    // is read.
    if (length != 13) {
        return std::nullopt;
    }
    Header header;
    header.width = bigEndian32(data);
    header.height = bigEndian32(data + 4);
    const unsigned depth = data[8];
    const unsigned colourType = data[9];
    // RGB or RGBA: grey and palettes are not ours.
    header.channels = colourType == 2 ? 3 : 4;
    // The compression, filter and interlace bytes must all be zero, so an interlaced file is
    // refused rather than read as one pass.
    const bool plain = depth == 8 && (colourType == 2 || colourType == 6) && data[10] == 0 &&
                       data[11] == 0 && data[12] == 0;
    // The product is taken in 64 bits, so a huge width times height cannot wrap around below the
    // limit.
    if (!plain || header.width == 0 || header.height == 0 ||
        std::uint64_t(header.width) * header.height > pixelLimit) {
        return std::nullopt;
    }
    return header;
}

// The whole zlib stream, which must fill out exactly.
bool inflateInto(const std::string& compressed, std::vector<unsigned char>& out) {
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // Success needs both the stream's end and every output byte filled. A stream that ends early,
    // or holds more than the rows, fails.
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole;
}

unsigned paeth(unsigned left, unsigned up, unsigned upLeft) {
    // Picks the neighbour nearest to left + up - upLeft, with ties going to left, then to up. With
    // left 10, up 20 and upLeft 15 the estimate is 15, and upLeft wins at distance 0.
    const int estimate = int(left) + int(up) - int(upLeft);
    const int toLeft = std::abs(estimate - int(left));
    const int toUp = std::abs(estimate - int(up));
    const int toUpLeft = std::abs(estimate - int(upLeft));
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; false for a filter PNG does not have.
bool unfilter(std::vector<unsigned char>& rows, const Header& header) {
    const std::size_t stride = std::size_t(header.width) * header.channels;
    const std::size_t step = header.channels;
    for (std::size_t y = 0; y < header.height; ++y) {
        // Each stored row is one filter byte followed by stride bytes. For width 3 in RGB the
        // stride is 9, so row y starts at y × 10.
        unsigned char* row = rows.data() + y * (stride + 1);
        const unsigned filter = row[0];
        unsigned char* line = row + 1;
        // Rows are restored top to bottom, so the row above is already unfiltered when this one
        // reads it. The first row treats the row above as zeros.
        const unsigned char* above = y == 0 ? nullptr : line - (stride + 1);
        for (std::size_t i = 0; i < stride; ++i) {
            // Each neighbour is the same channel one pixel back (step bytes), or zero at the left
            // edge.
            const unsigned left = i >= step ? line[i - step] : 0;
            const unsigned up = above != nullptr ? above[i] : 0;
            const unsigned upLeft = above != nullptr && i >= step ? above[i - step] : 0;
            unsigned predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = up;
                break;
            case 3:
                predicted = (left + up) / 2;
                break;
            case 4:
                predicted = paeth(left, up, upLeft);
                break;
            default:
                return false;
            }
            // The cast wraps the sum modulo 256, which is how the filters are defined.
            line[i] = static_cast<unsigned char>(line[i] + predicted);
        }
    }
    return true;
}

Image imageOf(const std::vector<unsigned char>& rows, const Header& header) {
    Image image;
    image.size = {header.width, header.height};
    // The output always has four bytes per pixel, with opaque alpha added for RGB.
    image.pixels.reserve(4 * std::size_t(header.width) * header.height);
    const std::size_t stride = std::size_t(header.width) * header.channels;
    for (std::size_t y = 0; y < header.height; ++y) {
        const unsigned char* line = rows.data() + y * (stride + 1) + 1;
        for (std::size_t x = 0; x < header.width; ++x) {
            const unsigned char* pixel = line + x * header.channels;
            const unsigned char alpha = header.channels == 4 ? pixel[3] : 255;
            image.pixels.insert(image.pixels.end(), {pixel[0], pixel[1], pixel[2], alpha});
        }
    }
    return image;
}

} // namespace

bool decodePng(const std::string& bytes, Image& image) {
    // Cleared first so that every false return leaves the image empty.
    image = Image();
    static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 8 || !std::equal(signature, signature + 8, data)) {
        return false;
    }
    std::optional<Header> header;
    std::string compressed;
    // Chunk by chunk, each checked, from the header to the end.
    for (std::size_t at = 8;;) {
        // at never passes size, because each chunk's length is checked before stepping over it, so
        // this unsigned subtraction cannot wrap. The 12 bytes are the length, type and CRC fields.
        if (size - at < 12) {
            return false;
        }
        const std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) {
            return false;
        }
        const unsigned char* type = data + at + 4;
        const unsigned char* body = type + 4;
        // The CRC covers the type and body, not the length field.
        if (crc32(crc32(0, nullptr, 0), type, length + 4) != bigEndian32(body + length)) {
            return false;
        }
        const std::string name(reinterpret_cast<const char*>(type), 4);
        // IHDR must come first, and a second IHDR is refused.
        if (!header && name != "IHDR") {
            return false;
        }
        if (name == "IHDR") {
            if (header) {
                return false;
            }
            header = headerOf(body, length);
            if (!header) {
                return false;
            }
        } else if (name == "IDAT") {
            compressed.append(reinterpret_cast<const char*>(body), length);
        } else if (name == "IEND") {
            break;
        } else if ((type[0] & 0x20) == 0 && name != "PLTE") {
            // A chunk the picture cannot be read without.
            return false;
        }
        // Other chunks with bit 0x20 set in their first type byte, and PLTE, are skipped. The next
        // chunk starts after the length, type, body and CRC.
        at += 12 + std::size_t(length);
    }
    // header is always set here, because the loop leaves only through IEND, and IEND before IHDR
    // is refused.
    std::vector<unsigned char> rows(std::size_t(header->height) *
                                    (1 + std::size_t(header->width) * header->channels));
    if (!inflateInto(compressed, rows) || !unfilter(rows, *header)) {
        return false;
    }
    image = imageOf(rows, *header);
    return true;
}
