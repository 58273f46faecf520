// Feed mixes as text: the mixes-collection section inside a simulation file,
// and the feeds-mix file (".zmix", older ".vmx") holding one mix, which the
// Mix Feeds screen loads and saves. Mix feeds take the 87-line mix-feed
// record (feed_record.h).
//
// Mixes-collection section:          Feeds-mix file:
//   "ZORV Mixes Collection Data File"  "ZORV Feeds-Mix Data File"
//   number of mixes (printed)          MixName
//   per mix: MixName, NumMixFds        NumMixFds (printed), MixTotal (printed)
//     (printed), MixTotal (printed),   the mix-feed records
//     the mix-feed records             "End of ZORV Feeds-Mix Data File"
//   "End of ZORV Mixes Collection Data File"
#pragma once

#include "core/data_file_save.h"
#include "core/dialogs.h"
#include "core/line_reader.h"
#include "core/line_writer.h"
#include "core/mix.h"
#include "core/read_result.h"
#include "core/simulation.h"

#include <filesystem>
#include <string>

namespace zorv {

void WriteMixesCollectionSection(LineWriter& out, const MixCollection& mixes);
ReadResult<MixCollection> ReadMixesCollectionSection(LineReader& in);

void WriteFeedsMixFile(LineWriter& out, const MixClass& mix);
// An older-generation file (VARNO first line) may end with either last line.
ReadResult<MixPtr> ReadFeedsMixFile(LineReader& in);

// The reader's message for a wrong last line; the other failures have none
// (the answer is then false).
bool ShowMixReadError(Dialogs& dialogs, const ReadError& error);

// Adds a mix read from a file to the simulation: its feeds go to the end of
// the feeds collection, sharing the mix's records, and every group gets a 0
// for each. Refused, with a message and nothing changed, when a mix already
// bears its name or a feed of the simulation already bears the name of one
// of its feeds (letter case ignored, as the collections do).
bool AddLoadedMix(Simulation& sim, MixPtr mix, Dialogs& dialogs);

// The Mix Feeds screen's Load: read, check and add. Every refusal says why,
// in one message: a file that is not a feeds-mix file gets "Load Mix
// Aborted", a damaged one is named, a mix the simulation cannot take gets
// AddLoadedMix's message.
bool LoadMixFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs);
SaveResult SaveMixFile(const Simulation& sim, const std::string& mixName, const std::filesystem::path& path,
                       Dialogs& dialogs, SaveFailureNotice notice = SaveFailureNotice::Shown);

inline constexpr const char* kMixNameExistsTitle = "Mix Name Already Exists";
inline constexpr const char* kMixFeedInSimulationTitle = "Mix Feed Already In Simulation";
inline constexpr const char* kLoadMixAbortedText =
    "The file you selected is either not a mix file, or has been corrupted.";
inline constexpr const char* kLoadMixAbortedTitle = "Load Mix Aborted";

} // namespace zorv
