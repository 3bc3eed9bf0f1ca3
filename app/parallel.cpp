/*
 * Counts the usable cores and spreads indices over threads, which draw from one atomic counter, so
 * a slow item holds up only its own thread.
 */
#include "app/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void forEachIndex(int count, int threads, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> helpers;
    // Starts at 1 because the caller drains too: 8 threads and 3 items make 2 helpers.
    for (int t = 1; t < std::min(threads, count); ++t) {
        helpers.emplace_back(drain);
    }
    drain();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}
