#include "core/missing_copies.h"

#include "core/paths.h"

#include <atomic>
#include <chrono>

namespace zorv {
namespace {

// A name of its own beside target, for one copy of one process.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    static const auto started = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.parent_path()
        / ("." + target.filename().string() + ".partial-" + std::to_string(started) + "-"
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
    std::filesystem::create_hard_link(temporary, target, error);
    bool placed = !error;
    if (!placed && error != std::errc::file_exists && !NameTaken(target)) {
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

MissingCopies CopyMissingFiles(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder,
                               const std::vector<std::string>& names)
{
    MissingCopies result;
    std::error_code error;
    std::filesystem::create_directories(userFolder, error);
    if (error) {
        result.error = "Cannot create the folder " + userFolder.string() + ": " + error.message();
        return result;
    }
    for (const std::string& name : names) {
        const std::filesystem::path target = userFolder / name;
        if (NameTaken(target))
            continue;
        const std::filesystem::path source = programFolder / name;
        if (!NameTaken(source)) {
            result.unavailable.push_back(name);
            continue;
        }
        bool copied = false;
        std::string failure;
        if (!CopyWithoutReplacing(source, target, copied, failure) && result.error.empty())
            result.error = failure;
        if (copied)
            result.copied.push_back(name);
    }
    return result;
}

} // namespace zorv
