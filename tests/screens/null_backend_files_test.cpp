// The null backend reads the game's files with stb: a PNG picture's pixels
// through stb_image, an Ogg Vorbis file's length through stb_vorbis, a WAV
// file's from its header. What it cannot read, damaged or of a kind it does
// not know, costs the file's one line and changes nothing.
//
// The pictures in tests/fixtures/pictures were saved by PIL, as
// tools/datagen saves the game's (generated_rgba.png with the generators'
// settings, every_filter_rgb.png optimised, so that its rows take all five
// of PNG's filters); the .rgba beside each is PIL's reading of its pixels.
// tests/fixtures/sounds/tone.ogg is a quarter second in two channels at
// 8000 Hz, from sox.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/picture.h"
#include "platform/platform_errors.h"
#include "platform/sound.h"
#include "support/rules/source_folder.h"
#include "support/wave_file.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string fixture(const std::string& name) {
    return sourceFolder() + "/tests/fixtures/" + name;
}

// The platform's lines while one lives.
struct PlatformLines {
    std::ostringstream text;
    std::streambuf* saved = platformErrors().rdbuf(text.rdbuf());
    ~PlatformLines() { platformErrors().rdbuf(saved); }
};

// A folder of its own for files made by a test.
struct ScratchFolder {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("qvz_null_backend_files_" + std::to_string(getpid()));
    ScratchFolder() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder() { std::filesystem::remove_all(root); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = (root / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

std::string unloadableLine(const std::string& path) {
    return "Error: \"" + path + "\" could not be loaded\n";
}

// --- pictures ----------------------------------------------------------------

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

// The checksum a PNG chunk ends with (CRC-32), so that a rebuilt chunk is
// wrong only where a case makes it so.
std::uint32_t chunkChecksum(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
        }
    }
    return ~crc;
}

std::string pngChunk(const std::string& type, const std::string& body) {
    std::string chunk(4, '\0');
    putBigEndian(chunk, 0, static_cast<std::uint32_t>(body.size()));
    chunk += type + body + std::string(4, '\0');
    putBigEndian(chunk, chunk.size() - 4, chunkChecksum(type + body));
    return chunk;
}

// The 8 by 6 RGBA fixture is its signature, header, one data chunk and end:
// a test rebuilds it with other parts, each chunk's checksum made right.
const std::size_t headerAt = 8 + 8;
const std::size_t dataAt = 8 + 25;

std::string generatedRgba() {
    return fileBytes(fixture("pictures/generated_rgba.png"));
}

std::string withHeaderByte(std::size_t offset, unsigned char value) {
    std::string header = generatedRgba().substr(headerAt, 13);
    header[offset] = static_cast<char>(value);
    const std::string png = generatedRgba();
    return png.substr(0, 8) + pngChunk("IHDR", header) + png.substr(dataAt);
}

std::string withSize(std::uint32_t width, std::uint32_t height) {
    std::string header = generatedRgba().substr(headerAt, 13);
    putBigEndian(header, 0, width);
    putBigEndian(header, 4, height);
    const std::string png = generatedRgba();
    return png.substr(0, 8) + pngChunk("IHDR", header) + png.substr(dataAt);
}

} // namespace

TEST(NullBackendFiles, PicturesDecodeToThePixelsTheirFilesHold) {
    for (const char* name : {"generated_rgba", "every_filter_rgb"}) {
        SCOPED_TRACE(name);
        const std::string path = fixture(std::string("pictures/") + name + ".png");
        const std::string pixels = fileBytes(fixture(std::string("pictures/") + name + ".rgba"));
        PlatformLines lines;
        Image image;
        ASSERT_TRUE(loadImageFile(path, image));
        EXPECT_EQ(image.size, (PictureSize{8, 6}));
        ASSERT_EQ(image.pixels.size(), pixels.size());
        const auto sameByte = [](std::uint8_t decoded, char saved) {
            return decoded == static_cast<std::uint8_t>(saved);
        };
        const auto differs =
            std::mismatch(image.pixels.begin(), image.pixels.end(), pixels.begin(), sameByte);
        EXPECT_EQ(differs.first, image.pixels.end())
            << "pixel " << (differs.first - image.pixels.begin()) / 4 << " differs";
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(path));
        EXPECT_EQ(picture.getSize(), (PictureSize{8, 6}));
        EXPECT_EQ(picture.copyToImage().pixels, image.pixels);
        EXPECT_EQ(lines.text.str(), "");
    }
}

// Every picture and sound of the data tree reads, so the screens see its
// sizes, pixels and lengths as the game does: a sound decoded to its end,
// as a buffer takes it.
TEST(NullBackendFiles, EveryPictureAndSoundOfTheDataTreeDecodes) {
    int pictures = 0;
    int sounds = 0;
    PlatformLines lines;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(sourceFolder() + "/data")) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".png") {
            Image image;
            EXPECT_TRUE(loadImageFile(path.string(), image)) << path;
            ++pictures;
        } else if (path.extension() == ".ogg" || path.extension() == ".wav") {
            SoundBuffer buffer;
            EXPECT_TRUE(buffer.loadFromFile(path.string())) << path;
            ++sounds;
        }
    }
    EXPECT_GE(pictures, 300);
    EXPECT_GE(sounds, 40);
    EXPECT_EQ(lines.text.str(), "");
}

