#include "core/line_writer.h"

#include "core/number_text.h"
#include "core/program_error.h"
#include "core/text_encoding.h"

#include <cmath>

namespace zorv {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string Printed(std::string numberText, bool negative)
{
    return (negative ? "" : " ") + numberText + " ";
}

} // namespace

std::string NumberText(float value, const RegionalSettings& regional)
{
    if (!std::isfinite(value))
        throw ProgramError(ErrorNumber::Overflow);
    return SingleText(value, regional.decimalSeparator);
}

std::string BooleanText(bool value)
{
    return value ? "True" : "False";
}

void LineWriter::text(std::string_view value)
{
    if (value.find('\r') != std::string_view::npos)
        throw UnwritableText(std::string(value));
    const auto bytes = Utf8ToWindows1252(value);
    if (!bytes)
        throw UnwritableText(std::string(value));
    rawLine(*bytes);
}

void LineWriter::singleText(float value)
{
    rawLine(NumberText(value, regional_));
}

void LineWriter::integerText(std::int64_t value)
{
    rawLine(IntegerText(value));
}

void LineWriter::booleanText(bool value)
{
    rawLine(BooleanText(value));
}

void LineWriter::printedSingle(float value)
{
    rawLine(Printed(NumberText(value, regional_), value < 0));
}

void LineWriter::printedInteger(std::int64_t value)
{
    rawLine(Printed(IntegerText(value), value < 0));
}

void LineWriter::rawLine(std::string_view ascii)
{
    bytes_.append(ascii);
    bytes_.append(kLineEnd);
    ++lines_;
}

} // namespace zorv
