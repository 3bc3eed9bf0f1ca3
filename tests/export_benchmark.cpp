// The whole export: drawing the 60 frames, encoding them and writing the
// files, on 1 thread, 2 threads and one thread for each usable core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "export/export.h"
#include "files/parallel.h"

namespace {

void BM_Export(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "fourier-export-benchmark";
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string error;
        if (!exportAnimation(dir, error, threads)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Export)
    ->Arg(1)
    ->Arg(2)
    ->Arg(usableCores())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
