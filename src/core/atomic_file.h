// Saving a file without ever leaving a half-written one in its place: the
// bytes go to a temporary file beside the target, which is forced to disk and
// renamed over the target only when it is complete; then the folder is forced
// to disk too, so a power cut leaves the old file or the new one, whole. Until
// the rename the temporary file belongs to an AtomicFile, whose destructor
// removes it, so a failure or an exception leaves the target as it was and no
// stray file behind.
//
// A save respects what the user set on the file: a target they cannot write
// (or marked read-only) is refused and left alone; the new file takes the old
// one's permissions; a symbolic link is followed and the file it points to is
// replaced in its own folder. A temporary file that an earlier save to the
// same target left behind (its process killed before the rename) is removed
// by the next save that succeeds; one that another save to the same target
// (another instance of the program) is still writing is its own, and stays.
#pragma once

#include "core/system_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// The most a save's temporary file adds to the target's name (".saving-",
// up to nine digits, ".tmp"): a target whose name leaves less room than this
// below the system's longest name cannot be saved.
inline constexpr std::size_t kTemporaryNameExtra = 21;

// How the bytes are forced to disk: the system's flushes, unless a test puts
// failing ones in their place.
struct DiskFlushes {
    void (*file)(NewFile&) = FlushFileToDisk;
    void (*folder)(const std::filesystem::path&) = FlushFolderToDisk;
};

// Whose file a save writes, which says what it does with what stands at
// the target's name.
enum class FileOwner {
    // The user's: the rules above (a link followed, a file marked read-only
    // or anything but a file refused).
    User,
    // The program's own, in a folder of its own (a kept copy): whatever
    // stands at the name (a link, a named pipe, a socket, a file) is
    // replaced by the new file, never opened or followed; only a folder is
    // refused. The new file takes the user's default permissions.
    Program,
};

class AtomicFile {
public:
    // Creates the temporary file. Throws ProgramError 76 when the target's
    // folder does not exist, 70 when the target or its folder cannot be
    // written, 75 when the target is a folder or not a file at all.
    explicit AtomicFile(std::filesystem::path target, DiskFlushes flushes = {}, FileOwner owner = FileOwner::User);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws ProgramError 61 (disk full) or 57 (device error).
    void write(std::string_view bytes);
    // Forces the temporary file to disk, closes it and renames it over the
    // target, then forces the folder to disk. Throws ProgramError when that
    // fails; up to the rename the target is then unchanged.
    void commit();

    // True once the target holds the new file (a failure after that is the
    // folder's flush).
    bool replaced() const { return committed_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    void removeLeftovers() const;

    std::filesystem::path target_; // a user's file: the file its symbolic link names, when it is one
    std::filesystem::path temporary_;
    DiskFlushes flushes_;
    std::optional<NewFile> file_;
    bool committed_ = false;
};

// The file a save of the user's file at path replaces: path, or the file
// its chain of symbolic links ends at (which need not exist yet). Throws
// ProgramError where a link cannot be read, or for a loop of links.
std::filesystem::path FollowLinks(std::filesystem::path path);

struct FileWriteError {
    int number = 0;
    std::string description;
    bool replaced = false; // the new file is in place, but the disk did not confirm it
};

// Writes bytes to path through an AtomicFile; no value when it was written.
std::optional<FileWriteError> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                                  DiskFlushes flushes = {}, FileOwner owner = FileOwner::User);

} // namespace zorv
