// A named pipe for the tests of readers that must refuse one: opening a
// pipe for reading waits until something opens it for writing, so a reader
// that does not refuse it would hang the test run. OpenedWithoutWaiting
// lets such a reader go again, after the last guard (a reader that refuses
// answers long before), and tells the test it waited.
#pragma once

#ifndef _WIN32

#include "common/last_guard.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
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

} // namespace zorv::testing

#endif
