#include "i18n/system_reasons.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

struct Reason {
    int number;
    const char* words;
};

// The reasons that writing, renaming or removing a file in a folder meets in
// practice; the rest are the system's rarer ones.
constexpr Reason kReasons[] = {
    {ENOENT, toSay("no such file or folder")},
    {ENOTDIR, toSay("a part of the path is a file, not a folder")},
    {EISDIR, toSay("it is a folder, not a file")},
    {EACCES, toSay("it is not permitted")},
    {EPERM, toSay("it is not permitted")},
    {EROFS, toSay("the disk is read-only")},
    {ENOSPC, toSay("the disk is full")},
    {EDQUOT, toSay("the disk quota is used up")},
    {EEXIST, toSay("a file of that name is there already")},
    {ENAMETOOLONG, toSay("the name is too long")},
    {ELOOP, toSay("too many symbolic links in the path")},
    {EFBIG, toSay("the file is too large")},
    {ENOMEM, toSay("out of memory")},
    {EMFILE, toSay("too many files are open")},
    {ENFILE, toSay("too many files are open")},
    {EIO, toSay("the disk could not be read or written")},
    {EBUSY, toSay("it is in use")},
    {ETXTBSY, toSay("it is in use")},
    {ENOTSUP, toSay("this system cannot do it")},
};

}  // namespace

std::string systemReason(const Words& words, int number) {
    const Reason* reason = std::find_if(std::begin(kReasons), std::end(kReasons),
                                        [number](const Reason& r) { return r.number == number; });
    if (reason != std::end(kReasons)) {
        return say(words, reason->words);
    }
    return std::strerror(number);
}

std::string failureSaid(const Words& words, const std::string& path, int number) {
    // TRANSLATORS: a file's or an option's name, and what is wrong with it.
    return sayWith(words, "%s: %s", {path, systemReason(words, number)});
}
