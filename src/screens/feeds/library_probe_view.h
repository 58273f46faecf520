// Before the feed-library browser opens, Add Feed(s) (of the Feeds and the
// Mix Feeds screens) makes sure the main feed library can be read: it opens
// library 1 read-only with its password, opens its table and closes it
// again. A library that cannot be read is explained to the user and the
// browser is not shown; the program goes on.
#pragma once

#include "core/dialogs.h"
#include "core/feed_library_entry.h"
#include "core/simulation.h"

#include <functional>
#include <string>

namespace zorv {

// One attempt: open the library (with the program's own password when its
// entry holds none and it wants one), open its table, close it. Throws
// feedlib::LibraryError.
using LibraryProbeStep = std::function<void(const FeedLibraryEntry&)>;
void OpenAndCloseLibrary(const FeedLibraryEntry& entry, const std::string& programPassword);

// A disk or network failure is tried this often before the user is told.
inline constexpr int kLibraryProbeAttempts = 3;

// True when the main feed library could be read; otherwise the user has been
// told why. The attempt is OpenAndCloseLibrary unless one is given.
bool ProbeMainFeedLibrary(const Simulation& sim, Dialogs& dialogs);
bool ProbeMainFeedLibrary(const Simulation& sim, Dialogs& dialogs, const LibraryProbeStep& attempt);

// The messages, for the browser's own opening as well.
inline constexpr const char* kCannotFindLibraryTitle = "Cannot Find Feed Library";
inline constexpr const char* kLibraryMissingLine =
    "The Feed Library is not in the 'Feed Libraries' folder of the program directory.";
// kLibraryMissingLine, then the folder the library should be in and the
// built-in file name.
std::string CannotFindLibraryText(const std::string& defaultLibraryFolder);
// The same message for any library: its own first line, then where it
// belongs and the file name it should have.
std::string CannotFindLibraryText(const std::string& firstLine, const std::string& defaultLibraryFolder,
                                  const std::string& fileName);
inline constexpr const char* kLibraryMovedText = "Error :  This database has been either moved or corrupted.";
inline constexpr const char* kLibraryPasswordText =
    "Error :  The password that is given for this database is invalid.";
inline constexpr const char* kLibraryErrorTitle = "Error";
inline constexpr const char* kCannotOpenLibraryTitle = "Cannot Open Feed Library";
inline constexpr const char* kLibraryInUseText =
    "Error :  This database is in use by another window or program.\rPlease close it there and try again.";
inline constexpr const char* kNotALibraryText =
    "Error :  This file is not a feed library, or it has been damaged.";
inline constexpr const char* kNoLibraryTableText =
    "Error :  This database has no \"Feed Library\" table, so it is not a feed library.";
// A failure of the disk or network that stayed after the attempts.
std::string LibraryReadFailureText(const std::string& description);

} // namespace zorv
