// Saving a file without ever leaving a half-written one in its place: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when it is complete. Until then the temporary file belongs to
// an AtomicFile, whose destructor removes it, so a failure or an exception
// leaves the target as it was and no stray file behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

class AtomicFile {
public:
    // Creates the temporary file. Throws ProgramError 76 when the target's
    // folder does not exist, 70 when it cannot be written.
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws ProgramError 61 (disk full) or 57 (device error).
    void write(std::string_view bytes);
    // Closes the temporary file and renames it over the target. Throws
    // ProgramError when that fails; the target is then unchanged.
    void commit();

    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    void close();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

struct FileWriteError {
    int number = 0;
    std::string description;
};

// Writes bytes to path through an AtomicFile; no value when it was written.
std::optional<FileWriteError> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace zorv
