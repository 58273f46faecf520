/*
 * Takes exclusive use of a library file. Acquire opens the file read-only to get a descriptor,
 * checks that it is a regular file, then asks for an exclusive flock without waiting. The returned
 * object owns the descriptor, and closing it drops the lock. A move hands the descriptor over and
 * leaves -1 in the source, so only one object ever closes it.
 */
#include "platform/feedlib/file_lock.h"

#include "platform/feedlib/library_error.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv::feedlib {

ExclusiveFileLock& ExclusiveFileLock::operator=(ExclusiveFileLock&& other) noexcept
{
    // Skipped on self-assignment, because release would close the very descriptor being kept.
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

ExclusiveFileLock ExclusiveFileLock::Acquire(const std::filesystem::path& file)
{
    int fd = -1;
    // Retried while a signal interrupts the call, as flock is below.
    do
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR, a path part that is not a folder, counts as not found too.
        if (error == ENOENT || error == ENOTDIR)
            throw LibraryError(LibraryCondition::FileNotFound, SQLITE_CANTOPEN,
                               "The file " + file.string() + " was not found.");
        throw LibraryError(LibraryCondition::EngineFailure, SQLITE_CANTOPEN,
                           "The file " + file.string() + " cannot be opened: " + std::strerror(error));
    }
    // Wrapped at once so that each throw below closes the descriptor.
    ExclusiveFileLock lock(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw LibraryError(LibraryCondition::NotAFeedLibrary, SQLITE_NOTADB, file.string() + " is not a database file.");

    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        // With LOCK_NB, a lock held through another open description fails with EWOULDBLOCK
        // instead of blocking.
        if (error == EWOULDBLOCK)
            throw LibraryError(LibraryCondition::InUse, SQLITE_BUSY,
                               "The database " + file.string() + " is opened exclusively by another window or program.");
        throw LibraryError(LibraryCondition::EngineFailure, SQLITE_IOERR,
                           "The file " + file.string() + " cannot be locked: " + std::strerror(error));
    }
    return lock;
}

void ExclusiveFileLock::release()
{
    if (fd_ >= 0) {
        ::close(fd_); // closing drops the lock
        fd_ = -1;
    }
}

} // namespace zorv::feedlib
