// The Feeds screen's messages and captions, each written once.
#pragma once

namespace zorv {

// --- Editing the feed-components grid ---
// The screen's title, over the messages of its own edits.
inline constexpr const char* kFeedsScreenTitle = "Feeds";
inline constexpr const char* kMinVitRenameText = "Min/Vit feeds cannot be renamed.";
inline constexpr const char* kMinVitRenameTitle = "Cannot Rename Min/Vit Feeds";
inline constexpr const char* kNumericFeedNameText = "A feed name must contain at least one non-numeric character.";
inline constexpr const char* kNumericFeedNameTitle = "Non-Numeric Feed Name Required";
inline constexpr const char* kMinVitNameText = "The descriptor, 'Min/Vit' cannot be part of a user-defined feed name.";
inline constexpr const char* kInvalidFeedNameTitle = "Invalid Feed Name";
inline constexpr const char* kDuplicateFeedNameText =
    "The name you have given to this feed has already been assigned to another in the Feeds List.\r"
    "Please rename it";
inline constexpr const char* kDuplicateFeedNameTitle = "Duplicate Feed Name Assigned";
inline constexpr const char* kFeedNameTooLongText = "The feed name cannot exceed 40 characters.";
inline constexpr const char* kFeedNameTooLongTitle = "Feed Name Too Long";
inline constexpr const char* kEmptyFeedNameText = "A feed must have a name.  Please type one.";
inline constexpr const char* kEmptyFeedNameTitle = "Feed Name Required";
inline constexpr int kMaxFeedNameLength = 40;
// The descriptor of the mineral and vitamin supplements the Groups screen
// makes; such feeds keep their names.
inline constexpr const char* kMinVitDescriptor = "Min/Vit";

// --- Shared by the screen's commands and the Mix Feeds screen ---
inline constexpr const char* kConfirmDeleteTitle = "Confirm Delete";

// --- The collection commands ---
inline constexpr const char* kRemoveMixFeedText = "This feed is part of a mix and so cannot be removed from this screen.";
inline constexpr const char* kRemoveMixFeedTitle = "Cannot Remove Mix Feed";
inline constexpr const char* kRemoveFinalFeedText =
    "This is the last feed in the Feeds Collection.  Are you sure you wish to remove it?";
inline constexpr const char* kRemoveFinalFeedTitle = "Remove Final Feed From Collection?";
// A feed that animal groups are fed: RemoveFedFeedText (fed_feeds_view.h).
inline constexpr const char* kRemoveFedFeedTitle = "Remove Feed?";
inline constexpr const char* kDefaultFeedCreatedText =
    "The program requires the Feeds Collection to contain at least one feed,\r so a Default Feed has been created.";
inline constexpr const char* kDefaultFeedCreatedTitle = "Default Feed Created";
inline constexpr const char* kDataFileSavedText = "Data File Saved";
inline constexpr const char* kDataFileSavedTitle = "Save File";
inline constexpr const char* kCannotSaveCollectionLine = "Cannot Save Feeds Collection Data File.";
inline constexpr const char* kErrorSavingTitle = "Error Saving Data File";
inline constexpr const char* kLoadCollectionTitle = "Load Feeds Collection";
// Asked once the file has been read, when any group is fed anything.
inline constexpr const char* kLoadCollectionEmptiesRationsText =
    "Loading a feeds collection empties the ration of every animal group.\r\n\r\nDo you wish to load it?";
inline constexpr const char* kLoadCollectionEmptiesRationsTitle = "Load Feeds Collection?";
inline constexpr const char* kSaveCollectionTitle = "Save Feeds Collection";
inline constexpr const char* kDefaultBioavailabilitiesText =
    "This operation will replace all of the mineral bioavailability values with default values.\r\n\r\nContinue?";
inline constexpr const char* kDefaultBioavailabilitiesTitle =
    "Replace Mineral Bioavailabilities with Default Values?";

} // namespace zorv
