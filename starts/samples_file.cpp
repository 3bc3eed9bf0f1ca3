#include "starts/samples_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "i18n/system_reasons.h"
#include "show/told.h"

namespace {

// A file of kMostSamples rows is a few megabytes; reading stops past this.
// Plain C files, not streams: the page links this too, and iostreams would
// double its size.
constexpr std::size_t kLargestSamplesFile = 16u << 20;  // bytes
constexpr std::size_t kReadBlock = 1u << 16;            // bytes

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Why a file could not be read, in the reader's words.
std::string whyNotRead(int number, const Words& words) {
    switch (number) {
        case ENOENT:
            return say(words, "there is no such file");
        case EISDIR:
            return say(words, "it is a folder, not a file");
        case EACCES:
        case EPERM:
            return say(words, "reading it is not permitted");
        default:
            return sayWith(words, "cannot read it: %s", {systemReason(words, number)});
    }
}

}  // namespace

bool readTextFile(const std::string& path, std::size_t most, std::string& text, std::string& error,
                  const Words& words) {
    text.clear();
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = whyNotRead(errno, words);
        return false;
    }
    char block[kReadBlock];
    for (std::size_t got = 0; (got = std::fread(block, 1, sizeof block, file.get())) > 0;) {
        text.append(block, got);
        if (text.size() > most) {
            break;  // the caller refuses it
        }
    }
    if (std::ferror(file.get()) != 0) {
        error = whyNotRead(errno, words);  // a folder opens, and fails at its first read
        return false;
    }
    return true;
}

bool readSamplesFile(const std::string& path, const Interval& interval, Samples& samples,
                     std::string& error, const Words& words) {
    std::string text;
    return readTextFile(path, kLargestSamplesFile, text, error, words) &&
           parseSamplesText(text, interval, samples, error, words);
}

bool readSamplesArgument(const std::string& path, const Interval& interval, Samples& samples,
                         std::string& error, const Words& words) {
    if (!readSamplesFile(path, interval, samples, error, words)) {
        error = sayWith(words, "%s: %s", {"--samples " + path, error});
        return false;
    }
    return true;
}

bool parseSamplesText(const std::string& text, const Interval& interval, Samples& samples,
                      std::string& error, const Words& words) {
    if (text.size() > kLargestSamplesFile) {
        error = say(words, "larger than 16 MB, more than the 100000 rows taken");
        return false;
    }
    SamplesError problem;
    if (!parseSamples(text, interval.start, interval.end, samples, problem)) {
        error = told(words, describedSamplesError(problem));
        return false;
    }
    return true;
}

std::string samplesCaption(const std::string& path) {
    return "samples of " + path.substr(path.find_last_of('/') + 1);
}
