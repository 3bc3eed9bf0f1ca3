// Writing a whole file at once, for the encoders that build their files in
// memory. The file gets the usual permissions, less the umask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_failure.h"

// False with path and the errno in failure (a full disk: ENOSPC); a failed
// write may leave a partial file at path.
bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    FileFailure& failure);
