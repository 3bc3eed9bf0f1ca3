/*
 * Puts a byte vector on disk through POSIX calls, carrying on after short or interrupted writes.
 */
#include "files/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    FileFailure& failure) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        failure = {path, errno};
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of 0 bytes sets no errno, hence EIO; the failure is recorded before close
            // can change errno.
            failure = {path, n < 0 ? errno : EIO};
            close(descriptor);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a delayed write error only at close.
    if (close(descriptor) != 0) {
        failure = {path, errno};
        return false;
    }
    return true;
}
