#include "files/saved_file.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/file_bytes.h"
#include "files/png_file.h"

namespace {

constexpr const char* kTemporarySuffix = ".part";

bool saveBytes(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& where,
               std::string& error) {
    std::error_code failure;
    const std::filesystem::path path = std::filesystem::absolute(name, failure);
    if (failure) {
        error = name + ": " + failure.message();
        return false;
    }
    const std::string temporary = path.string() + kTemporarySuffix;
    if (!writeFileBytes(temporary, bytes, error)) {
        std::filesystem::remove(temporary, failure);
        return false;
    }
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        error = path.string() + ": " + failure.message();
        std::filesystem::remove(temporary, failure);
        return false;
    }
    where = path.string();
    return true;
}

}  // namespace

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!encodePalettePng(picture, bytes, error)) {
        error = name + ": " + error;
        return false;
    }
    return saveBytes(name, bytes, where, error);
}

bool saveTextFile(const std::string& name, const std::string& text, std::string& where,
                  std::string& error) {
    return saveBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()), where, error);
}
