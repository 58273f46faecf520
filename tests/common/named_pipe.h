// A named pipe for the tests of readers that must refuse one: opening a
// pipe for reading waits until something opens it for writing, so a reader
// that does not refuse it would hang the test run. OpenedWithoutWaiting
// lets such a reader go again, after the last guard (a reader that refuses
// answers long before), and tells the test it waited. PipeWatch does the
// same for a whole program's run: it lets every reader and writer go at once
// and tells whether any opened the pipe. A process started while a watch
// runs holds the pipe as the watch held it at its fork, until it execs:
// start the processes first, then watch.
#pragma once

#ifndef _WIN32

#include "common/last_guard.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv::testing {

inline bool MakeNamedPipe(const std::filesystem::path& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// What open() answered, or no value when it waited for a writer (it is
// then let go by one that leaves at once).
template <class Open>
std::optional<std::invoke_result_t<Open>> OpenedWithoutWaiting(const std::filesystem::path& pipe, Open open)
{
    auto opening = std::async(std::launch::async, open);
    if (opening.wait_for(std::chrono::milliseconds(kLastGuardMs)) == std::future_status::ready)
        return opening.get();
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    opening.wait();
    return std::nullopt;
}

// Lets a reader or a writer that opened the pipe go at once, and tells
// whether one did: a program that waited on it would otherwise hang the
// test. A writer is read until it closes the pipe, so that it never writes
// into a pipe no one reads.
class PipeWatch {
  public:
    explicit PipeWatch(std::filesystem::path pipe) : pipe_(std::move(pipe)), thread_([this] { watch(); }) {}
    ~PipeWatch()
    {
        done_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    bool opened() const { return opened_; }

  private:
    // Opens the pipe, while the name is still the pipe's (a program may put
    // a file in its place): -1 otherwise.
    int openPipe(int flags) const
    {
        const int fd = ::open(pipe_.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened {};
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISFIFO(opened.st_mode))) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void watch()
    {
        while (!done_) {
            // A reader waits for a writer: this one leaves at once.
            if (const int fd = openPipe(O_WRONLY); fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            // A writer waits for a reader: this one reads until it is gone.
            if (const int fd = openPipe(O_RDONLY); fd >= 0) {
                char bytes[512];
                for (;;) {
                    const ssize_t got = ::read(fd, bytes, sizeof bytes);
                    if (got == 0)
                        break; // no writer
                    opened_ = true;
                    if (got < 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::filesystem::path pipe_;
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

} // namespace zorv::testing

#endif
