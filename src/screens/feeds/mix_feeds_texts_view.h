// The Mix Feeds screen's messages, questions and captions, each written
// once.
#pragma once

#include "screens/feeds/feeds_texts_view.h"

namespace zorv {

// --- Leaving a mix ---
inline constexpr const char* kMixImproperlyDefinedText =
    "Your mix must contain at least one feed and have its feed percentages sum to 100%";
// Shown only by ReturnToFeeds; ChooseMix, CreateMix and LoadMix use the shorter text above. This
// one names both share columns that MixOK checks.
inline constexpr const char* kMixImproperlyDefinedOnReturnText =
    "Your mix must contain at least one feed and have its feed percentages (DM and As-Fed) sum to 100%";
inline constexpr const char* kMixImproperlyDefinedTitle = "Mix Improperly Defined";
// ReturnToFeeds asks this when the current mix has no feeds. OK deletes the mix, and Cancel keeps
// the screen up.
inline constexpr const char* kNoFeedsInMixText = "Your current mix has no feeds, which is not allowed.  Delete it now?";
inline constexpr const char* kNoFeedsInMixTitle = "No Feeds In Mix";

// --- Naming a mix ---
inline constexpr const char* kCreateMixPrompt = "Give this mix a name.";
// CreateMix offers kDefaultMixName as the default answer. The answer then goes through
// CreateUniqueMixName before the mix is added.
inline constexpr const char* kCreateMixTitle = "Create Mix";
inline constexpr const char* kDefaultMixName = "Default Mix";
// Passed to MixNameRefusal as numericText, so it is shown when the whole name reads as a number.
inline constexpr const char* kCreateMixNumericText = "Your mix name must contain at least one non-numeric character.";
inline constexpr const char* kRenameMixPrompt = "Enter new name for mix.";
inline constexpr const char* kRenameMixTitle = "Rename Mix";
// Used by RenameMix. refuseRenameByFile also shows it for a blank name taken from a file, under
// kInvalidMixNameTitle.
inline constexpr const char* kRenameMixNumericText = "A mix name must have at least one non-numeric character.";
inline constexpr const char* kInvalidMixNameTitle = "Invalid Mix Name";

// --- Removing ---
inline constexpr const char* kDeleteMixText = "Once deleted, this mix cannot be retrieved.\r\nDo you wish to continue?";
inline constexpr const char* kRemoveMixFeedQuestion = "Are you sure you wish to remove this feed?";

// --- Loading and saving ---
inline constexpr const char* kLoadMixTitle = "Load Mix";
inline constexpr const char* kSaveMixTitle = "Save Mix";
// SaveMix shows this when there is no current mix or MixOK fails, before any file dialog opens.
inline constexpr const char* kInvalidMixSaveText =
    "The percentage contributions of the feeds in your mix must total exactly 100%.\r\n"
    "Please edit your values and try again.";
inline constexpr const char* kInvalidMixSaveTitle = "Invalid Mix - Save Canceled";
// The first line of the failure message: SaveFailureText receives it together with the save
// result.
inline constexpr const char* kCannotSaveMixLine = "Cannot Save Feeds-Mix Data File.";
// Paired with MixNameTakenByFileText when a saved file's name matches another mix.
inline constexpr const char* kMixNameTakenByFileTitle = "Mix Name Already Exists";

// --- Printing ---
inline constexpr const char* kPrintMixFailedTitle = "Print Failed";

} // namespace zorv
