/*
 * Counts the cores in the calling thread's affinity mask, or falls back on hardware_concurrency,
 * which may return 0.
 */
#include "files/parallel.h"

#include <sched.h>

#include <algorithm>
#include <thread>

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}
