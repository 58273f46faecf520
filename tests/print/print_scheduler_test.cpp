// The print tests' own scheduler (print_scheduler.sh) serves the user who
// started it and no one else: its socket lies in a folder only that user may
// enter, and a request from another user is refused even when the socket is
// within their reach.
#include "print/print_queue.h"

#include <QPrinterInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorv::testing {
namespace {

// Runs lpadmin as the user `uid` (the test runs as root, as the scheduler
// needs); its exit status, or -1 when it did not run.
int LpadminAs(uid_t uid, gid_t gid, const std::vector<std::string>& arguments)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
        std::vector<char*> argv{const_cast<char*>("lpadmin")};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execvp("lpadmin", argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Opens the socket's folder to everyone while it lives.
class OpenedFolder {
public:
    explicit OpenedFolder(std::string folder) : folder_(std::move(folder)) { ::chmod(folder_.c_str(), 0755); }
    ~OpenedFolder() { ::chmod(folder_.c_str(), 0700); }
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

private:
    std::string folder_;
};

TEST(PrintScheduler, ServesTheUserWhoStartedItAlone)
{
    if (const QString reason = PrintQueues::skipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const QString problem = PrintQueues::problem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const std::string socket = std::getenv("CUPS_SERVER");
    const std::string folder = socket.substr(0, socket.rfind('/'));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;

    const passwd* other = ::getpwnam("nobody");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->pw_uid, ::getuid());
    const std::vector<std::vector<std::string>> changes = {
        {"-p", "by-another-user", "-v", "ipp://127.0.0.1:9/none"}, {"-x", kSecondQueue.toStdString()}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.front());
        EXPECT_NE(LpadminAs(other->pw_uid, other->pw_gid, change), 0) << "through the folder as made";
        const OpenedFolder opened(folder);
        EXPECT_NE(LpadminAs(other->pw_uid, other->pw_gid, change), 0) << "with the socket in reach";
    }
    // Its own user is served as before, with the queues as they were.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    EXPECT_TRUE(printers.contains(kDefaultQueue));
    EXPECT_TRUE(printers.contains(kSecondQueue));
    EXPECT_FALSE(printers.contains(QStringLiteral("by-another-user")));
}

} // namespace
} // namespace zorv::testing
