/*
 * Takes an exclusive, non-blocking flock on a regular file and tries again until a deadline. The
 * constructor either leaves state_ Held with the open descriptor kept in fd_, or leaves it Busy or
 * Unavailable with nothing open. The destructor closes fd_ to release the lock.
 */
#include "shell/own_lock.h"

#include "core/system_files.h"
#include "shell/regular_file.h"

#include <cerrno>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zorv {
namespace {

// How often a busy lock is tried again.
constexpr std::chrono::milliseconds kTryAgain{10};

} // namespace

OwnLock::OwnLock(std::filesystem::path file, std::chrono::milliseconds wait)
    : OwnLock(std::move(file), std::chrono::steady_clock::now() + wait)
{
}

OwnLock::OwnLock(std::filesystem::path file, std::chrono::steady_clock::time_point deadline) : file_(std::move(file))
{
    for (;;) {
        const int fd = OpenRegularFile(file_, true);
        if (fd < 0) {
            state_ = State::Unavailable;
            return;
        }
        int locked;
        do {
            // A signal that interrupts flock only makes it try again at once.
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        // The lock counts only when StillNamed accepts the descriptor for file_. Otherwise the
        // descriptor is closed and, before the deadline, the file is opened again at once; past
        // the deadline the state is Unavailable.
        if (locked == 0 && StillNamed(fd, file_)) {
            fd_ = fd;
            state_ = State::Held;
            return;
        }
        const bool busy = locked != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (locked != 0 && !busy) {
            state_ = State::Unavailable; // a file system without flock
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = busy ? State::Busy : State::Unavailable;
            return;
        }
        // Only a busy lock waits kTryAgain (10 ms) before the next try.
        if (busy)
            std::this_thread::sleep_for(kTryAgain);
    }
}

OwnLock::~OwnLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string OwnLock::why() const
{
    switch (state_) {
    case State::Held:
        return {};
    case State::Busy:
        return "another ZORV is writing it";
    case State::Unavailable:
        break;
    }
    return "its lock \"" + file_.string() + "\" cannot be made or is not a file";
}

} // namespace zorv
