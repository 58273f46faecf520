/*
 * Lists the regular ".zsim" files of the program's samples folder, sorts their names, and hands
 * them to CopyMissingFiles for the user's folder.
 */
#include "core/sample_simulations.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zorv {

MissingCopies CopySampleSimulations(const std::filesystem::path& programSamples,
                                    const std::filesystem::path& simulationsFolder)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code forms, a missing or unreadable samples folder ends the loop with no
    // names instead of throwing. The extension match is exact, so ".ZSIM" is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(programSamples, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".zsim")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return CopyMissingFiles(programSamples, simulationsFolder, names);
}

} // namespace zorv
