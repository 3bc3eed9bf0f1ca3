/*
 * Loads the file of --samples and names it for a caption. The size is checked first, then the
 * whole text is read and handed to parseSamples with the interval that beginTarget sets.
 */
#include "app/samples_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/fourier_series.h"
#include "plot/scene.h"

namespace {

// A file of kMostSamples rows is a few megabytes; a larger one is refused
// before it is read whole.
constexpr std::uintmax_t kLargestSamplesFile = 16u << 20;  // bytes

}  // namespace

bool readSamplesArgument(const std::string& path, Samples& samples, std::string& error) {
    const std::string what = "--samples " + path + ": ";
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) {
        error = what + "cannot read it: " + failed.message();
        return false;
    }
    // The limit itself still passes: 16 * 1048576 = 16777216 bytes are read, one more is refused.
    if (size > kLargestSamplesFile) {
        error = what + "larger than 16 MB, more than the 100000 rows taken";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open gives an empty text and a stream that is failed but not at its end,
    // which this test catches.
    if (!in.good() && !in.eof()) {
        error = what + "cannot read it: " + std::strerror(errno);
        return false;
    }
    FourierSeries interval{};
    beginTarget(interval, 0);
    SamplesError problem;
    if (!parseSamples(text, interval.t0, interval.t1, samples, problem)) {
        error = what + describeSamplesError(problem);
        return false;
    }
    return true;
}

std::string samplesCaption(const std::string& path) {
    return "samples of " + std::filesystem::path(path).filename().string();
}
