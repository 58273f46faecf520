#include "shell/own_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zorv {
namespace {

// How often a busy lock is tried again.
constexpr std::chrono::milliseconds kTryAgain{10};

} // namespace

bool StillNamed(int fd, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int OpenRegularFile(const std::filesystem::path& path, bool create)
{
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // Twice at most: the file made by another start between the look and
    // the make is then opened as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT || !create)
                return -1;
            const int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
            if (fd >= 0)
                return fd;
            if (errno != EEXIST)
                return -1;
            continue;
        }
        if (!S_ISREG(named.st_mode))
            return -1;
        const int fd = ::open(path.c_str(), kFlags);
        if (fd < 0)
            return -1;
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
            return fd;
        ::close(fd);
        return -1;
    }
    return -1;
}

OwnLock::OwnLock(std::filesystem::path file, std::chrono::milliseconds wait) : file_(std::move(file))
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = OpenRegularFile(file_, true);
        if (fd < 0) {
            state_ = State::Unavailable;
            return;
        }
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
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
