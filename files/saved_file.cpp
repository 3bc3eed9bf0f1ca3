#include "files/saved_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/file_bytes.h"
#include "files/png_file.h"

namespace {

constexpr const char* kTemporarySuffix = ".part";

// "a/b.png" numbered 2 is "a/b-2.png"; 0 is the name itself.
std::filesystem::path numbered(const std::filesystem::path& path, int number) {
    if (number == 0) {
        return path;
    }
    std::filesystem::path name = path;
    // Only the last extension counts as one: "a.tar.gz" numbered 1 is "a.tar-1.gz".
    name.replace_filename(path.stem().string() + "-" + std::to_string(number) +
                          path.extension().string());
    return name;
}

// Renames from to to unless to exists: 0, or the errno, EEXIST where it does.
// The kernel's no-replace rename leaves no moment in which another file of
// that name could be lost; a file system without it gets a check first.
int placeWithoutReplacing(const std::string& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL comes from a file system that lacks the flag, ENOSYS from a kernel that lacks the
    // call; only these lead to the fallback below.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    std::error_code failure;
    if (std::filesystem::exists(to, failure)) {
        return EEXIST;
    }
    std::filesystem::rename(from, to, failure);
    return failure ? failure.value() : 0;
}

bool saveBytes(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& where,
               FileFailure& failure) {
    std::error_code failed;
    const std::filesystem::path path = std::filesystem::absolute(name, failed);
    if (failed) {
        failure = {name, failed.value()};
        return false;
    }
    const std::string temporary = path.string() + kTemporarySuffix;
    if (!writeFileBytes(temporary, bytes, failure)) {
        std::filesystem::remove(temporary, failed);
        return false;
    }
    for (int number = 0; number <= kMostNumbered; ++number) {
        const std::filesystem::path candidate = numbered(path, number);
        const int placed = placeWithoutReplacing(temporary, candidate);
        if (placed == 0) {
            where = candidate.string();
            return true;
        }
        // Every numbered name taken ends on the last, which is there already.
        if (placed != EEXIST || number == kMostNumbered) {
            failure = {candidate.string(), placed};
            std::filesystem::remove(temporary, failed);
            return false;
        }
    }
    return false;  // not reached: the last number returns
}

}  // namespace

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     FileFailure& failure) {
    std::vector<std::uint8_t> bytes;
    if (!encodePalettePng(picture, bytes, failure)) {
        failure.path = name;
        return false;
    }
    return saveBytes(name, bytes, where, failure);
}

bool saveTextFile(const std::string& name, const std::string& text, std::string& where,
                  FileFailure& failure) {
    return saveBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()), where, failure);
}