TEST(NullBackendFiles, APictureThatCannotBeReadIsRefusedInOneLineAndChangesNothing) {
    const std::string png = generatedRgba();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", png.substr(0, png.size() / 2)},
        {"without its end", png.substr(0, png.size() - 12)},
        {"no PNG signature", "\x89QNG" + png.substr(4)},
        {"a bit depth PNG has not", withHeaderByte(8, 7)},
        {"a colour type PNG has not", withHeaderByte(9, 5)},
        {"taller than its rows", withSize(8, 7)},
        {"no width", withSize(0, 6)},
        {"too large to hold", withSize(1u << 16, 1u << 16)},
        {"a chunk it cannot be read without",
         png.substr(0, dataAt) + pngChunk("QVZZ", "x") + png.substr(dataAt)},
        {"text", "not a picture"},
    };
    const ScratchFolder folder;
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(fixture("pictures/generated_rgba.png")));
    const Image before = picture.copyToImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("picture.png", c.bytes);
        PlatformLines lines;
        Image image;
        EXPECT_FALSE(loadImageFile(path, image));
        EXPECT_EQ(image.size, PictureSize());
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_FALSE(picture.loadFromFile(path));
        EXPECT_EQ(picture.copyToImage().pixels, before.pixels);
        EXPECT_EQ(lines.text.str(), unloadableLine(path) + unloadableLine(path));
    }
    EXPECT_EQ(picture.getSize(), (PictureSize{8, 6}));
}

// --- sounds ------------------------------------------------------------------

TEST(NullBackendFiles, ASoundLastsAsLongAsItsFileSays) {
    const ScratchFolder folder;
    // A WAV file is known by its content, whatever its name.
    const std::string wave = (folder.root / "tone.ogg").string();
    ASSERT_TRUE(writeWaveFile(wave, std::vector<std::int16_t>(2 * 2205, 100), 2, 22050));
    struct Case {
        std::string path;
        float seconds;
        unsigned channels;
    };
    for (const Case& c : {Case{fixture("sounds/tone.ogg"), 0.25f, 2}, Case{wave, 0.1f, 2}}) {
        SCOPED_TRACE(c.path);
        PlatformLines lines;
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(c.path));
        EXPECT_NEAR(buffer.durationSeconds(), c.seconds, 1e-6f);
        Music song;
        ASSERT_TRUE(song.openFromFile(c.path));
        EXPECT_NEAR(song.durationSeconds(), c.seconds, 1e-6f);
        EXPECT_EQ(song.channelCount(), c.channels);
        EXPECT_EQ(lines.text.str(), "");
    }
}

TEST(NullBackendFiles, ASoundFileThatCannotBeReadIsRefusedInOneLineAndChangesNothing) {
    const ScratchFolder folder;
    const std::string ogg = fileBytes(fixture("sounds/tone.ogg"));
    std::string flipped = ogg;
    flipped[ogg.size() - 40] = static_cast<char>(flipped[ogg.size() - 40] ^ 0x01);
    const std::string wavePath = (folder.root / "tone.wav").string();
    ASSERT_TRUE(writeWaveFile(wavePath, std::vector<std::int16_t>(1000, 7), 1, 8000));
    const std::string wave = fileBytes(wavePath);
    // The format chunk's fields: its tag at 20, its bits a sample at 34.
    std::string floating = wave;
    floating[20] = 3;
    std::string twelveBits = wave;
    twelveBits[34] = 12;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"Ogg cut short", ogg.substr(0, ogg.size() - 100)},
        {"Ogg with a changed byte", flipped},
        {"Ogg without its first page", ogg.substr(58)},
        {"WAV cut short", wave.substr(0, wave.size() - 10)},
        {"WAV without its samples", wave.substr(0, 36)},
        {"WAV of floating-point samples", floating},
        {"WAV of 12-bit samples", twelveBits},
        {"text", "not a sound"},
    };
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile(fixture("sounds/tone.ogg")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("sound.ogg", c.bytes);
        PlatformLines lines;
        EXPECT_FALSE(buffer.loadFromFile(path));
        EXPECT_NEAR(buffer.durationSeconds(), 0.25f, 1e-6f);
        Music song;
        EXPECT_FALSE(song.openFromFile(path));
        EXPECT_EQ(song.channelCount(), 0u);
        EXPECT_EQ(song.durationSeconds(), 0.0f);
        EXPECT_EQ(lines.text.str(), unloadableLine(path) + unloadableLine(path));
    }
    // Cut inside a page after whole ones, a stream still finds its last whole
    // page and opens; a buffer, which takes every sample, refuses it.
    const std::string song = fileBytes(sourceFolder() + "/data/audio/cityGate1.ogg");
    const std::string cut = folder.write("cut.ogg", song.substr(0, song.size() / 2));
    PlatformLines lines;
    EXPECT_FALSE(buffer.loadFromFile(cut));
    EXPECT_NEAR(buffer.durationSeconds(), 0.25f, 1e-6f);
    EXPECT_EQ(lines.text.str(), unloadableLine(cut));
}
