// Writes that fail part-way, for the tests of what a failed write leaves:
// - FileSizeLimit: while it lives, no file of the process grows past a
//   number of bytes (the system's limit on a file's size); a write beyond it
//   fails, as on a full disk. Any user may set it.
// - SmallDisk: a folder on a disk of its own with room for a number of
//   bytes (a tmpfs mounted on it), where the test may mount one (as root).
#pragma once

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>

namespace zorv::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // A write past the limit fails (EFBIG) instead of ending the process.
        ignored_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*ignored_)(int) = SIG_DFL;
};

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder)
    {
        std::filesystem::create_directories(folder_);
        const std::string size = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False when the test may not mount it: the folder is then an ordinary one.
    bool mounted() const { return mounted_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace zorv::testing
