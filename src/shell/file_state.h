// The state of a file's bytes as the program last read or wrote them: a
// digest of its bytes (SHA-256, in hex), so that a later look can tell
// whether the file is still as it was. A file that cannot be read, or is
// not there, has the empty state.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorv {

std::string FileStateOf(const std::filesystem::path& file);
// The state of a file holding these bytes: what this instance wrote.
std::string StateOfBytes(std::string_view bytes);

// Whether the file is other now than in the state given: its bytes differ,
// it is gone, or it cannot be read. A file absent then and now is unchanged.
bool ChangedSince(const std::filesystem::path& file, const std::string& state);

} // namespace zorv
