// The program's opens of files that must be regular files: its own files
// (locks, kept copies), where no link is followed, and the user's settings
// store, where the user's link is. Nothing else of the name is ever waited
// on: a named pipe, a socket, a device or a folder is refused, and not even
// opened where it is seen for what it is first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorv {

// Opens the regular file at path for reading and writing without following
// a link and without waiting; with create, makes it (mode 0600) where
// nothing bears its name. -1 for anything else, which is not even opened
// where it is seen for what it is first.
int OpenRegularFile(const std::filesystem::path& path, bool create);

// Whether a link at the name is followed to the file it leads to.
enum class LinkAtName { Followed, Refused };

// What ReadRegularFile found at the name.
struct RegularFileBytes {
    std::optional<std::string> bytes; // the whole file, where it was read
    bool missing = false;             // nothing bears the name (or a link's target)
    std::string why;                  // why it was not read, in words for the user
};

// Reads the whole regular file at path without waiting; a file larger than
// a data file may be (kMaxDataFileBytes) is not read.
RegularFileBytes ReadRegularFile(const std::filesystem::path& path, LinkAtName link);

} // namespace zorv
