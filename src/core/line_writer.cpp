/*
 * Turns values into data-file lines and appends them to the writer's buffer. The typed writers
 * build UTF-8 text and pass it to line, which converts it to Windows-1252 and checks it against
 * the line bound. bytesLine and lossyText start from Windows-1252 bytes and go straight to append.
 * append checks the whole-file bound, adds CR LF and counts the line, so a refused line leaves
 * bytes_ and lines_ as they were.
 */
#include "core/line_writer.h"

#include "core/number_text.h"
#include "core/program_error.h"
#include "core/text_encoding.h"

#include <cmath>

namespace zorv {
namespace {

// Its two bytes count in append's size check along with each line's text.
constexpr std::string_view kLineEnd = "\r\n";

std::string Printed(std::string numberText, bool negative)
{
    // A non-negative number takes a blank where a minus sign would stand, and every printed number
    // ends in a blank: 5 gives " 5 ", -5 gives "-5 ".
    return (negative ? "" : " ") + numberText + " ";
}

} // namespace

std::string NumberText(float value, const RegionalSettings& regional)
{
    // NaN and infinity have no number text, so they throw Overflow (6) before SingleText is
    // reached.
    if (!std::isfinite(value))
        throw ProgramError(ErrorNumber::Overflow);
    // The same mapping LineReader applies to its separator, so a number written here reads back
    // under the same settings.
    return SingleText(value, DataFileDecimalSeparator(regional.decimalSeparator));
}

std::string BooleanText(bool value)
{
    return value ? "True" : "False";
}

bool FitsDataFileLine(std::string_view text)
{
    // A CR would split the line when it is read back; a lone LF is allowed because the reader
    // leaves it in the text.
    return text.find('\r') == std::string_view::npos && FitsWindows1252(text);
}

void LineWriter::text(std::string_view value)
{
    if (!FitsDataFileLine(value))
        throw UnwritableText(std::string(value));
    line(value);
}

void LineWriter::lossyText(std::string_view value)
{
    // Windows-1252 has one byte per character, so the cut below never splits a character.
    std::string bytes = Utf8ToWindows1252Lossy(value);
    if (bytes.size() > kMaxDataFileLineBytes)
        bytes.resize(kMaxDataFileLineBytes);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n')
            c = '?';
    }
    append(bytes);
}

void LineWriter::singleText(float value)
{
    line(NumberText(value, regional_));
}

void LineWriter::integerText(std::int64_t value)
{
    line(IntegerText(value));
}

void LineWriter::booleanText(bool value)
{
    line(BooleanText(value));
}

void LineWriter::printedSingle(float value)
{
    line(Printed(NumberText(value, regional_), value < 0));
}

void LineWriter::printedInteger(std::int64_t value)
{
    line(Printed(IntegerText(value), value < 0));
}

void LineWriter::line(std::string_view utf8)
{
    // The bound is checked after conversion because the UTF-8 length differs: "é" is two bytes in
    // UTF-8 and one here.
    const auto bytes = Utf8ToWindows1252(utf8);
    if (!bytes)
        throw UnwritableText(std::string(utf8));
    // item_ is the name set by the innermost live Item.
    if (bytes->size() > kMaxDataFileLineBytes)
        throw TextTooLong(item_);
    append(*bytes);
}

void LineWriter::bytesLine(std::string_view windows1252)
{
    // Only CR is refused; the bytes are already Windows-1252, so there is nothing to convert.
    if (windows1252.find('\r') != std::string_view::npos)
        throw UnwritableText(std::string(windows1252));
    if (windows1252.size() > kMaxDataFileLineBytes)
        throw TextTooLong(item_);
    append(windows1252);
}

void LineWriter::append(std::string_view windows1252)
{
    if (bytes_.size() + windows1252.size() + kLineEnd.size() > kMaxDataFileBytes)
        throw DataFileTooLarge();
    bytes_.append(windows1252);
    bytes_.append(kLineEnd);
    ++lines_;
}

} // namespace zorv
