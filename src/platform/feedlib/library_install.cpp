#include "platform/feedlib/library_install.h"

#include "core/feed_library_entry.h"

#include <string>
#include <vector>

namespace zorv::feedlib {

LibraryInstallResult InstallMissingBuiltInLibraries(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& userFolder)
{
    std::vector<std::string> names;
    for (const FeedLibraryEntry& entry : BuiltInFeedLibraries("", ""))
        names.push_back(entry.FileName);
    names.push_back(kSourceTableLicence);
    LibraryInstallResult result = CopyMissingFiles(programFolder, userFolder, names);
    // Only a missing library is worth a word; the notice goes where it can.
    std::erase(result.unavailable, std::string(kSourceTableLicence));
    return result;
}

} // namespace zorv::feedlib
