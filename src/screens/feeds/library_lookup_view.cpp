/*
 * Reads an open feed library by walking its records with moveFirst, eof and moveNext.
 * ListLibraryFeeds files names into category lists, and FindLibraryRecord positions the library
 * through GoToRecord (LookupKey, then GoToFeedName) before taking its current record. Every walk
 * moves the library's cursor, so whichever record a walk stopped on stays current afterwards.
 */
#include "screens/feeds/library_lookup_view.h"

#include "core/feed_categories.h"
#include "core/text_case.h"
#include "platform/feedlib/library_fields.h"

#include <algorithm>
#include <utility>

namespace zorv {
namespace {

using feedlib::FeedLibrary;
using feedlib::kCategoryField;
using feedlib::kFeedNameField;

// Sorts a list without regard to letter case; names equal but for letter
// case keep their table order.
void SortList(std::vector<std::string>& names)
{
    // Each name is paired with its case-folded key and moved into the pair, so the sort compares
    // only keys; stable_sort keeps table order among names with equal keys, and the names are then
    // moved back in sorted order.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names)
        keyed.emplace_back(FoldCase(name), std::move(name));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

} // namespace

std::optional<std::string> FeedNameOf(const feedlib::FieldValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::nullopt;
}

CategoryLists ListLibraryFeeds(FeedLibrary& library)
{
    CategoryLists lists;
    // An empty table returns here, before moveFirst is called on it.
    if (library.recordCount() == 0)
        return lists;
    for (library.moveFirst(); !library.eof(); library.moveNext()) {
        const std::optional<std::string> name = FeedNameOf(library.value(kFeedNameField));
        const std::optional<std::string> category = FeedNameOf(library.value(kCategoryField));
        if (!name || !category)
            continue;
        // A negative list number means the category text matches no list, so the record is
        // skipped.
        const int list = LibraryCategoryList(*category);
        if (list >= 0)
            lists[static_cast<std::size_t>(list)].push_back(*name);
    }
    for (auto& list : lists)
        SortList(list);
    return lists;
}

bool GoToFeedName(FeedLibrary& library, const std::string& name)
{
    if (library.recordCount() == 0)
        return false;
    for (library.moveFirst(); !library.eof(); library.moveNext()) {
        if (FeedNameOf(library.value(kFeedNameField)) == name)
            return true;
    }
    return false;
}

std::string LookupKey(const std::string& feedName)
{
    // For example "*ACorn" gives "Corn"; "*" or "*A" gives an empty key.
    if (!feedName.empty() && feedName.front() == '*')
        return feedName.size() > 2 ? feedName.substr(2) : std::string();
    return feedName;
}

bool GoToRecord(FeedLibrary& library, const std::string& feedName)
{
    const std::string key = LookupKey(feedName);
    if (GoToFeedName(library, key))
        return true;
    // The full name is tried only when the key differs from it, so a name without "*" is scanned
    // only once.
    return key != feedName && GoToFeedName(library, feedName);
}

std::optional<feedlib::LibraryRecord> FindLibraryRecord(FeedLibrary& library, const std::string& feedName)
{
    if (!GoToRecord(library, feedName))
        return std::nullopt;
    return library.currentRecord();
}

} // namespace zorv
