// The Add Feeds window's captions and messages, each written once.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zorv {

inline constexpr const char* kAddFeedsWindowCaption = "Add Feeds";
// The captions over the eight category lists, in list order.
inline constexpr std::array<const char*, 8> kCategoryListCaptions = {
    "Grass Forages",        "Legume Forages",   "Grain Type Forages", "Energy Concentrates",
    "Protein Concentrates", "By Product Feeds", "Minerals",           "Commercial Feeds",
};
inline constexpr const char* kAddOneFeedCaption = "&Add Feed";
inline constexpr const char* kAddSeveralFeedsCaption = "&Add Feeds";
// The Add button's caption for the number of feeds selected.
inline constexpr const char* AddFeedsCaption(std::size_t selected)
{
    return selected == 1 ? kAddOneFeedCaption : kAddSeveralFeedsCaption;
}
inline constexpr const char* kBrowserCancelCaption = "&Cancel";
inline constexpr const char* kFeedLibraryLabelCaption = "Feed Library";
inline constexpr const char* kNoFeedsSelectedCaption = "No Feeds Selected";

// A library that cannot be opened is told with the messages of
// library_probe_view.h (title "Error", OK, no icon).

// --- The import (title "Feed Already Selected", OK, critical icon) ---
inline constexpr const char* kFeedAlreadySelectedTitle = "Feed Already Selected";
// 'Corn'  is already in the feeds collection.
std::string FeedAlreadyInCollectionText(const std::string& feedName);
// 'Corn (M)'  is already in Grower.  (an empty line)  To circumvent ...
std::string FeedAlreadyInMixText(const std::string& mixFeedName, const std::string& mixName);

// A selected name that no record of the library bears (any more).
inline constexpr const char* kFeedNotInLibraryTitle = "Feed Not Found";
std::string FeedNotInLibraryText(const std::string& feedName);
// A record one of whose values is not of its field's kind (a text in a
// number field): that feed is not imported.
inline constexpr const char* kFeedNotReadableTitle = "Feed Not Imported";
std::string FeedNotReadableText(const std::string& feedName, const std::string& description);

} // namespace zorv
