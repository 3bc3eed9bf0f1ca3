/*
 * Writes the picture to a temporary file beside its target, then renames it over the target.
 * Sharing a directory keeps the rename within one file system.
 */
#include "files/picture_file.h"

#include <filesystem>
#include <system_error>

#include "files/png_file.h"

namespace {

constexpr const char* kTemporarySuffix = ".part";

}  // namespace

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     std::string& error) {
    std::error_code failure;
    const std::filesystem::path path = std::filesystem::absolute(name, failure);
    if (failure) {
        error = name + ": " + failure.message();
        return false;
    }
    const std::string temporary = path.string() + kTemporarySuffix;
    if (!writePalettePng(temporary, picture, error)) {
        // The outcome of the removal is ignored, so error keeps the reason the write gave.
        std::filesystem::remove(temporary, failure);
        return false;
    }
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        // The message is taken first, because remove overwrites failure.
        error = path.string() + ": " + failure.message();
        std::filesystem::remove(temporary, failure);
        return false;
    }
    where = path.string();
    return true;
}
