// Whether an instance of the program still runs, told by a lock the kernel
// drops when the process ends however it ends (a crash, SIGKILL, a power
// cut): each instance holds an exclusive flock on a file of its own, named
// for its key, from its start to its end. A process id says nothing once
// the process is gone: another process may have it by then.
#pragma once

#include <filesystem>

namespace zorv {

class InstanceLock {
  public:
    // Makes the file (and its folder) and holds its lock; held() says
    // whether it could.
    explicit InstanceLock(std::filesystem::path file);
    // Releases the lock and removes the file.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const { return fd_ >= 0; }

    // Whether some process holds the lock of the file: false when there is
    // no such file.
    static bool HeldByAnother(const std::filesystem::path& file);
    // Removes the file when no process holds its lock (an instance that
    // ended without removing its own).
    static void RemoveIfLeft(const std::filesystem::path& file);

  private:
    std::filesystem::path file_;
    int fd_ = -1;
};

} // namespace zorv
