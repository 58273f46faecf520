// The system calls a durable save needs, and nothing else of the system:
// create a file that does not exist yet with the permissions of the file it
// will replace, write it, force it to disk, rename it over that file, and
// force the folder's new entry to disk; and tell a file that a live save is
// writing from one a save left behind. POSIX and Windows each have their
// branch in system_files.cpp. Every failure throws ProgramError with the
// program's number for it (SaveErrorNumber).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace zorv {

// The program's error number for a system error of a save: 76 for a missing
// folder, 70 for access refused, 61 for a full disk, 57 for a device error,
// 71 for a drive without its medium, 75 for a folder where a file should be,
// fallback for anything else.
int SaveErrorNumber(const std::error_code& error, int fallback);

// A file being written: from create to renameOver (or its end) the file is
// held as the save's own, and RemoveUnownedFile leaves it alone.
class NewFile {
public:
    // Creates path, which must not exist yet: no value when something bears
    // its name already (a file of that name is never taken over), or when
    // another save removed it before it was held (then another name is
    // tried). The file takes the permissions of permissionsOf when it is
    // given (and, where the system allows it, its owner); otherwise the
    // user's default for a new file.
    static std::optional<NewFile> create(const std::filesystem::path& path,
                                         const std::filesystem::path* permissionsOf);

    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile(); // closes the file, if close() has not

    void write(std::string_view bytes);
    // Returns once the system holds the bytes on the disk itself.
    void flushToDisk();
    void close();
    // Renames the file, from, over to, in one step (to is the old file or the
    // new one, never neither), and closes it. It is held as the save's own
    // until it bears its new name. When the rename fails the file keeps its
    // name and stays open.
    void renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    explicit NewFile(std::intptr_t handle) : handle_(handle) {}
    void release() noexcept; // closes quietly
    std::intptr_t handle_;
};

// The same as file.flushToDisk(), as a function.
void FlushFileToDisk(NewFile& file);

// True when the user may not replace the file at path: the system refuses
// them write access, or it is marked read-only (no write permission for
// anyone; the read-only attribute on Windows), which a save respects even
// where the system would let its user overwrite it.
bool IsReadOnlyFile(const std::filesystem::path& path);

// Removes the file at path unless a save is writing it (a NewFile of
// another process or of this one holds it); true when it was removed. The
// file removed is the one found unheld, never one that took its name since.
bool RemoveUnownedFile(const std::filesystem::path& path);

#ifndef _WIN32
// Whether the open file fd is still the one at path: nothing removed it,
// or put something else in its place, since it was opened.
bool StillNamed(int fd, const std::filesystem::path& path);
#endif

// Returns once the folder's entries (a rename in it) are on the disk. A
// system that cannot flush a folder this way is not a failure.
void FlushFolderToDisk(const std::filesystem::path& folder);

} // namespace zorv
