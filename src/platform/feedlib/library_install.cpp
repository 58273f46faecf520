#include "platform/feedlib/library_install.h"

#include "core/feed_library_entry.h"

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace zorv::feedlib {
namespace {

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    return target.parent_path()
        / ("." + target.filename().string() + ".partial-" + std::to_string(::getpid()) + "-"
           + std::to_string(counter++));
}

// Copies source to target unless target exists. Returns false with a
// description on failure; true when copied or when target already stood.
bool CopyWithoutReplacing(const std::filesystem::path& source, const std::filesystem::path& target, bool& copied,
                          std::string& failure)
{
    copied = false;
    const std::filesystem::path temporary = TemporaryBeside(target);
    std::error_code error;
    if (!std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, error)) {
        failure = "Cannot copy " + source.string() + ": " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    // A hard link puts the complete copy in place and fails if the name is
    // taken meanwhile (then the file that is there stays); where links are
    // not supported, rename after a last check.
    bool placed = ::link(temporary.c_str(), target.c_str()) == 0;
    if (!placed && errno != EEXIST && !Exists(target)) {
        std::filesystem::rename(temporary, target, error);
        placed = !error;
        if (!placed)
            failure = "Cannot put " + target.string() + " in place: " + error.message();
    }
    std::filesystem::remove(temporary, error);
    copied = placed;
    return failure.empty();
}

} // namespace

LibraryInstallResult InstallMissingBuiltInLibraries(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& userFolder)
{
    LibraryInstallResult result;
    std::error_code error;
    std::filesystem::create_directories(userFolder, error);
    if (error) {
        result.error = "Cannot create the folder " + userFolder.string() + ": " + error.message();
        return result;
    }

    std::vector<std::string> names;
    for (const FeedLibraryEntry& entry : BuiltInFeedLibraries("", ""))
        names.push_back(entry.FileName);
    const std::size_t libraryCount = names.size();
    names.push_back(kSourceTableLicence);

    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::filesystem::path target = userFolder / names[i];
        if (Exists(target))
            continue;
        const std::filesystem::path source = programFolder / names[i];
        if (!Exists(source)) {
            if (i < libraryCount)
                result.unavailable.push_back(names[i]);
            continue;
        }
        bool copied = false;
        std::string failure;
        if (!CopyWithoutReplacing(source, target, copied, failure) && result.error.empty())
            result.error = failure;
        if (copied)
            result.copied.push_back(names[i]);
    }
    return result;
}

} // namespace zorv::feedlib
