#include "shell/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv {
namespace {

// Whether the open file is still the one at path: another start may have
// removed the file, left as it looked, between our open and our lock.
bool StillThere(int fd, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(std::filesystem::path file) : file_(std::move(file))
{
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    for (int attempt = 0; attempt < 5 && fd_ < 0; ++attempt) {
        const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillThere(fd, file_))
            fd_ = fd;
        else
            ::close(fd);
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
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void InstanceLock::RemoveIfLeft(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Held while it is removed, so that no start takes it meanwhile: one
    // that opened it before sees it gone (StillThere) and makes another.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillThere(fd, file))
        ::unlink(file.c_str());
    ::close(fd);
}

} // namespace zorv
