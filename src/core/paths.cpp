/*
 * Splits paths at the last folder separator, answers file and name existence through
 * std::filesystem with error codes rather than exceptions, and cuts text at a delimiter. For a
 * literal file name, FileExists uses a plain status query. When the name holds * or ?, it lists
 * the folder from GetFolderFromPath and tests each regular file with WildcardMatch.
 */
#include "core/paths.h"

#include "core/utf8.h"

#include <filesystem>
#include <system_error>

namespace zorv {
namespace {

bool IsSeparator(char c)
{
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

std::size_t LastSeparator(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1]))
            return i - 1;
    }
    return std::string_view::npos;
}

// Matches a file name against a pattern with * (any run) and ? (one
// character), the way a directory listing does, ignoring letter case of
// ASCII letters on Windows only.
bool WildcardMatch(std::string_view name, std::string_view pattern)
{
    // A backtracking match: starP and starN remember the last * and the name position it began at.
    // On a mismatch the * takes one more character and matching resumes after it, so "a*c" against
    // "abbc" retries until the * covers "bb".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    auto same = [](char a, char b) {
#ifdef _WIN32
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        return lower(a) == lower(b);
#else
        return a == b;
#endif
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

char FolderSeparator()
{
    return static_cast<char>(std::filesystem::path::preferred_separator);
}

std::string GetFileNameFromPath(std::string_view path)
{
    const std::size_t at = LastSeparator(path);
    if (at == std::string_view::npos)
        return {};
    return std::string(path.substr(at + 1));
}

std::string GetFolderFromPath(std::string_view path)
{
    const std::size_t at = LastSeparator(path);
    if (at == std::string_view::npos)
        return std::string(path) + FolderSeparator();
    return std::string(path.substr(0, at + 1));
}

bool NameTaken(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool FileExists(std::string_view path, std::string& errorText)
{
    if (path.empty())
        return false;
    const std::string name = GetFileNameFromPath(path);
    std::error_code ec;
    if (name.find_first_of("*?") == std::string::npos) {
        const auto status = std::filesystem::status(std::filesystem::path(path), ec);
        // A missing file, or a path part that is not a folder, only means there is no file; any
        // other error is reported.
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
            errorText = ec.message();
            return false;
        }
        return std::filesystem::is_regular_file(status);
    }
    const std::string folder = GetFolderFromPath(path);
    std::filesystem::directory_iterator it(std::filesystem::path(folder), ec);
    if (ec) {
        // A missing folder means no match, without an error text.
        if (ec != std::errc::no_such_file_or_directory)
            errorText = ec.message();
        return false;
    }
    for (const auto& entry : it) {
        // An entry whose type cannot be read is skipped rather than ending the search.
        if (entry.is_regular_file(ec) && WildcardMatch(entry.path().filename().string(), name))
            return true;
    }
    return false;
}

std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter)
{
    // Delimiter and text lengths are compared in characters as CountCharacters counts them, not in
    // bytes. "a,b," split at "," gives "a", "b" and "".
    if (text.empty() || delimiter.empty() || CountCharacters(delimiter) >= CountCharacters(text))
        return {};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(delimiter, start)) != std::string_view::npos;
         start = at + delimiter.size())
        pieces.emplace_back(text.substr(start, at - start));
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace zorv
