// Exclusive use of a library file: an operating-system lock on the file
// itself, held while this object lives. The system drops it when the process
// ends, however it ends, so a crash leaves no stale lock and no lock file.
// The lock (flock) is advisory and independent of the database engine's own
// record locks (fcntl). Closing this descriptor would drop the engine's fcntl
// locks on the file too, so a lock is released only after the database is
// closed, and a refused lock is given up while no statement of another
// connection to the file is running (the program has one thread).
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
