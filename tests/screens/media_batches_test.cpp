// A game start's files are decoded on worker threads and taken on the
// calling thread in list order: an item that takes long holds back the ones
// after it, so what they make and the error lines they give come in the
// order of a load one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/media_files.h"
#include "platform/platform_errors.h"
#include "platform/worker_threads.h"

namespace {

// The platform's lines while one lives.
struct PlatformLines {
    std::ostringstream text;
    std::streambuf* saved = platformErrors().rdbuf(text.rdbuf());
    ~PlatformLines() { platformErrors().rdbuf(saved); }
};

// Long enough that a worker on another core is done with the items after it
// well before: an order taken from the workers would show.
void takeLong() {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

struct ScratchFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qvz_media_batches_" + std::to_string(getpid()));
    ScratchFolder() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder() { std::filesystem::remove_all(root); }
    std::string path(const std::string& name) const { return (root / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
};

} // namespace

TEST(MediaBatches, EachItemIsTakenOnTheCallingThreadInOrderOnceItsWorkIsDone) {
    const std::thread::id caller = std::this_thread::get_id();
    for (std::size_t count : {0u, 1u, 2u, 7u, 40u}) {
        SCOPED_TRACE(count);
        std::vector<int> worked(count, 0);
        std::vector<std::size_t> taken;
        std::mutex lock;
        std::vector<std::thread::id> workers;
        workInOrder(
            count,
            [&](std::size_t i) {
                if (i == 0) {
                    takeLong();
                }
                ++worked[i];
                const std::lock_guard<std::mutex> held(lock);
                workers.push_back(std::this_thread::get_id());
            },
            [&](std::size_t i) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(worked[i], 1) << "item " << i << " taken before its work";
                taken.push_back(i);
            });
        std::vector<std::size_t> inOrder(count);
        for (std::size_t i = 0; i < count; ++i) {
            inOrder[i] = i;
        }
        EXPECT_EQ(taken, inOrder);
        EXPECT_EQ(worked, std::vector<int>(count, 1));
        // On more than one core, worker threads share the work.
        if (count > 1 && usableCores() > 1) {
            EXPECT_NE(std::count(workers.begin(), workers.end(), caller),
                      static_cast<std::ptrdiff_t>(count));
        }
    }
}

TEST(MediaBatches, TheCoresCountedAreThoseTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned pinned = usableCores();
    std::vector<std::size_t> taken;
    const auto decode = [](std::size_t) {};
    const auto take = [&](std::size_t i) { taken.push_back(i); };
    workInOrder(3, decode, take);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(pinned, 1u);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(usableCores(), static_cast<unsigned>(CPU_COUNT(&before)));
}

// Files that cannot be read, read but not decoded, decoded but not made,
// among good ones: one line each, in list order, each where a load one after
// the other would give it, and each take told whether its file decoded.
TEST(MediaBatches, ErrorLinesComeInListOrderWhateverTheWorkersFinishFirst) {
    ScratchFolder folder;
    const std::vector<std::string> paths = {
        folder.write("slow_and_bad.png", "slow"), folder.path("missing.png"),
        folder.write("good1.png", "good"),        folder.write("empty.png", ""),
        folder.write("unmade.png", "good"),       folder.path("also_missing.png"),
        folder.write("good2.png", "good"),        folder.write("bad.png", "bad"),
    };
    std::ostringstream log;
    PlatformLines lines;
    decodeMediaFiles(
        paths,
        [](std::size_t, std::string& bytes) {
            if (bytes == "slow") {
                takeLong();
            }
            return bytes == "good";
        },
        [&](std::size_t i, bool decoded) {
            // What the take does is said among the lines, where it happens.
            platformErrors() << "take " << i << (decoded ? " decoded" : " not decoded") << "\n";
            return paths[i].find("unmade") == std::string::npos;
        });
    const auto said = [](const std::string& path) {
        return "Error: \"" + path + "\" could not be loaded\n";
    };
    EXPECT_EQ(lines.text.str(), said(paths[0]) + "take 0 not decoded\n" + said(paths[1]) +
                                    "take 1 not decoded\n" + "take 2 decoded\n" + said(paths[3]) +
                                    "take 3 not decoded\n" + "take 4 decoded\n" + said(paths[4]) +
                                    said(paths[5]) + "take 5 not decoded\n" + "take 6 decoded\n" +
                                    said(paths[7]) + "take 7 not decoded\n");
}
