// Files the program ships and the user keeps a copy of (the built-in feed
// libraries, the sample simulations): each one the user's folder lacks is
// copied there from the program's folder. A file already there is never
// replaced, so what the user changed stays as it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {

struct MissingCopies {
    std::vector<std::string> copied;      // file names copied into the user's folder
    std::vector<std::string> unavailable; // missing in the user's folder and in the program's
    std::string error;                    // the first failure, empty when there was none
    bool ok() const { return error.empty() && unavailable.empty(); }
};

// Copies each named file that userFolder lacks from programFolder, creating
// userFolder first. A copy is written under a temporary name and put in place
// only when complete, and only if no file of that name appeared meanwhile.
MissingCopies CopyMissingFiles(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder,
                               const std::vector<std::string>& names);

} // namespace zorv
