/*
 * Reads a version list line by line and finds the first line whose first field names the program.
 * CheckForNewerVersion turns that line's second field into three numbers and compares them with
 * the running version, and ArchiveDigest takes its third field when that field is a hexadecimal
 * digest. Each call reads the list afresh.
 */
#include "core/version_check.h"

#include "core/line_reader.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/paths.h"
#include "core/program_error.h"
#include "core/program_info.h"
#include "core/text_case.h"
#include "core/utf8.h"

#include <optional>

namespace zorv {
namespace {

std::optional<float> VersionNumber(const std::string& piece)
{
    // Default regional settings with the thousands separator cleared, so a version piece is read
    // as one plain number.
    RegionalSettings plain;
    plain.thousandsSeparator.clear();
    const auto value = ParseNumber(piece, plain);
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}

bool IsNewer(const ProgramVersion& listed, const ProgramVersion& running)
{
    // Compared field by field, the first difference deciding: 1.1.0 is newer than 1.0.19 because
    // its minor is higher, and an equal version is not newer.
    if (listed.major != running.major)
        return listed.major > running.major;
    if (listed.minor != running.minor)
        return listed.minor > running.minor;
    return listed.revision > running.revision;
}

} // namespace

ProgramVersion RunningVersion()
{
    return {static_cast<float>(kVersionMajor), static_cast<float>(kVersionMinor),
            static_cast<float>(kVersionRevision)};
}

namespace {

// The fields of the first line for programName (letter case ignored), each
// line without its last character; no value when the list cannot be read or
// has no such line.
std::optional<std::vector<std::string>> ProgramLine(const std::filesystem::path& listPath,
                                                    const std::string& programName)
{
    std::string ignored;
    if (!FileExists(listPath.string(), ignored))
        return std::nullopt;
    // A list that exists but cannot be opened becomes an empty reader, so the loop below reads
    // nothing and no line is found.
    LineReader list = [&] {
        try {
            return LineReader::open(listPath, RegionalSettings{});
        } catch (const ProgramError&) {
            return LineReader({}, RegionalSettings{});
        }
    }();
    while (list.linesLeft() > 0) {
        std::string line = list.readLine();
        // Drops the one closing character every line of the list carries.
        DropLastCharacter(line);
        std::vector<std::string> fields = SplitText(line, ",");
        if (fields.size() >= 2 && EqualsNoCase(fields[0], programName))
            return fields;
    }
    return std::nullopt;
}

bool IsHexDigest(const std::string& text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit)
            return false;
    }
    return true;
}

} // namespace

bool CheckForNewerVersion(const std::filesystem::path& listPath, const std::string& programName,
                          std::string& versionText, const ProgramVersion& running)
{
    const auto fields = ProgramLine(listPath, programName);
    if (!fields)
        return false;
    const std::string& version = (*fields)[1];
    const std::vector<std::string> parts = SplitText(version, ".");
    // Only the first three pieces are read, and missing ones stay 0: "1.1" gives 1, 1, 0.
    const std::vector<std::string>& numbers = parts.empty() ? std::vector<std::string>{version} : parts;
    float values[3] = {0, 0, 0};
    for (std::size_t k = 0; k < 3 && k < numbers.size(); ++k) {
        const auto value = VersionNumber(numbers[k]);
        // A piece that is not a number ends the check before versionText is touched.
        if (!value)
            return false;
        values[k] = *value;
    }
    const ProgramVersion listed{values[0], values[1], values[2]};
    versionText =
        SingleText(listed.major) + "." + SingleText(listed.minor) + "." + SingleText(listed.revision);
    return IsNewer(listed, running);
}

std::string ArchiveDigest(const std::filesystem::path& listPath, const std::string& programName)
{
    const auto fields = ProgramLine(listPath, programName);
    // A line without a third field, or one whose third field is not 64 hexadecimal digits, gives
    // an empty digest.
    if (!fields || fields->size() < 3)
        return {};
    const std::string& digest = (*fields)[2];
    return IsHexDigest(digest) ? digest : std::string{};
}

} // namespace zorv
