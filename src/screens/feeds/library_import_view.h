// The import of the Add Feeds window: each selected library feed becomes a
// plain feed of the feeds collection, or a feed of the mix the window was
// opened for (named with " (M)"), with 0 in every group's ration. A feed
// already present is refused with its message. Plain C++: the records come
// through a lookup, the questions through Dialogs.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"
#include "platform/feedlib/library_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

// The record of a selected name, or none when the library has no such feed.
using LibraryRecordLookup = std::function<std::optional<feedlib::LibraryRecord>(const std::string& name)>;
// Called as each feed is added, with its name in the feeds collection.
using LibraryFeedAdded = std::function<void(const std::string& feedName)>;

struct LibraryImportOutcome {
    // Into the feeds collection, the last selected name was refused: the
    // import stops there and the window stays open, its library open.
    bool endedEarly = false;
    // The feeds added, by their names in the feeds collection, in order.
    std::vector<std::string> imported;
};

// Imports the names in order into the mix named, or into the feeds
// collection when mixName is empty. Into the feeds collection each new feed
// stands ahead of the mix feeds and becomes the current feed; into a mix it
// follows the mix's last feed. A name already present (compared exactly, and also
// without regard to letter case, as the collections' keys are), a name the
// library no longer holds and a record whose values cannot be read are told
// to the user and skipped.
LibraryImportOutcome ImportLibraryFeeds(Simulation& sim, Dialogs& dialogs, const std::string& mixName,
                                        const std::vector<std::string>& names, const LibraryRecordLookup& lookup,
                                        const LibraryFeedAdded& added = {});

} // namespace zorv
