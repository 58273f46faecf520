#include "core/line_reader.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

namespace zorv {
namespace {

// The number of lines of bytes; throws when one is longer than the bound.
std::size_t CountLines(std::string_view bytes)
{
    std::size_t lines = 0;
    std::size_t start = 0;
    for (std::size_t cr; (cr = bytes.find('\r', start)) != std::string_view::npos;) {
        if (cr - start > kMaxDataFileLineBytes)
            throw ProgramError(ErrorNumber::Overflow, "A line of the file is longer than any data file holds");
        ++lines;
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    if (bytes.size() - start > kMaxDataFileLineBytes)
        throw ProgramError(ErrorNumber::Overflow, "A line of the file is longer than any data file holds");
    return start < bytes.size() ? lines + 1 : lines;
}

ProgramError FileTooLarge()
{
    return ProgramError(ErrorNumber::Overflow, "The file is larger than any data file");
}

// A data file holds its numbers with the decimal separator of the system
// that wrote it: the user's own, or the point or the comma of another system.
// Data files never group digits, so a number line holds at most one
// separator and no thousands separator is skipped: "1.234" reads as 1.234
// under any system, never as 1234, and a line with two separators
// ("1,000.5", "1.5.2") is no number under any.
double NumberOrThrow(std::string_view text, const RegionalSettings& regional)
{
    RegionalSettings reading;
    reading.thousandsSeparator.clear();
    bool outOfRange = false;
    const std::string_view own = regional.decimalSeparator;
    const std::string_view separators[] = {own, ".", ","};
    for (std::size_t i = 0; i < std::size(separators); ++i) {
        const std::string_view separator = separators[i];
        if (separator.empty() || (i > 0 && separator == own))
            continue; // the user's own is tried first, once
        reading.decimalSeparator = separator;
        const NumberParse parse = ParseNumberText(text, reading);
        if (parse.status == NumberParse::Status::Ok)
            return parse.value;
        outOfRange = outOfRange || parse.status == NumberParse::Status::OutOfRange;
    }
    throw ProgramError(outOfRange ? ErrorNumber::Overflow : ErrorNumber::TypeMismatch);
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

LineReader::LineReader(std::string bytes, RegionalSettings regional)
    : bytes_(std::move(bytes)), lineCount_(CountLines(bytes_)), regional_(std::move(regional))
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
    // A folder is not a file, and neither is a pipe or a socket: reading one
    // would wait for as long as nothing writes into it.
    if (std::filesystem::is_directory(status) || std::filesystem::is_fifo(status) ||
        std::filesystem::is_socket(status))
        throw ProgramError(ErrorNumber::PathFileAccessError);
    const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(path, ec) : 0;
    if (!ec && size > kMaxDataFileBytes)
        throw FileTooLarge();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ProgramError(ErrorNumber::PermissionDenied);
    // A device or a file that grows while it is read stops at the bound too.
    constexpr std::size_t kChunk = 1u << 16;
    std::string bytes;
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size) + kChunk); // the last read asks for a whole chunk
    while (in) {
        const std::size_t held = bytes.size();
        if (held > kMaxDataFileBytes)
            throw FileTooLarge();
        bytes.resize(held + kChunk);
        in.read(bytes.data() + held, static_cast<std::streamsize>(kChunk));
        bytes.resize(held + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        throw ProgramError(ErrorNumber::DeviceIOError);
    if (bytes.size() > kMaxDataFileBytes)
        throw FileTooLarge();
    return LineReader(std::move(bytes), regional);
}

std::string_view LineReader::nextLineBytes()
{
    if (next_ >= lineCount_)
        throw ProgramError(ErrorNumber::InputPastEndOfFile);
    const std::string_view rest = std::string_view(bytes_).substr(at_);
    const std::size_t cr = rest.find('\r');
    const std::size_t length = cr == std::string_view::npos ? rest.size() : cr;
    at_ += length;
    if (at_ < bytes_.size()) {
        ++at_; // the CR
        if (at_ < bytes_.size() && bytes_[at_] == '\n')
            ++at_;
    }
    ++next_;
    return rest.substr(0, length);
}

std::string LineReader::readLine()
{
    return Windows1252ToUtf8(nextLineBytes());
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
        nextLineBytes();
}

void LineReader::requireLines(std::int64_t count) const
{
    if (count > 0 && static_cast<std::uint64_t>(count) > linesLeft())
        throw ProgramError(ErrorNumber::InputPastEndOfFile);
}

} // namespace zorv
