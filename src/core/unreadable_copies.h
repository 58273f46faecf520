// The program's own data files that it reads at start and writes again at
// exit (the settings, the default simulation): one that cannot be read is
// kept before the program falls back, so the new file written in its place
// never costs the user the old one. It is renamed beside itself as
// "<name>.unreadable", or "<name>.unreadable.1" to ".4" when that is taken;
// at most five are kept, and the oldest goes to make room for a sixth. The
// number grows with the age of the copy the other way round: the highest is
// the newest.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

inline constexpr int kMaxUnreadableCopies = 5;
inline constexpr const char* kUnreadableSuffix = ".unreadable";

// The name of kept copy number slot of path: "<name>.unreadable" for slot 0,
// "<name>.unreadable.<slot>" after it.
std::filesystem::path UnreadableCopyPath(const std::filesystem::path& path, int slot);

// Moves the file at path to its next kept name and gives that name. No value
// when nothing is at path or it cannot be moved; it then stays where it is.
std::optional<std::filesystem::path> KeepUnreadableFile(const std::filesystem::path& path);

// Writes bytes whole under the next kept name of path, the file at path
// left as it is (one about to be written over keeps what it held) and
// gives that name. No value when it could not be written, and why in why.
std::optional<std::filesystem::path> KeepUnreadableBytes(const std::filesystem::path& path, std::string_view bytes,
                                                         std::string& why);

// The message that tells of the unreadable file, with one more line that
// says where it was kept when it was.
std::string WithKeptFileLine(std::string_view message, const std::optional<std::filesystem::path>& kept);

inline constexpr const char* kKeptFileLineStart = "The file that could not be read was kept as ";

} // namespace zorv
