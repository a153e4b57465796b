/*
 * Makes one temporary working folder per test binary before main runs. Its data/ holds symlinks to
 * every entry of the checkout's data except saves. The folder is removed at exit, but only by the
 * process that made it. A listener calls putBackTestWorkingFolder before each test; it makes the
 * folder current again, rebuilds data/saves if it is not a directory, and deletes every entry
 * there but saveGames.txt. It then rewrites that slot list and qvz.ini only where they differ from
 * their start texts. A failure to make or enter the folder prints an Error: line and ends the
 * process with status 1.
 */
#include "support/rules/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "support/rules/source_folder.h"

namespace fs = std::filesystem;

const std::string emptySlotList(10, '\n');

namespace {

fs::path folder;
// A child forked by a test (a death test) ends through exit too: only the
// process that made the folder removes it.
pid_t maker = 0;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const std::string& shippedSettings() {
    // Read once, on first use, and kept for every later put-back.
    static const std::string text =
        fileText(fs::path(sourceFolder()) / "tests" / "fixtures" / "settings" / "qvz.ini");
    return text;
}

// A regular file at path holding text, whatever stood there.
void putBackFile(const fs::path& path, const std::string& text) {
    std::error_code ignored;
    // symlink_status is used, so a symlink standing at path is replaced by a regular file rather
    // than followed.
    if (fs::is_regular_file(fs::symlink_status(path, ignored)) && fileText(path) == text) {
        return;
    }
    fs::remove_all(path, ignored);
    std::ofstream(path, std::ios::binary) << text;
}

[[noreturn]] void giveUp(const std::string& what, const std::error_code& error) {
    std::cerr << "Error: the tests' working folder cannot be used: " << what << ": "
              << error.message() << std::endl;
    // _Exit skips atexit handlers, so removeFolder does not run on this path.
    std::_Exit(1);
}

void removeFolder() {
    if (getpid() == maker) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

void makeFolder() {
    std::error_code error;
    std::string name = (fs::temp_directory_path(error) / "qvz-tests-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        giveUp(name, std::error_code(errno, std::generic_category()));
    }
    folder = name;
    maker = getpid();
    std::atexit(removeFolder);
    const fs::path data = folder / "data";
    if (!fs::create_directory(data, error) || !fs::create_directory(data / "saves", error)) {
        giveUp(data.string(), error);
    }
    // Without a data tree yet there is nothing to link: the tests that read
    // it say what they miss.
    const fs::path checkoutData = fs::path(sourceFolder()) / "data";
    // Iteration stops at the first error, a missing checkout data folder included.
    for (fs::directory_iterator entry(checkoutData, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& target = entry->path();
        if (target.filename() != "saves") {
            fs::create_symlink(target, data / target.filename(), error);
            if (error) {
                giveUp((data / target.filename()).string(), error);
            }
        }
    }
    putBackTestWorkingFolder();
}

class FreshWorkingFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { putBackTestWorkingFolder(); }
};

const bool made = [] {
    makeFolder();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkingFolder);
    return true;
}();

} // namespace

fs::path testWorkingFolder() {
    return folder;
}

void putBackTestWorkingFolder() {
    std::error_code error;
    fs::current_path(folder, error);
    if (error) {
        giveUp(folder.string(), error);
    }
    const fs::path saves = folder / "data" / "saves";
    // symlink_status also catches a link or a file that a test put at saves; either is replaced by
    // a real folder.
    if (!fs::is_directory(fs::symlink_status(saves, error))) {
        fs::remove_all(saves, error);
        fs::create_directory(saves, error);
    }
    std::vector<fs::path> leftOver;
    // Entries are gathered first and removed afterwards, so the iteration never walks a folder
    // while it is being changed.
    for (fs::directory_iterator entry(saves, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename() != "saveGames.txt") {
            leftOver.push_back(entry->path());
        }
    }
    for (const fs::path& path : leftOver) {
        fs::remove_all(path, error);
    }
    putBackFile(saves / "saveGames.txt", emptySlotList);
    putBackFile(folder / "qvz.ini", shippedSettings());
}
