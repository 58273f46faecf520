#include "core/line_reader.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace zorv {
namespace {

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            continue;
        lines.push_back(Windows1252ToUtf8(bytes.substr(start, i - start)));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(Windows1252ToUtf8(bytes.substr(start)));
    return lines;
}

// Data files never group digits, so a thousands separator is not skipped:
// a number written under another decimal separator ("0.5" where the comma is
// the separator) fails to convert instead of reading as another value.
double NumberOrThrow(std::string_view text, const RegionalSettings& regional)
{
    RegionalSettings ungrouped = regional;
    ungrouped.thousandsSeparator.clear();
    const NumberParse parse = ParseNumberText(text, ungrouped);
    switch (parse.status) {
    case NumberParse::Status::Ok: return parse.value;
    case NumberParse::Status::OutOfRange: throw ProgramError(ErrorNumber::Overflow);
    default: throw ProgramError(ErrorNumber::TypeMismatch);
    }
}

template <class Int>
Int WholeNumber(std::string_view text, const RegionalSettings& regional)
{
    const double rounded = RoundHalfEven(NumberOrThrow(text, regional));
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw ProgramError(ErrorNumber::Overflow);
    return static_cast<Int>(rounded);
}

} // namespace

double RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

float TextToSingle(std::string_view text, const RegionalSettings& regional)
{
    const double value = NumberOrThrow(text, regional);
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ProgramError(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

std::int16_t TextToInteger(std::string_view text, const RegionalSettings& regional)
{
    return WholeNumber<std::int16_t>(text, regional);
}

std::int32_t TextToLong(std::string_view text, const RegionalSettings& regional)
{
    return WholeNumber<std::int32_t>(text, regional);
}

bool TextToBoolean(std::string_view text, const RegionalSettings& regional)
{
    const std::string_view trimmed = TrimBlanks(text);
    if (EqualsNoCase(trimmed, "True"))
        return true;
    if (EqualsNoCase(trimmed, "False"))
        return false;
    return NumberOrThrow(trimmed, regional) != 0;
}

LineReader::LineReader(std::string_view bytes, RegionalSettings regional)
    : lines_(SplitLines(bytes)), regional_(std::move(regional))
{
    regional_.decimalSeparator = DataFileDecimalSeparator(regional_.decimalSeparator);
}

LineReader LineReader::open(const std::filesystem::path& path, const RegionalSettings& regional)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        const auto parent = path.parent_path();
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
            throw ProgramError(ErrorNumber::PathNotFound);
        throw ProgramError(ErrorNumber::FileNotFound);
    }
    if (std::filesystem::is_directory(status))
        throw ProgramError(ErrorNumber::PathFileAccessError);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ProgramError(ErrorNumber::PermissionDenied);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw ProgramError(ErrorNumber::DeviceIOError);
    return LineReader(bytes, regional);
}

std::string LineReader::readLine()
{
    if (next_ >= lines_.size())
        throw ProgramError(ErrorNumber::InputPastEndOfFile);
    return lines_[next_++];
}

float LineReader::readSingle()
{
    return TextToSingle(readLine(), regional_);
}

std::int16_t LineReader::readInteger()
{
    return TextToInteger(readLine(), regional_);
}

std::int32_t LineReader::readLong()
{
    return TextToLong(readLine(), regional_);
}

bool LineReader::readBoolean()
{
    return TextToBoolean(readLine(), regional_);
}

std::int64_t LineReader::readWholeNumberDown()
{
    const double value = std::floor(TextToSingle(readLine(), regional_));
    if (std::fabs(value) > 2147483647.0)
        throw ProgramError(ErrorNumber::Overflow);
    return static_cast<std::int64_t>(value);
}

void LineReader::skipLines(std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i)
        readLine();
}

void LineReader::requireLines(std::int64_t count) const
{
    if (count > 0 && static_cast<std::uint64_t>(count) > linesLeft())
        throw ProgramError(ErrorNumber::InputPastEndOfFile);
}

} // namespace zorv
