// Reading an open feed library the way the Add Feeds window does: its feeds
// sorted into the eight category lists, and a feed's record found by name.
// Plain C++ over FeedLibrary; the window only shows what these give.
#pragma once

#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

inline constexpr int kCategoryListCount = 8;
// The names of the eight lists, list 0 first (core/feed_categories.h).
using CategoryLists = std::array<std::vector<std::string>, kCategoryListCount>;

// Visits every record of the open table from the first to the last and puts
// its "Feed Name" in the list of its "Category" (compared exactly, letter
// case included). A record whose name has no text value, or whose category
// is any other text or none, is listed nowhere; a name the table holds
// twice is listed twice. Each list is sorted without regard to letter case,
// names equal but for letter case in table order.
CategoryLists ListLibraryFeeds(feedlib::FeedLibrary& library);

// The text a name has in the lists, or none for a Null or another kind.
std::optional<std::string> FeedNameOf(const feedlib::FieldValue& value);

// Makes the first record (in table order) whose "Feed Name" equals `name`
// exactly the current record. False, with no current record promised, when
// none does (an empty table included).
bool GoToFeedName(feedlib::FeedLibrary& library, const std::string& name);

// The name a lookup searches for: a name beginning with "*" without its
// first two characters, any other name as it stands.
std::string LookupKey(const std::string& feedName);

// Makes the first record (in table order) whose "Feed Name" equals the key
// exactly the current record. The search stops at the end of the table;
// when a shortened key matches nothing, the name as it stands is tried.
// False, with no current record promised, when nothing matches.
bool GoToRecord(feedlib::FeedLibrary& library, const std::string& feedName);

// The record GoToRecord finds, or none.
std::optional<feedlib::LibraryRecord> FindLibraryRecord(feedlib::FeedLibrary& library, const std::string& feedName);

} // namespace zorv
