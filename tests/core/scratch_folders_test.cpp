// The folders every test program runs in go when the program ends, even
// when it never reaches its end: an assertion or a sanitizer that aborts it,
// a time-out that kills it.
#include "common/isolated_user_folders.h"
#include "common/last_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zorv::testing {
namespace {

namespace fs = std::filesystem;

bool EmptyWithin(const fs::path& folder, std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!fs::is_empty(folder)) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(ScratchFolders, GoWhenTheProgramIsAbortedOrKilled)
{
    const struct {
        const char* name;
        int signal;
    } endings[] = {{"aborted", SIGABRT}, {"killed", SIGKILL}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        const fs::path parent = fs::temp_directory_path() / ("zorv-scratch-" + std::string(ending.name));
        fs::create_directories(parent);
        const pid_t program = ::fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            ::setenv("TMPDIR", parent.c_str(), 1);
            const IsolatedUserFolders folders;
            if (fs::is_empty(parent))
                ::_exit(3); // no folder made: nothing to test
            ::raise(ending.signal);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(program, &status, 0), program);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), ending.signal);
        EXPECT_TRUE(EmptyWithin(parent, std::chrono::milliseconds(kLastGuardMs)));
        fs::remove_all(parent);
    }
}

} // namespace
} // namespace zorv::testing
