// The user-created feed library (entry 4 of the feed-library list, the only
// library the program writes): the Feeds screen's "&Save Feed to Personal
// Library" and "&Remove Feed from Personal Library" for the current feed.
// Plain C++: the library through FeedLibrary, the questions through Dialogs.
//
// Each command opens the library for exclusive use, writable, with the
// entry's password, finds the first record whose "Feed Name" equals the
// feed's name exactly, works on it and closes the library again on every
// path, failures included. Only a record whose "Read Only" is False may be
// replaced or deleted; True or no value protects it. A failure is told and
// the program goes on.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"
#include "screens/feeds/feeds_texts_view.h"

#include <string>

namespace zorv {

// What the Feeds screen does once a command has ended.
enum class PersonalLibraryFollowUp {
    None,
    SetUpFeeds, // a record was replaced: the screen shows the feed again
    RemoveFeed, // the user wants the feed out of the ration as well: the Remove Feed command runs
};

// The current feed's record is added to the library (after "Create New
// Feed?") or replaces its namesake (after "Replace Feed Record?"); the
// written feed is no longer read-only. The caller stores the grid's edits
// into the feed first.
PersonalLibraryFollowUp SaveFeedToPersonalLibrary(Simulation& sim, Dialogs& dialogs);

// The current feed's record is deleted from the library after "Confirm
// Delete"; "Record Removed" then asks whether the feed should leave the
// ration too.
PersonalLibraryFollowUp RemoveFeedFromPersonalLibrary(Simulation& sim, Dialogs& dialogs);

inline constexpr const char* kSaveFeedToLibraryCaption = "&Save Feed to Personal Library";
inline constexpr const char* kRemoveFeedFromLibraryCaption = "&Remove Feed from Personal Library";

inline constexpr const char* kCreateNewFeedText = "You are about to create a new feed.  Continue?";
inline constexpr const char* kCreateNewFeedTitle = "Create New Feed?";
inline constexpr const char* kReplaceFeedText = "A feed with this name already exists.  Replace it?";
inline constexpr const char* kReplaceFeedTitle = "Replace Feed Record?";
inline constexpr const char* kFeedCannotBeAlteredText =
    "A feed with this name already exists and cannot be altered.\r\nPlease assign it a new name and try again.";
inline constexpr const char* kFeedAlreadyExistsTitle = "Feed Already Exists";
inline constexpr const char* kRecordNotPresentText = "This feed is not present in the User-Created Feeds Library.";
inline constexpr const char* kRecordNotPresentTitle = "Record Not Present";
inline constexpr const char* kCannotDeleteRecordText =
    "This feed is one of the Feed Library default feeds and cannot be deleted.";
inline constexpr const char* kCannotDeleteRecordTitle = "Cannot Delete Record";
inline constexpr const char* kConfirmDeleteText = "Are you sure you wish to delete this feed?";
inline constexpr const char* kRecordRemovedText = "Feed removed from Library.  Remove it from the ration as well?";
inline constexpr const char* kRecordRemovedTitle = "Record Removed";
inline constexpr const char* kFeedNotPresentText = "This feed does not exist in the Feed Library.";
inline constexpr const char* kFeedNotPresentTitle = "Feed Not Present";
// The first line of Save's "Cannot Find Feed Library" message; Remove's is
// kLibraryMissingLine (library_probe_view.h).
inline constexpr const char* kUserLibraryMissingLine =
    "The User-Created Feeds Library is not in the 'Feed Libraries' folder of the program directory.";

// Any other failure: "Error Number :  " and the number (a blank before one
// that is not negative), a line break, "Error Description :  " and the
// description. Shown under the program's title with the stop icon.
std::string PersonalLibraryErrorText(int number, const std::string& description);

} // namespace zorv
