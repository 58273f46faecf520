#include "core/atomic_file.h"

#include "core/program_error.h"

#include <cerrno>
#include <random>
#include <system_error>

namespace zorv {
namespace {

int ErrorNumberOfErrno(int code, int fallback)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR: return ErrorNumber::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorNumber::PermissionDenied;
    case ENOSPC: return ErrorNumber::DiskFull;
    case EIO: return ErrorNumber::DeviceIOError;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return ErrorNumber::DiskNotReady;
#endif
    case EISDIR: return ErrorNumber::PathFileAccessError;
    default: return fallback;
    }
}

std::filesystem::path TemporaryPathBeside(const std::filesystem::path& target)
{
    std::random_device random;
    const auto tag = std::to_string(random() % 1000000000u);
    auto name = target.filename();
    name += ".saving-" + tag + ".tmp";
    return target.parent_path() / name;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target))
{
    std::error_code ec;
    const auto folder = target_.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        throw ProgramError(ErrorNumber::PathNotFound);
    if (std::filesystem::is_directory(target_, ec))
        throw ProgramError(ErrorNumber::PathFileAccessError);
    for (int attempt = 0; attempt < 5 && !file_; ++attempt) {
        temporary_ = TemporaryPathBeside(target_);
        errno = 0;
        // "x": never take over a file that happens to bear the name.
        file_ = std::fopen(temporary_.string().c_str(), "wbx");
        if (!file_ && errno != EEXIST)
            throw ProgramError(ErrorNumberOfErrno(errno, ErrorNumber::PermissionDenied));
    }
    if (!file_)
        throw ProgramError(ErrorNumber::PermissionDenied);
}

AtomicFile::~AtomicFile()
{
    close();
    if (!committed_) {
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
    }
}

void AtomicFile::write(std::string_view bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw ProgramError(ErrorNumberOfErrno(errno, ErrorNumber::DeviceIOError));
}

void AtomicFile::commit()
{
    errno = 0;
    const bool flushed = std::fflush(file_) == 0;
    const int flushError = errno;
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0 || !flushed)
        throw ProgramError(ErrorNumberOfErrno(flushError ? flushError : errno, ErrorNumber::DeviceIOError));
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec)
        throw ProgramError(ErrorNumberOfErrno(ec.value(), ErrorNumber::PermissionDenied));
    committed_ = true;
}

void AtomicFile::close()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

std::optional<FileWriteError> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    try {
        AtomicFile file(path);
        file.write(bytes);
        file.commit();
        return std::nullopt;
    } catch (const ProgramError& e) {
        return FileWriteError{e.number(), e.description()};
    }
}

} // namespace zorv
