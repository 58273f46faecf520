// Exclusive use of a library file: an operating-system lock on the file
// itself, held while this object lives. The system drops it when the process
// ends, however it ends, so a crash leaves no stale lock and no lock file.
// The lock is advisory and independent of the database engine's own locks.
#pragma once

#include <filesystem>

namespace zorv::feedlib {

class ExclusiveFileLock {
public:
    ExclusiveFileLock() = default;
    ~ExclusiveFileLock() { release(); }
    ExclusiveFileLock(ExclusiveFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ExclusiveFileLock& operator=(ExclusiveFileLock&& other) noexcept;
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Locks an existing regular file without waiting. Throws LibraryError:
    // FileNotFound, InUse (held by another window or process), NotAFeedLibrary
    // (not a regular file) or EngineFailure.
    static ExclusiveFileLock Acquire(const std::filesystem::path& file);

    bool held() const { return fd_ >= 0; }
    void release();

private:
    explicit ExclusiveFileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace zorv::feedlib
