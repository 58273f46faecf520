// Every test program runs with a home, configuration, data, cache, runtime
// and temporary folder of its own, made fresh in the system's temporary
// folder and removed at the end: nothing a test or Qt writes (settings, the
// file dialog's history, scratch files) reaches the user's own folders or
// outlives the run. The folders go however the program ends: a small
// process of their own removes them once the program is gone, when an
// assertion or a sanitizer has aborted it or a signal or a time-out has
// killed it.
#pragma once

#include "common/scratch_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv::testing {

class IsolatedUserFolders {
  public:
    IsolatedUserFolders()
    {
        if (root_.path().empty())
            return; // the tests then run with the folders they were given
        startRemover();
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {
            {"HOME", "home"},
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_DATA_HOME", "data"},
            {"XDG_CACHE_HOME", "cache"},
            {"XDG_STATE_HOME", "state"},
            {"XDG_RUNTIME_DIR", "runtime"},
            {"TMPDIR", "tmp"},
        };
        for (const auto& f : folders) {
            const std::filesystem::path path = root_.path() / f.folder;
            ::mkdir(path.c_str(), 0700); // the runtime folder must be private
            ::setenv(f.variable, path.c_str(), 1);
        }
    }
    IsolatedUserFolders(const IsolatedUserFolders&) = delete;
    IsolatedUserFolders& operator=(const IsolatedUserFolders&) = delete;

  private:
    // The remover waits on a pipe whose writing end only this program holds
    // (closed in every program it starts); the end of the program, however
    // it comes, closes it.
    void startRemover()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return; // the folders then go with the object only
        const pid_t remover = ::fork();
        if (remover == 0)
            removeWhenGone(ends[0], ends[1]);
        ::close(ends[0]);
        if (remover < 0)
            ::close(ends[1]);
        // Otherwise ends[1] stays open for as long as the program lives.
    }

    [[noreturn]] void removeWhenGone(int readEnd, int writeEnd) const
    {
        ::close(writeEnd);
        // Nothing on the test's output (a test runner waits for it to
        // close), and deaf to the signals that end the test.
        const int nothing = ::open("/dev/null", O_RDWR);
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(nothing, fd);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
            std::signal(signal, SIG_IGN);
        char byte;
        for (;;) {
            const ssize_t got = ::read(readEnd, &byte, 1);
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_.path(), ignored);
        ::_exit(0);
    }

    ScratchFolder root_{"zorv-test"}; // removed with the object
};

} // namespace zorv::testing
