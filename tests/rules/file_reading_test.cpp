/*
 * Tests the bounded file readers. readRegularFile returns at most the limit in bytes, while
 * readWholeRegularFile returns the file only when its size fits the limit. Both return no value
 * for a pipe, a folder, a device or a missing path.
 */
#include "shell/file_reading.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process id in the name keeps parallel test runs from sharing scratch files.
std::string scratchPath(const char* name) {
    return ::testing::TempDir() + "qvz_file_reading_" + std::to_string(getpid()) + "_" + name;
}

TEST(FileReading, ReadsARegularFileUpToItsLimit) {
    const std::string path = scratchPath("plain");
    std::ofstream(path) << "0123456789";
    EXPECT_EQ(readRegularFile(path, 100), "0123456789");
    // A limit below the size truncates the file: 4 of the 10 bytes are returned.
    EXPECT_EQ(readRegularFile(path, 4), "0123");
    // A whole file or nothing: one past the limit is damaged.
    EXPECT_EQ(readWholeRegularFile(path, 10), "0123456789");
    EXPECT_FALSE(readWholeRegularFile(path, 9).has_value());
    std::remove(path.c_str());
}

TEST(FileReading, TurnsAwayWhatIsNoRegularFile) {
    const std::string fifo = scratchPath("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = scratchPath("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // /dev/zero never reaches an end, and the last path is never created.
    for (const std::string& path : {fifo, folder, std::string("/dev/zero"), scratchPath("none")}) {
        EXPECT_FALSE(readRegularFile(path, 1 << 20).has_value()) << path;
        EXPECT_FALSE(readWholeRegularFile(path, 1 << 20).has_value()) << path;
    }
    std::remove(fifo.c_str());
    rmdir(folder.c_str());
}

} // namespace
