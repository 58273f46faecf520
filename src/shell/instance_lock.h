// Whether an instance of the program still runs, told by a lock the kernel
// drops when the process ends however it ends (a crash, SIGKILL, a power
// cut): each instance holds an exclusive flock on a file of its own, named
// for its key, from its start to its end. A process id says nothing once
// the process is gone: another process may have it by then. Where the lock
// cannot be held (a file system without flock, no folder to make it in),
// the process id and the start of that process (ProcessStart) tell it
// instead: a process of that id started at another moment is another one.
//
// Only regular files are opened, never a link followed, and no open waits
// (a named pipe in the folder answers at once, as no lock).
#pragma once

#include <filesystem>
#include <string>

namespace zorv {

class InstanceLock {
  public:
    // Makes the file and holds its lock; held() says whether it could. A
    // file made whose lock could not be held is removed at once. Another
    // start's clean-up (RemoveIfLeft) may remove the file made before it is
    // locked: the lock is held only on the file that bears the name, which
    // is made again a few times at most, so that a running instance is
    // never without a lock others can find while held() says it holds one.
    explicit InstanceLock(std::filesystem::path file);
    // Releases the lock and removes the file.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const { return fd_ >= 0; }

    // Whether some process holds the lock of the file: false when there is
    // no such regular file.
    static bool HeldByAnother(const std::filesystem::path& file);
    // Removes the regular file when no process holds its lock (an instance
    // that ended without removing its own).
    static void RemoveIfLeft(const std::filesystem::path& file);

    // When the process of that id started, as the system tells it (the
    // boot and the clock ticks since), so that it can be told from a later
    // process given the same id; empty when no such process runs.
    static std::string ProcessStart(long pid);
    // Whether the process of that id runs, started as start says.
    static bool Runs(long pid, const std::string& start);

  private:
    std::filesystem::path file_;
    int fd_ = -1;
};

} // namespace zorv
