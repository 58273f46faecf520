/*
 * Does the Add Feeds window's work on feed libraries. LibraryBrowsing opens the library of a list
 * entry, fills the category lists from it, looks records up by name for the preview, the check of
 * a chosen feed and the import, and closes the library again. load opens library 1, switchTo
 * closes the library browsed before opening another, and addFeeds closes it once an import runs to
 * its end. An open failure is caught in open and told in one message built by
 * LibraryOpenFailureText.
 */
#include "screens/feeds/feed_library_browser_view.h"

#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/listed_library.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "screens/feeds/library_probe_view.h"

#include <utility>

namespace zorv {
namespace {

using feedlib::LibraryCondition;
using feedlib::LibraryError;

std::string WithFile(const std::string& text, const FeedLibraryEntry& entry)
{
    return text + "\r\r" + feedlib::LibraryFilePath(entry.FilePath, entry.FileName).string();
}

} // namespace

std::string LibraryOpenFailureText(const LibraryError& error, const FeedLibraryEntry& entry)
{
    // A moved file and a wrong password are told without a path; every other condition, including
    // any not named here, gets the library's file path appended.
    switch (error.condition()) {
    case LibraryCondition::FileNotFound: return kLibraryMovedText;
    case LibraryCondition::WrongPassword: return kLibraryPasswordText;
    case LibraryCondition::InUse: return WithFile(kLibraryInUseText, entry);
    case LibraryCondition::NotAFeedLibrary: return WithFile(kNotALibraryText, entry);
    case LibraryCondition::NoSuchTable: return WithFile(kNoLibraryTableText, entry);
    default: return WithFile(LibraryReadFailureText(error.description()), entry);
    }
}

LibraryBrowsing::LibraryBrowsing(std::vector<FeedLibraryEntry> entries, std::string programPassword,
                                 Dialogs& dialogs)
    : entries_(std::move(entries)), programPassword_(std::move(programPassword)), dialogs_(dialogs)
{
}

LibraryBrowsing::~LibraryBrowsing() = default;

bool LibraryBrowsing::load()
{
    current_ = 1;
    return !entries_.empty() && open(1);
}

bool LibraryBrowsing::open(int index)
{
    // index counts from 1, so library 1 is entries_[0]; at() throws std::out_of_range for an index
    // outside the list.
    const FeedLibraryEntry& entry = entries_.at(static_cast<std::size_t>(index - 1));
    // The lists are emptied first, so a failure anywhere below leaves them empty.
    lists_ = {};
    try {
        library_ = feedlib::OpenListedLibrary(entry, feedlib::LibraryAccess::ReadOnly, programPassword_);
        library_->openTable();
        // A table without the two fields the lists are made of is no feed
        // library.
        if (!library_->hasField(feedlib::kFeedNameField) || !library_->hasField(feedlib::kCategoryField))
            throw LibraryError(LibraryCondition::NotAFeedLibrary, 0, "The table has no feed names or categories.");
        // open_ turns true only once the table and both fields are found, and stays true for an
        // empty library even though library_ is reset just below, so switchTo can still leave that
        // library.
        open_ = true;
        lists_ = ListLibraryFeeds(*library_);
        // An empty library has nothing to read: it is closed at once and
        // shown with empty lists.
        if (library_->recordCount() == 0)
            library_.reset();
        return true;
    } catch (const LibraryError& error) {
        library_.reset();
        lists_ = {};
        dialogs_.inform(LibraryOpenFailureText(error, entry), kLibraryErrorTitle);
        return false;
    }
}

LibraryBrowsing::SwitchOutcome LibraryBrowsing::switchTo(int index)
{
    // An empty mix name is not checked here; the first test covers a one-entry list, the second a
    // library closed by Cancel, a finished import or a failed switch.
    if (entries_.size() == 1 || !open_ || index == current_)
        return SwitchOutcome::Unchanged;
    close();
    current_ = index;
    if (open(index))
        return SwitchOutcome::Switched;
    // close() has already cleared open_ and the failed open does not set it, so every later
    // switchTo returns Unchanged.
    noLibrary_ = true;
    return SwitchOutcome::Failed;
}

void LibraryBrowsing::close()
{
    library_.reset();
    open_ = false;
}

std::optional<feedlib::LibraryRecord> LibraryBrowsing::record(const std::string& name)
{
    if (library_ == nullptr)
        return std::nullopt;
    return FindLibraryRecord(*library_, name);
}

PreviewTable LibraryBrowsing::preview(const std::vector<std::string>& names, bool metric,
                                      const RegionalSettings& regional)
{
    std::vector<feedlib::LibraryRecord> records;
    records.reserve(names.size());
    // Names without a record are skipped, so the table can have fewer rows than names; with no
    // library held, none is found.
    for (const std::string& name : names)
        if (std::optional<feedlib::LibraryRecord> found = record(name))
            records.push_back(std::move(*found));
    return LibraryPreview(records, metric, regional);
}

bool LibraryBrowsing::checkChosen(const std::string& name)
{
    if (record(name))
        return true;
    dialogs_.inform(FeedNotInLibraryText(name), kFeedNotInLibraryTitle, MessageIcon::Exclamation);
    return false;
}

LibraryImportOutcome LibraryBrowsing::import(Simulation& sim, const std::string& mixName,
                                             const std::vector<std::string>& names, const LibraryFeedAdded& added)
{
    return ImportLibraryFeeds(sim, dialogs_, mixName, names, [this](const std::string& name) { return record(name); },
                              added);
}

LibraryBrowsing::AddOutcome LibraryBrowsing::addFeeds(Simulation& sim, const std::string& mixName,
                                                      const std::vector<std::string>& names,
                                                      const LibraryFeedAdded& added)
{
    const bool intoCollection = mixName.empty();
    const LibraryImportOutcome outcome = import(sim, mixName, names, added);
    // Ended early: the library stays open, and the Feeds screen is refreshed only for a collection
    // import that took at least one feed.
    if (outcome.endedEarly)
        return {intoCollection && !outcome.imported.empty(), false};
    close();
    return {intoCollection, true};
}

} // namespace zorv
