// Writing a whole file at once, for the encoders that build their files in
// memory. The file gets the usual permissions, less the umask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False with "path: reason" in error (a full disk: "No space left on device");
// a failed write may leave a partial file at path.
bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error);
