// A scratch folder holding data/saves, made the working folder for one test,
// so that the repository's saves are never touched.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class ScratchSavesTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path home;
    std::filesystem::path scratch;
};

// A slot list with a name in every slot.
extern const std::string tenSlotNames;

void writeText(const std::string& path, const std::string& text);
// The whole file, "" when there is none.
std::string readText(const std::string& path);

// Files this process writes may grow to maxBytes, and a write past that fails
// (EFBIG) as on a full disk, until the limit is lifted; a test's end lifts it.
void limitFileSizes(std::size_t maxBytes);
void liftFileSizeLimit();
