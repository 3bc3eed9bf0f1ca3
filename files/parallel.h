// How many threads the export may use.
#pragma once

// The cores this process may run on (its CPU affinity, so that taskset and
// container limits count), at least 1.
int usableCores();
