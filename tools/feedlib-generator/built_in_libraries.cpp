/*
 * Turns the feed table into the contents of the built-in libraries and writes each one to a
 * protected library file. BuiltInLibraryContents makes one empty library per entry of
 * BuiltInFeedLibraries, converts every table row with LibraryFeed, gives it a name unique across
 * all libraries, and sorts it into the first three libraries. It then checks every library with
 * CheckQualifies before returning. WriteLibraryFile builds each file under a temporary name beside
 * the target and renames it into place only after the library is closed.
 */
#include "feedlib-generator/built_in_libraries.h"

#include "core/feed_categories.h"
#include "core/default_simulation.h"
#include "core/feed_library_entry.h"
#include "core/text_case.h"
#include "feedlib-generator/library_feeds.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/record_rules.h"
#include "platform/feedlib/library_fields.h"

#include <stdexcept>
#include <unistd.h>

namespace zorv::feedlibgen {
namespace {

// Throws on the first feed that fails: a category for which LibraryCategoryList gives a negative
// index, an empty or over-long name, or a name equal, ignoring letter case, to an earlier one in
// the same list.
void CheckQualifies(const std::vector<FeedClass>& feeds, const std::string& fileName)
{
    std::vector<std::string> names;
    for (const FeedClass& feed : feeds) {
        if (LibraryCategoryList(feed.Category) < 0)
            throw std::runtime_error(fileName + ": " + feed.FeedName + " has the unlisted category " + feed.Category);
        if (feed.FeedName.empty() || feed.FeedName.size() > kMaxFeedNameLength)
            throw std::runtime_error(fileName + ": the name \"" + feed.FeedName + "\" is empty or too long");
        for (const std::string& name : names)
            if (EqualsNoCase(name, feed.FeedName))
                throw std::runtime_error(fileName + ": the name \"" + feed.FeedName + "\" is not unique");
        names.push_back(feed.FeedName);
    }
}

} // namespace

std::vector<BuiltInLibrary> BuiltInLibraryContents(const SourceTable& table)
{
    // Only each entry's file name is used here, so the libraries come out in entry order.
    const auto entries = BuiltInFeedLibraries("", "");
    std::vector<BuiltInLibrary> libraries;
    for (const FeedLibraryEntry& entry : entries)
        libraries.push_back({entry.FileName, {}});

    // The default feed's name is taken first, so no table feed can take it.
    const FeedClass defaultFeed = *DefaultFeed();
    std::vector<std::string> taken = {defaultFeed.FeedName};
    for (const SourceRow& row : table.rows()) {
        FeedClass feed = LibraryFeed(row);
        // Names are made unique against every name taken so far, across all libraries, so a feed
        // bears the same name in each library that holds it.
        feed.FeedName = LibraryFeedName(feed.FeedName, taken);
        taken.push_back(feed.FeedName);

        // Every row goes into the first library; a row may also go into the second, the third, or
        // both.
        libraries[0].feeds.push_back(feed);
        if (GrownInWarmClimates(row.text("Fd_Name")))
            libraries[1].feeds.push_back(feed);
        if (feed.Category == kByProductFeed || feed.Category == kMineral || feed.Category == kCommercialFeed)
            libraries[2].feeds.push_back(feed);
    }
    // The default feed is added last, only to the first library, as a read-only copy.
    FeedClass libraryDefault = defaultFeed;
    libraryDefault.ReadOnly = true;
    libraries[0].feeds.push_back(libraryDefault);

    // Checking runs after all libraries are filled, so one bad feed throws before anything is
    // returned or written.
    for (const BuiltInLibrary& library : libraries)
        CheckQualifies(library.feeds, library.fileName);
    return libraries;
}

void WriteLibraryFile(const std::filesystem::path& file, const std::vector<FeedClass>& feeds,
                      const std::string& password)
{
    std::vector<feedlib::LibraryRecord> records;
    records.reserve(feeds.size());
    for (FeedClass feed : feeds) {
        feedlib::LibraryRecord record = feedlib::WriteLibraryRecord(feed);
        record.set(feedlib::kReadOnlyField, true); // built-in records are protected
        records.push_back(std::move(record));
    }

    // A hidden name in the target's own folder, made distinct by the process id, so an earlier
    // file under the real name stays untouched during the build.
    const std::filesystem::path temporary =
        file.parent_path() / ("." + file.filename().string() + ".building-" + std::to_string(::getpid()));
    // Clears a leftover from an earlier run that had the same process id.
    std::filesystem::remove(temporary);
    try {
        feedlib::FeedLibrary::Create(temporary, password);
        auto library = feedlib::FeedLibrary::Open(temporary, feedlib::LibraryAccess::ReadWrite, password);
        library->openTable();
        library->appendRecords(records);
        library->close();
        // Reached only after the library is closed; rename replaces an existing file of that name.
        std::filesystem::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

} // namespace zorv::feedlibgen
