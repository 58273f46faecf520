#include "core/system_files.h"

#include "core/program_error.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <utility>

namespace zorv {

int SaveErrorNumber(const std::error_code& error, int fallback)
{
#ifdef ENOMEDIUM
    if (error.category() == std::system_category() && error.value() == ENOMEDIUM)
        return ErrorNumber::DiskNotReady;
#endif
#ifdef _WIN32
    if (error.category() == std::system_category() && error.value() == ERROR_NOT_READY)
        return ErrorNumber::DiskNotReady;
#endif
    const std::error_condition e = error.default_error_condition();
    if (e == std::errc::no_such_file_or_directory || e == std::errc::not_a_directory)
        return ErrorNumber::PathNotFound;
    if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted ||
        e == std::errc::read_only_file_system)
        return ErrorNumber::PermissionDenied;
    // A file past the system's limit on its size, or past the user's
    // quota, is told as a full disk, the room being gone for it.
    if (e == std::errc::no_space_on_device || e == std::errc::file_too_large)
        return ErrorNumber::DiskFull;
#ifdef EDQUOT
    if (error.category() == std::system_category() && error.value() == EDQUOT)
        return ErrorNumber::DiskFull;
#endif
    if (e == std::errc::io_error)
        return ErrorNumber::DeviceIOError;
    if (e == std::errc::is_a_directory)
        return ErrorNumber::PathFileAccessError;
    return fallback;
}

namespace {

[[noreturn]] void ThrowSystemError(int code, int fallback)
{
    throw ProgramError(SaveErrorNumber(std::error_code(code, std::system_category()), fallback));
}

} // namespace

NewFile::NewFile(NewFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

NewFile& NewFile::operator=(NewFile&& other) noexcept
{
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

NewFile::~NewFile()
{
    release();
}

void FlushFileToDisk(NewFile& file)
{
    file.flushToDisk();
}

#ifdef _WIN32

namespace {

HANDLE Handle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

} // namespace

std::optional<NewFile> NewFile::create(const std::filesystem::path& path, const std::filesystem::path*)
{
    // A new file takes the folder's inherited permissions; ReplaceFileW gives
    // the old file's back to the new one when it replaces it.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return std::nullopt;
        ThrowSystemError(static_cast<int>(error), ErrorNumber::PermissionDenied);
    }
    return NewFile(reinterpret_cast<std::intptr_t>(h));
}

void NewFile::release() noexcept
{
    if (handle_ != -1)
        CloseHandle(Handle(std::exchange(handle_, -1)));
}

void NewFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(Handle(handle_), bytes.data(), chunk, &written, nullptr))
            ThrowSystemError(static_cast<int>(GetLastError()), ErrorNumber::DeviceIOError);
        bytes.remove_prefix(written);
    }
}

void NewFile::flushToDisk()
{
    if (!FlushFileBuffers(Handle(handle_)))
        ThrowSystemError(static_cast<int>(GetLastError()), ErrorNumber::DeviceIOError);
}

void NewFile::close()
{
    const HANDLE h = Handle(std::exchange(handle_, -1));
    if (!CloseHandle(h))
        ThrowSystemError(static_cast<int>(GetLastError()), ErrorNumber::DeviceIOError);
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void NewFile::renameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // ReplaceFileW opens the file itself: it is closed first. ReplaceFileW
    // keeps the old file's permissions and attributes; a target that does not
    // exist yet is a plain move. Both write through to disk.
    close();
    if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return;
    } else if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return;
    }
    ThrowSystemError(static_cast<int>(GetLastError()), ErrorNumber::PermissionDenied);
}

bool RemoveUnownedFile(const std::filesystem::path& path)
{
    // A save holds its file open without sharing it, so no removal succeeds
    // while it writes; between its close and its rename the file is not
    // held, so only a file left untouched for a minute is taken as left
    // behind.
    constexpr ULONGLONG kMinute = 60ull * 10000000ull; // in 100 ns
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER written;
    written.LowPart = data.ftLastWriteTime.dwLowDateTime;
    written.HighPart = data.ftLastWriteTime.dwHighDateTime;
    ULARGE_INTEGER current;
    current.LowPart = now.dwLowDateTime;
    current.HighPart = now.dwHighDateTime;
    if (current.QuadPart < written.QuadPart + kMinute)
        return false;
    return DeleteFileW(path.c_str()) != 0;
}

void FlushFolderToDisk(const std::filesystem::path&)
{
    // The rename above was written through: Windows has no folder to flush.
}

#else

namespace {

// Takes the lock of a save's own file (an advisory lock of the whole file,
// held by the open file and gone with it): exclusive, waiting for it when
// wait, otherwise false at once when another holds it. A file system without
// such locks lets every save go on as if it held the lock, and no file is
// ever removed as left behind there.
bool Lock(int fd, bool wait)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

bool StillNamed(int fd, const std::filesystem::path& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::optional<NewFile> NewFile::create(const std::filesystem::path& path, const std::filesystem::path* permissionsOf)
{
    struct stat old {};
    const bool copyPermissions = permissionsOf && ::stat(permissionsOf->c_str(), &old) == 0;
    // Private until the old file's permissions are set: the new contents
    // are never readable by more users than the old ones were.
    const mode_t mode = copyPermissions ? S_IRUSR | S_IWUSR : 0666;
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST)
            return std::nullopt;
        ThrowSystemError(errno, ErrorNumber::PermissionDenied);
    }
    NewFile file(fd);
    // Held as this save's own from here. A removal of leftovers that opened
    // the file in the instant before may hold it first, and remove it: once
    // held, the name must still be this file's, or another name is tried.
    (void)Lock(fd, true);
    if (!StillNamed(fd, path))
        return std::nullopt;
    if (copyPermissions) {
        // The owner first (which may clear set-id bits), then the bits. Where
        // the system does not allow either, the file stays the user's own and
        // private to them.
        struct stat now {};
        if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
            [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        }
        [[maybe_unused]] const int permitted = ::fchmod(fd, old.st_mode & 07777);
    }
    return file;
}

void NewFile::release() noexcept
{
    if (handle_ != -1)
        ::close(static_cast<int>(std::exchange(handle_, -1)));
}

void NewFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowSystemError(errno, ErrorNumber::DeviceIOError);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void NewFile::flushToDisk()
{
    int result;
    do {
        result = ::fsync(static_cast<int>(handle_));
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        ThrowSystemError(errno, ErrorNumber::DeviceIOError);
}

void NewFile::close()
{
    const int fd = static_cast<int>(std::exchange(handle_, -1));
    // After a failed close the descriptor is gone all the same: never retried.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowSystemError(errno, ErrorNumber::DeviceIOError);
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void NewFile::renameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Renamed while open, so held until it is no leftover's name any more.
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowSystemError(errno, ErrorNumber::PermissionDenied);
    // The bytes were forced to disk before the rename: the close loses
    // nothing.
    release();
}

bool RemoveUnownedFile(const std::filesystem::path& path)
{
    // Only a regular file is opened: never a pipe (not even without
    // waiting), nor the file a link points to.
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Lock(fd, false) && StillNamed(fd, path))
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

void FlushFolderToDisk(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the user may write but not read cannot be opened to flush.
    if (fd < 0)
        return;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder: they say so with EINVAL.
    if (result != 0 && error != EINVAL && error != ENOTSUP && error != EROFS)
        ThrowSystemError(error, ErrorNumber::DeviceIOError);
}

#endif

} // namespace zorv
