// What the Add Feeds window does with the feed libraries, without its
// widgets: the library browsed (opened for exclusive use, read-only, with
// its entry's password), its feeds in the eight category lists, the switch
// to another library of the list, the records of the selected names for the
// preview and the import, and closing the library again.
//
// A library that cannot be opened is told to the user in one message
// (title "Error", OK) and leaves the lists empty; the program goes on. A
// library whose table is empty is shown with empty lists and no message.
#pragma once

#include "core/dialogs.h"
#include "core/feed_library_entry.h"
#include "core/simulation.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_error.h"
#include "screens/feeds/library_import_view.h"
#include "screens/feeds/library_lookup_view.h"
#include "screens/feeds/library_preview_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

// The message for a library that cannot be opened or read, by condition.
std::string LibraryOpenFailureText(const feedlib::LibraryError& error, const FeedLibraryEntry& entry);

class LibraryBrowsing {
  public:
    enum class SwitchOutcome {
        Unchanged, // one library only, none open, or the one browsed: nothing changes
        Switched,  // the new library is open (its lists may be empty)
        Failed,    // it could not be opened: no library, only Cancel is left
    };

    // entries: the feed-library list, library n at entries[n - 1];
    // programPassword: the program's own library password, tried on a
    // library whose entry holds none.
    LibraryBrowsing(std::vector<FeedLibraryEntry> entries, std::string programPassword, Dialogs& dialogs);
    ~LibraryBrowsing();
    LibraryBrowsing(const LibraryBrowsing&) = delete;
    LibraryBrowsing& operator=(const LibraryBrowsing&) = delete;

    const std::vector<FeedLibraryEntry>& entries() const { return entries_; }

    // The window opens: library 1 is browsed. False when it could not be
    // opened (the user has been told; the lists are empty).
    bool load();
    // The library combo chose library index (from 1).
    SwitchOutcome switchTo(int index);
    // Cancel, and the end of an import: the library is closed.
    void close();

    int currentLibrary() const { return current_; }
    bool libraryOpen() const { return open_; }
    // A switch failed: the lists stay empty and only Cancel is left.
    bool noLibrary() const { return noLibrary_; }
    const CategoryLists& lists() const { return lists_; }

    // The record of a listed name (the record lookup), none when the library
    // holds no such feed or no library is open.
    std::optional<feedlib::LibraryRecord> record(const std::string& name);
    // The preview of the names: the header row and a row per name found.
    PreviewTable preview(const std::vector<std::string>& names, bool metric, const RegionalSettings& regional);
    // The feed the user has just selected is looked up at once: one that the
    // library does not hold is told (the preview leaves it out). False then.
    bool checkChosen(const std::string& name);
    // The import of the names into the mix named, or into the feeds
    // collection for an empty name (library_import_view.h).
    LibraryImportOutcome import(Simulation& sim, const std::string& mixName, const std::vector<std::string>& names,
                                const LibraryFeedAdded& added = {});

    // What the window does after its Add button.
    struct AddOutcome {
        // Feeds went into the feeds collection: the Feeds screen shows them.
        bool refreshFeedsScreen = false;
        // The import ran to its end: the library is closed and the window
        // closes. Otherwise it stays open with its library.
        bool closeWindow = false;
    };
    // The import of the selection; into the feeds collection a refused last
    // name ends it early, and the Feeds screen then shows the feeds already
    // imported, so nothing it stores lands on the wrong feed.
    AddOutcome addFeeds(Simulation& sim, const std::string& mixName, const std::vector<std::string>& names,
                        const LibraryFeedAdded& added = {});

  private:
    bool open(int index);

    std::vector<FeedLibraryEntry> entries_;
    std::string programPassword_;
    Dialogs& dialogs_;
    std::unique_ptr<feedlib::FeedLibrary> library_;
    int current_ = 1;
    bool open_ = false;
    bool noLibrary_ = false;
    CategoryLists lists_;
};

} // namespace zorv
