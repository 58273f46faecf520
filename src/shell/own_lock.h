// A lock that every instance of the user's takes on one of the program's own
// files, so that one step (a check and a write, the settings beside the
// default simulation) is made by one instance at a time. It is an exclusive
// flock, which the kernel drops when the process ends however it ends (a
// crash, SIGKILL, a power cut): a lock is never left behind.
//
// The file is used only as a regular file: no link is followed, nothing else
// of its name is opened (a named pipe, a socket, a folder), and no open
// waits. It is made where it is missing and left in place afterwards, so its
// name never stands unlocked between a removal and another's lock.
//
// Taking the lock waits a bounded time for another instance to release it;
// a lock not taken says why (busy: another instance holds it; unavailable:
// no regular file of that name can be made or opened), and what it guards
// is then not done.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace zorv {

class OwnLock {
  public:
    enum class State {
        Held,
        Busy,        // another instance held it all the time allowed
        Unavailable, // no regular file of that name can be made or opened
    };

    // Takes the lock on file, waiting at most wait for another to release it.
    OwnLock(std::filesystem::path file, std::chrono::milliseconds wait);
    // The same, waiting until deadline at the latest (trying once where it
    // has passed).
    OwnLock(std::filesystem::path file, std::chrono::steady_clock::time_point deadline);
    ~OwnLock();
    OwnLock(const OwnLock&) = delete;
    OwnLock& operator=(const OwnLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // Why it is not held, in words for the user.
    std::string why() const;

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace zorv
