// Small helpers for paths and texts: splitting a full path into its folder
// and file name at the platform's folder separator, asking whether a file is
// there, and cutting a text at a delimiter.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// The platform's folder separator ("\" on Windows, "/" elsewhere). On
// Windows "/" also separates folders.
char FolderSeparator();

// The text after the last separator; empty for an empty path, a path that
// ends with a separator or one without any separator.
std::string GetFileNameFromPath(std::string_view path);

// The text before the last separator followed by one separator: the folder
// with its closing separator. A path without a separator gives the path and
// a separator; an empty path a single separator.
std::string GetFolderFromPath(std::string_view path);

// True when a normal file (not a folder) answers path, which may hold the
// wildcards * and ? in its file name. When the question itself fails,
// errorText gets the reason and the answer is false.
bool FileExists(std::string_view path, std::string& errorText);

// True when anything bears the name: a file, a folder or a link, even one
// that leads nowhere. A name that cannot be looked at counts as free.
bool NameTaken(const std::filesystem::path& path);

// The pieces of text between the occurrences of delimiter, in order; the
// last piece may be empty. No pieces when text or delimiter is empty or the
// delimiter has at least as many characters as the text.
std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter);

} // namespace zorv
