/*
 * Opens and reads files only when both the name and the opened descriptor are seen to be regular
 * files. OpenRegularFile looks at the name with lstat, makes it exclusively when it is absent, and
 * checks again with fstat after the open. ReadRegularFile does the same with stat or lstat, as the
 * link rule asks, then reads in chunks up to the data-file limit. Failures come back as -1, or as
 * a RegularFileBytes carrying the system's message or a fixed sentence.
 */
#include "shell/regular_file.h"

#include "core/data_file_limits.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zorv {
namespace {

constexpr const char* kNotAFileText = "it is not a file";

std::string SystemText(int error)
{
    return std::generic_category().message(error);
}

} // namespace

int OpenRegularFile(const std::filesystem::path& path, bool create)
{
    // O_NONBLOCK keeps an open of a named pipe from blocking, and O_NOFOLLOW makes the open fail
    // on a link at the name.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // Twice at most: the file made by another start between the look and
    // the make is then opened as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT || !create)
                return -1;
            // O_EXCL makes the make fail with EEXIST when another process made the name first, and
            // the loop then goes round to open what is there.
            const int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
            if (fd >= 0)
                return fd;
            if (errno != EEXIST)
                return -1;
            continue;
        }
        if (!S_ISREG(named.st_mode))
            return -1;
        const int fd = ::open(path.c_str(), kFlags);
        if (fd < 0)
            return -1;
        // The fstat check catches a name replaced by something else between the lstat and the
        // open.
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
            return fd;
        ::close(fd);
        return -1;
    }
    return -1;
}

RegularFileBytes ReadRegularFile(const std::filesystem::path& path, LinkAtName link)
{
    const bool follow = link == LinkAtName::Followed;
    struct stat named {};
    if ((follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0) {
        if (errno == ENOENT)
            return {std::nullopt, true, {}};
        return {std::nullopt, false, SystemText(errno)};
    }
    if (!S_ISREG(named.st_mode))
        return {std::nullopt, false, kNotAFileText};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ENOENT)
            return {std::nullopt, true, {}};
        // With O_NOFOLLOW, a link at the name fails with ELOOP, which is told as not a file.
        return {std::nullopt, false, errno == ELOOP ? kNotAFileText : SystemText(errno)};
    }
    RegularFileBytes read;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        read.why = kNotAFileText;
    } else {
        std::string bytes;
        char chunk[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                read.why = SystemText(errno);
                break;
            }
            if (got == 0) {
                read.bytes = std::move(bytes);
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(got));
            if (bytes.size() > kMaxDataFileBytes) {
                read.why = "it is too large";
                break;
            }
        }
    }
    ::close(fd);
    return read;
}

} // namespace zorv
