// The animal-group section: one group's inputs as text (94 lines and two per
// batch-table row). The simulation file holds one per group, each followed
// by the group's ration; it also stands alone as an animal-group file
// (".zgrp", older ".vgr").
#pragma once

#include "core/animal_group.h"
#include "core/data_file_save.h"
#include "core/dialogs.h"
#include "core/feed.h"
#include "core/line_reader.h"
#include "core/line_writer.h"
#include "core/read_result.h"
#include "core/simulation.h"

#include <filesystem>
#include <string>

namespace zorv {

void WriteAnimalGroupSection(LineWriter& out, const AnimalGroupClass& group);

// Reads one section into a new group whose ration holds 0 for every feed of
// feeds, in their order.
ReadResult<AnimalGroupPtr> ReadAnimalGroupSection(LineReader& in, const FeedCollection& feeds);

// The reader's messages for a wrong first or last line; none for a damaged
// section (the answer is then false).
bool ShowAnimalGroupReadError(Dialogs& dialogs, const ReadError& error);

// Gives group a name that no group of groups bears and, when that changed
// its name, tells the user.
void MakeLoadedGroupNameUnique(AnimalGroupClass& group, const AnimalGroupCollection& groups, Dialogs& dialogs);

// An animal-group file read on its own: the group is added at the end of
// the groups and becomes the current group.
bool LoadAnimalGroupFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs);
SaveResult SaveAnimalGroupFile(const Simulation& sim, const std::string& groupName,
                               const std::filesystem::path& path, Dialogs& dialogs,
                               SaveFailureNotice notice = SaveFailureNotice::Shown);

inline constexpr const char* kDuplicateGroupNameText =
    "This Animal Group's name has been incremented to differentiate it from one\rthat has already been loaded.";
inline constexpr const char* kDuplicateGroupNameTitle = "Duplicate Animal Group Name";

} // namespace zorv
