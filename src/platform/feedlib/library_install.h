// The built-in feed libraries ship beside the program and live in the user's
// feed-library folder. At start-up the folder is created and every built-in
// library it lacks is copied there; a file already there is never replaced,
// so the user-created library keeps the user's feeds.
#pragma once

#include "core/missing_copies.h"

#include <filesystem>

namespace zorv::feedlib {

// The folder, beside the program's executable, that the build fills with the
// built-in library files and the source table's licence notice.
inline constexpr const char* kProgramFeedLibraryFolder = "Feed Libraries";
inline constexpr const char* kSourceTableLicence = "nasem2021_feed_library.LICENSE";

using LibraryInstallResult = MissingCopies;

// Copies each missing built-in library (and the licence notice that goes with
// them) from programFolder to userFolder, creating userFolder first. A copy is
// written under a temporary name and put in place only when complete, and
// only if no file of that name appeared meanwhile.
LibraryInstallResult InstallMissingBuiltInLibraries(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& userFolder);

} // namespace zorv::feedlib
