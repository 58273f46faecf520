// The feeds-collection section: the whole feeds collection as text. It stands
// inside every simulation file and alone as a feeds-collection file (".zfed",
// older ".vfd") that the Feeds screen loads and saves.
//
//   "ZORV Feeds Collection Data File"
//   N, the number of feeds (number text)
//   N feed records of 94 lines
//   "End of ZORV Feeds Collection Data File"
#pragma once

#include "core/data_file_save.h"
#include "core/dialogs.h"
#include "core/feed.h"
#include "core/line_reader.h"
#include "core/line_writer.h"
#include "core/read_result.h"
#include "core/simulation.h"

#include <filesystem>
#include <functional>

namespace zorv {

void WriteFeedsCollectionSection(LineWriter& out, const FeedCollection& feeds);

// Reads the section into a new collection. A count below 1, two feeds whose
// names differ at most in letter case, or a file shorter than the count
// announces, are damaged sections.
ReadResult<FeedCollection> ReadFeedsCollectionSection(LineReader& in);

// The message the section's reader gives for a failure, where it has one:
// the wrong first line and the wrong last line. A damaged section has none:
// the answer is then false.
bool ShowFeedsCollectionReadError(Dialogs& dialogs, const ReadError& error);

// Replaces the feeds collection by the loaded feeds followed by the feeds of
// the simulation's mixes (their own records, which a feed of the same name
// in the file gives way to: a mix keeps its feeds), gives every group a
// ration of 0 for each of them (so every group can still be run and saved),
// and makes the first feed the current feed.
void InstallFeedsCollection(Simulation& sim, FeedCollection loaded);

// The Feeds screen's Load Collection: true when the file was read and
// installed; otherwise the user has been told, or mayInstall (asked once the
// whole file has been read, before anything changes) said no, and nothing
// has changed.
bool LoadFeedsCollectionFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                             const std::function<bool()>& mayInstall = [] { return true; });

// The Feeds screen's Save Collection.
SaveResult SaveFeedsCollectionFile(const Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                   SaveFailureNotice notice = SaveFailureNotice::Shown);

} // namespace zorv
