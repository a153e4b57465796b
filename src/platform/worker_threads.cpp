#include "platform/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

unsigned usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void workInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& take) {
    const std::size_t cores = std::min<std::size_t>(count, usableCores());
    if (cores <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
            take(i);
        }
        return;
    }
    // The calling thread works too while what it takes next is not ready,
    // rather than sleep: on a busy machine a thread that sleeps waits for
    // its turn again. So one worker fewer than the cores.
    // The workers keep only a few items ahead of the taking: what they make
    // (a decoded picture) waits in memory until it is taken.
    const std::size_t ahead = 4 * cores;
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::condition_variable takenOne;
    std::size_t taking = 0;
    std::vector<bool> done(count, false);
    const auto finish = [&](std::size_t i) {
        const std::lock_guard<std::mutex> held(lock);
        done[i] = true;
        finished.notify_all();
    };
    std::vector<std::thread> workers;
    workers.reserve(cores - 1);
    for (std::size_t t = 0; t + 1 < cores; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                {
                    std::unique_lock<std::mutex> held(lock);
                    takenOne.wait(held, [&] { return i < taking + ahead; });
                }
                work(i);
                finish(i);
            }
        });
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (;;) {
            {
                const std::lock_guard<std::mutex> held(lock);
                if (done[i]) {
                    break;
                }
            }
            const std::size_t mine = next++;
            if (mine >= count) {
                std::unique_lock<std::mutex> held(lock);
                finished.wait(held, [&] { return done[i]; });
                break;
            }
            work(mine);
            finish(mine);
        }
        take(i);
        {
            const std::lock_guard<std::mutex> held(lock);
            taking = i + 1;
        }
        takenOne.notify_all();
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}
