/*
 * Loads the shape named by --svg or --points as closed curves, with a name to show for it. An SVG
 * file goes to readSvgFile, a file of points through readPointsFile, which adds one curve.
 */
#include "cli/shape_file.h"

#include <filesystem>

#include "analysis/samples.h"
#include "show/told.h"
#include "starts/samples_file.h"
#include "starts/svg_file.h"

namespace {

// A file of kMostSamples points is a few megabytes; reading stops past this.
constexpr std::size_t kLargestPointsFile = 16u << 20;  // bytes

bool readPointsFile(const std::string& path, std::vector<ClosedCurve>& curves, std::string& error,
                    const Words& words) {
    std::string text;
    if (!readTextFile(path, kLargestPointsFile, text, error, words)) {
        return false;
    }
    // A longer text was cut off in reading, so it is refused rather than parsed in part. The limit
    // is 16 x 2^20 bytes, and the shift back gives the 16 of the message.
    if (text.size() > kLargestPointsFile) {
        error = sayWith(words, "larger than %s MB", {std::to_string(kLargestPointsFile >> 20)});
        return false;
    }
    ClosedCurve curve;
    SamplesError problem;
    if (!parsePoints(text, curve, problem)) {
        error = told(words, describedSamplesError(problem));
        return false;
    }
    curves.push_back(std::move(curve));
    return true;
}

}  // namespace

bool givesShape(const GivenOptions& given) {
    return given.count({"--svg", "--points"}) > 0;
}

// Call it when givesShape is true: without --svg, the value of --points is used with no test for
// null.
bool readShapeArguments(const GivenOptions& given, std::vector<ClosedCurve>& curves,
                        std::string& name, std::string& error, const Words& words) {
    if (given.count({"--svg", "--points"}) > 1) {
        error = say(words, "--svg and --points each name the shape: give one");
        return false;
    }
    curves.clear();
    if (const std::string* svg = given.value("--svg")) {
        if (!readSvgFile(*svg, curves, error, words)) {
            error = "--svg " + error;
            return false;
        }
        // The last part of the path: shapes/leaf.svg becomes leaf.svg.
        name = std::filesystem::path(*svg).filename().string();
        return true;
    }
    const std::string* points = given.value("--points");
    if (!readPointsFile(*points, curves, error, words)) {
        error = sayWith(words, "%s: %s", {"--points " + *points, error});
        return false;
    }
    name = std::filesystem::path(*points).filename().string();
    return true;
}
