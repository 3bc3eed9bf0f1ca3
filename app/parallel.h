// Work spread over threads, for the export's encoders.
#pragma once

#include <functional>

// The cores this process may run on (its CPU affinity, so that taskset and
// container limits count), at least 1.
int usableCores();

// Calls work(i) for every i in 0 ... count - 1 on up to threads threads, the
// calling one among them, and returns when all are done. Which thread runs
// which i is not fixed: work(i) must give the same result wherever it runs,
// and write only what belongs to i.
void forEachIndex(int count, int threads, const std::function<void(int)>& work);
