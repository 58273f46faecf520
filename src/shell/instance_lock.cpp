#include "shell/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv {
namespace {

// Opens an existing regular file for reading without following a link and
// without waiting (a named pipe); -1 for anything else, which is not even
// opened where it is seen for what it is first.
int OpenRegular(const std::filesystem::path& path)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the open file is still the one at path: another start may have
// removed the file, left as it looked, between our open and our lock.
bool StillThere(int fd, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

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
    // The key is the instance's own: the file is new, or the name is taken
    // by something that is not the instance's.
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    ::unlink(file_.c_str());
    ::close(fd);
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
    const int fd = OpenRegular(file);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void InstanceLock::RemoveIfLeft(const std::filesystem::path& file)
{
    const int fd = OpenRegular(file);
    if (fd < 0)
        return;
    // Locked while it is removed, so that an instance that still holds it
    // keeps it; removed only where the name is still the file looked at
    // (another start may have removed it meanwhile, and something else
    // taken its name).
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillThere(fd, file))
        ::unlink(file.c_str());
    ::close(fd);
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
