// What a program that a test started does while nothing happens to it, read
// from /proc as counts that do not depend on how busy the machine is: how
// often its threads woke (a thread that sleeps again after waking is counted
// a voluntary context switch by the kernel, once a wake-up however long it
// waited for a processor), and whether any of its threads runs or is ready to
// run at a given moment (a thread that never sleeps, spinning on a closed
// connection say, is found so whenever it is looked at).
#pragma once

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace zorv::testing {

// The voluntary context switches of each thread of process `pid`, by its id.
inline std::map<std::string, long> ThreadWakeups(long long pid)
{
    std::map<std::string, long> wakeups;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        constexpr std::string_view kKey = "voluntary_ctxt_switches:";
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(kKey, 0) != 0)
                continue;
            const std::size_t digits = line.find_first_not_of(" \t", kKey.size());
            long count = 0;
            if (digits != std::string::npos)
                std::from_chars(line.data() + digits, line.data() + line.size(), count);
            wakeups[task.path().filename().string()] = count;
        }
    }
    return wakeups;
}

// The wake-ups of the process's threads since `before` (ThreadWakeups): a
// thread started since counts all of its own, one that has ended since
// counts none.
inline long WakeupsSince(long long pid, const std::map<std::string, long>& before)
{
    long woke = 0;
    for (const auto& [thread, count] : ThreadWakeups(pid)) {
        const auto earlier = before.find(thread);
        woke += count - (earlier == before.end() ? 0 : earlier->second);
    }
    return woke;
}

// Whether a thread of the process is running or waiting for a processor now
// (its state "R"), rather than asleep until something happens.
inline bool AnyThreadRuns(long long pid)
{
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The state follows the name, which is in parentheses and may hold any character.
        const std::size_t name = text.rfind(')');
        if (name != std::string::npos && name + 2 < text.size() && text[name + 2] == 'R')
            return true;
    }
    return false;
}

} // namespace zorv::testing
