// What tells a file written anew from the same file left alone: its inode
// (a write renames a new file over the old) and its time of modification,
// to the nanosecond.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

namespace zorv::testing {

struct FileStamp {
    ino_t inode = 0;
    std::int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};

// None (all zero) where nothing is at file.
inline FileStamp StampOf(const std::filesystem::path& file)
{
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0)
        return {};
    return {named.st_ino, static_cast<std::int64_t>(named.st_mtim.tv_sec) * 1000000000 + named.st_mtim.tv_nsec};
}

} // namespace zorv::testing
