/*
 * Writes a file by way of a temporary file beside the target and a rename over it. The constructor
 * checks the target's folder and what stands at the target, then creates a temporary file with a
 * random numeric name, trying up to five names. write appends bytes to it; commit flushes it,
 * renames it over the target, removes temporaries earlier saves left and flushes the folder. The
 * destructor deletes the temporary file unless commit got past the rename, and WriteFileAtomically
 * runs this sequence, turning a ProgramError into a returned FileWriteError.
 */
#include "core/atomic_file.h"

#include "core/program_error.h"

#include <random>
#include <system_error>

namespace zorv {
namespace {

constexpr const char* kTemporaryInfix = ".saving-";
constexpr const char* kTemporarySuffix = ".tmp";
// Bounds FollowLinks, so a loop of links ends in an error instead of running forever.
constexpr int kMostLinksFollowed = 40;

namespace fs = std::filesystem;

// "<name>.saving-<digits>.tmp": the temporary files of saves to name.
bool IsTemporaryFileOf(const fs::path& candidate, const fs::path& name)
{
    // Works on the platform's native string type, wide or narrow, so prefix and suffix are built
    // the same way.
    const fs::path::string_type& text = candidate.native();
    const fs::path::string_type prefix = name.native() + fs::path(kTemporaryInfix).native();
    const fs::path::string_type suffix = fs::path(kTemporarySuffix).native();
    // The candidate must be strictly longer than prefix and suffix together, so at least one
    // character lies between them; e.g. "a.txt.saving-.tmp" is refused.
    if (text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return false;
    // Every character between must be a digit; e.g. "a.txt.saving-12x.tmp" is refused,
    // "a.txt.saving-12.tmp" accepted.
    for (std::size_t i = prefix.size(); i < text.size() - suffix.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

fs::path TemporaryPathBeside(const fs::path& target)
{
    std::random_device random;
    auto name = target.filename();
    // The remainder is below 10^9, so at most nine digits, which with ".saving-" and ".tmp" gives
    // the 21 characters of kTemporaryNameExtra.
    name += kTemporaryInfix + std::to_string(random() % 1000000000u) + kTemporarySuffix;
    return target.parent_path() / name;
}

// Refuses a target the save must not replace; true when there is one.
bool CheckTarget(const fs::path& target)
{
    std::error_code ec;
    // status follows links; the error_code form reports a path that cannot be looked at as absent
    // instead of throwing.
    const fs::file_status status = fs::status(target, ec);
    if (!fs::exists(status))
        return false;
    // A folder, a device or a pipe is never replaced by a file.
    if (!fs::is_regular_file(status))
        throw ProgramError(ErrorNumber::PathFileAccessError);
    if (IsReadOnlyFile(target))
        throw ProgramError(ErrorNumber::PermissionDenied);
    // The result decides whether the constructor passes the existing target to NewFile::create.
    return true;
}

// Refuses a folder at the name of a file of the program's own, which the
// save cannot replace; whatever else stands there is looked at, never
// opened or followed.
void CheckOwnTarget(const fs::path& target)
{
    std::error_code ec;
    // symlink_status looks at a link itself, so only a real folder at the name is refused.
    if (fs::is_directory(fs::symlink_status(target, ec)))
        throw ProgramError(ErrorNumber::PathFileAccessError);
}

} // namespace

fs::path FollowLinks(fs::path path)
{
    for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return path;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec)
            throw ProgramError(SaveErrorNumber(ec, ErrorNumber::PathFileAccessError));
        // A relative link is resolved against the link's own folder; e.g. "dir/a" pointing to "b"
        // continues at "dir/b".
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw ProgramError(ErrorNumber::PathFileAccessError); // a loop of links
}

AtomicFile::AtomicFile(fs::path target, DiskFlushes flushes, FileOwner owner)
    : target_(owner == FileOwner::User ? FollowLinks(std::move(target)) : std::move(target)), flushes_(flushes)
{
    std::error_code ec;
    const auto folder = target_.parent_path();
    // An empty parent means the current folder, which is not checked.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        throw ProgramError(ErrorNumber::PathNotFound);
    bool replacing = false;
    if (owner == FileOwner::User)
        replacing = CheckTarget(target_);
    else
        CheckOwnTarget(target_);
    // A new random name is tried when creating fails; after five failures the save is refused as
    // PermissionDenied.
    for (int attempt = 0; attempt < 5 && !file_; ++attempt) {
        temporary_ = TemporaryPathBeside(target_);
        file_ = NewFile::create(temporary_, replacing ? &target_ : nullptr);
    }
    if (!file_)
        throw ProgramError(ErrorNumber::PermissionDenied);
}

AtomicFile::~AtomicFile()
{
    // The temporary file is closed before its removal is tried.
    file_.reset();
    if (!committed_ && !temporary_.empty()) {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing; a failed removal is left to a
        // later save's removeLeftovers.
        fs::remove(temporary_, ec);
    }
}

void AtomicFile::write(std::string_view bytes)
{
    file_->write(bytes);
}

void AtomicFile::commit()
{
    // Flushing before the rename means the target's name never points at data not yet on disk.
    flushes_.file(*file_);
    file_->renameOver(temporary_, target_);
    file_.reset();
    // Set right after the rename, so a failing folder flush still reports replaced() true and the
    // destructor no longer removes the temporary path.
    committed_ = true;
    removeLeftovers();
    flushes_.folder(target_.parent_path());
}

void AtomicFile::removeLeftovers() const
{
    const fs::path name = target_.filename();
    // An empty parent stands for the current folder, which the directory iterator needs spelled
    // out.
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    std::error_code ec;
    // Any error while listing the folder ends the scan without failing the save.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Another save to the same target may be writing its own.
        if (IsTemporaryFileOf(it->path().filename(), name))
            RemoveUnownedFile(it->path());
    }
}

std::optional<FileWriteError> WriteFileAtomically(const fs::path& path, std::string_view bytes, DiskFlushes flushes,
                                                  FileOwner owner)
{
    std::optional<AtomicFile> file;
    try {
        file.emplace(path, flushes, owner);
        file->write(bytes);
        file->commit();
        return std::nullopt;
    } catch (const ProgramError& e) {
        // When the constructor threw, file is empty and replaced is reported false.
        return FileWriteError{e.number(), e.description(), file && file->replaced()};
    }
}

} // namespace zorv
