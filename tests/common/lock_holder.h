// Another process holding the program's lock on a file (an exclusive
// flock, as OwnLock takes it), as another instance of the program holds it
// while it writes, or while it stands stopped (Ctrl+Z, a debugger): a child
// of the test takes the lock, and holds it until it is released, killed, or
// the time it was given has passed.
#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorv::testing {

class LockHolder {
  public:
    // Holds the lock on file (made where missing) once the constructor
    // returns; at most for holdFor where it is given.
    explicit LockHolder(const std::filesystem::path& file,
                        std::chrono::milliseconds holdFor = std::chrono::milliseconds(-1))
    {
        int held[2];
        int release[2];
        if (::pipe2(held, O_CLOEXEC) != 0)
            return;
        if (::pipe2(release, O_CLOEXEC) != 0) {
            ::close(held[0]);
            ::close(held[1]);
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // Only what a child of a threaded process may call.
            ::close(held[0]);
            ::close(release[1]);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
            (void)!::write(held[1], &ok, 1);
            pollfd until{release[0], POLLIN, 0};
            ::poll(&until, 1, holdFor.count() < 0 ? -1 : static_cast<int>(holdFor.count()));
            ::_exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = '0';
        held_ = child_ > 0 && ::read(held[0], &ok, 1) == 1 && ok == '1';
        ::close(held[0]);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }
    // Whether the holder still runs (and so holds the lock, where it took it).
    bool running() const { return child_ > 0 && ::waitpid(child_, nullptr, WNOHANG) == 0; }

    // The lock is free once this returns.
    void release()
    {
        if (release_ >= 0) {
            ::close(release_);
            release_ = -1;
        }
        if (child_ > 0) {
            ::waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }
    // As a kill ends another instance: the kernel drops its lock.
    void kill()
    {
        if (child_ > 0)
            ::kill(child_, SIGKILL);
        release();
    }

  private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};

} // namespace zorv::testing
