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
    const std::size_t threads = std::min<std::size_t>(count, usableCores());
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
            take(i);
        }
        return;
    }
    // The workers keep only a few items ahead of the taking: what they make
    // (a decoded picture) waits in memory until it is taken.
    const std::size_t ahead = 2 * threads;
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::condition_variable takenOne;
    std::size_t taking = 0;
    std::vector<bool> done(count, false);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                {
                    std::unique_lock<std::mutex> held(lock);
                    takenOne.wait(held, [&] { return i < taking + ahead; });
                }
                work(i);
                const std::lock_guard<std::mutex> held(lock);
                done[i] = true;
                finished.notify_all();
            }
        });
    }
    for (std::size_t i = 0; i < count; ++i) {
        {
            std::unique_lock<std::mutex> held(lock);
            finished.wait(held, [&] { return done[i]; });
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
