#include "shell/instance_lock.h"

#include "core/system_files.h"
#include "shell/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv {
namespace {

// How often the lock is made again when another start's clean-up removed
// its file before it was locked: that takes two starts meeting at the same
// instant, every time.
constexpr int kMostAttempts = 10;

std::string FirstLineOf(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

InstanceLock::InstanceLock(std::filesystem::path file) : file_(std::move(file))
{
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // The key is the instance's own: the file is new, or the name is
        // taken by something that is not the instance's.
        const int fd =
            ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0)
            return;
        // Until it is locked, another start's clean-up may take the file for
        // an ended instance's (it locks it for a moment, then removes it): a
        // lock is held only on the file that still bears the name, else the
        // name is made again.
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        const bool busy = locked != 0 && errno == EWOULDBLOCK;
        const bool named = StillNamed(fd, file_);
        if (locked == 0 && named) {
            fd_ = fd;
            return;
        }
        if (named)
            ::unlink(file_.c_str());
        ::close(fd);
        if (locked != 0 && !busy)
            return; // a file system without flock
    }
}

InstanceLock::~InstanceLock()
{
    if (fd_ < 0)
        return;
    ::unlink(file_.c_str());
    ::close(fd_);
}

bool InstanceLock::HeldByAnother(const std::filesystem::path& file)
{
    const int fd = OpenRegularFile(file, false);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void InstanceLock::RemoveIfLeft(const std::filesystem::path& file)
{
    // Locked while it is removed, so that an instance that still holds it
    // keeps it; removed only where the name is still the file looked at
    // (another start may have removed it meanwhile, and something else
    // taken its name), as a save's leftover is.
    RemoveUnownedFile(file);
}

std::string InstanceLock::ProcessStart(long pid)
{
    if (pid <= 0)
        return {};
    const std::string stat = FirstLineOf(("/proc/" + std::to_string(pid) + "/stat").c_str());
    // The name, in parentheses, may hold blanks: the fields after it count.
    const std::size_t after = stat.rfind(')');
    if (after == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(after + 1));
    std::string field;
    // The start time is the 22nd field, the 20th after the name.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    if (field.empty())
        return {};
    return FirstLineOf("/proc/sys/kernel/random/boot_id") + " " + field;
}

bool InstanceLock::Runs(long pid, const std::string& start)
{
    return !start.empty() && ProcessStart(pid) == start;
}

} // namespace zorv
