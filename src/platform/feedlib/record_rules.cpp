/*
 * Converts library records to and from FeedClass values. ReadLibraryRecord walks the field table
 * from LibraryFields(). For each field kind it converts a present value with ValueAsText,
 * ValueAsYesNo or ValueAsSingle and stores it through the member pointer the table holds.
 * WriteLibraryRecord walks the same table in the same order to build a record. The conversions
 * share LibraryFieldNumber for text that must read as a number, and ThrowIfNullElseMismatch for
 * values of no convertible kind, so every failure reaches the caller as a ProgramError.
 */
#include "platform/feedlib/record_rules.h"

#include "core/number_text.h"
#include "core/program_error.h"
#include "core/text_case.h"
#include "core/text_trim.h"
#include "platform/feedlib/library_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zorv::feedlib {
namespace {

// A number written in a text field: plain decimal or exponent form.
double LibraryFieldNumber(const std::string& text)
{
    // from_chars does not skip blanks itself, so spaces and tabs around the number are trimmed
    // first.
    const std::string_view trimmed = TrimBlanks(text, " \t");
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole trimmed text must be consumed: " 2.5e3 " gives 2500, while "12abc" stops at 'a',
    // so end falls short and TypeMismatch is thrown. Blank text is a mismatch too.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
        throw ProgramError(ErrorNumber::TypeMismatch);
    return value;
}

[[noreturn]] void ThrowIfNullElseMismatch(const FieldValue& value)
{
    // Null gives 94 (invalid use of Null); every other unconvertible kind gives 13.
    throw ProgramError(IsNull(value) ? ErrorNumber::InvalidUseOfNull : ErrorNumber::TypeMismatch);
}

} // namespace

std::string ValueAsText(const FieldValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<double>(&value))
        return DoubleText(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    // Reached only for kinds other than text, number and flag; being [[noreturn]] lets the
    // function end without a return.
    ThrowIfNullElseMismatch(value);
}

float ValueAsSingle(const FieldValue& value)
{
    double number = 0;
    if (const auto* stored = std::get_if<double>(&value))
        number = *stored;
    else if (const auto* text = std::get_if<std::string>(&value))
        number = LibraryFieldNumber(*text);
    else if (const auto* flag = std::get_if<bool>(&value))
        number = *flag ? -1.0 : 0.0;
    else
        ThrowIfNullElseMismatch(value);
    // The range check happens in double before narrowing: 1e39 exceeds the float maximum (about
    // 3.4e38) and throws Overflow, as do NaN and infinity.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        throw ProgramError(ErrorNumber::Overflow);
    return static_cast<float>(number);
}

bool ValueAsYesNo(const FieldValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* number = std::get_if<double>(&value))
        return *number != 0;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const std::string_view trimmed = TrimBlanks(*text, " \t");
        // "true" or " FALSE " match regardless of case. Any other text must read as a number,
        // nonzero meaning true, so "yes" throws TypeMismatch.
        if (EqualsNoCase(trimmed, "True"))
            return true;
        if (EqualsNoCase(trimmed, "False"))
            return false;
        return LibraryFieldNumber(*text) != 0;
    }
    ThrowIfNullElseMismatch(value);
}

void ReadLibraryRecord(const LibraryRecord& record, FeedClass& feed)
{
    for (const LibraryField& field : LibraryFields()) {
        const FieldValue* value = record.find(field.name);
        // A Null counts as absent, so the FeedClass field keeps its previous value.
        const bool present = value != nullptr && !IsNull(*value);
        switch (field.kind) {
        case FieldKind::Text:
            if (present)
                feed.*field.text = ValueAsText(*value);
            else if (field.text == &FeedClass::IntRefNum)
                feed.IntRefNum = kNoReferenceNumber;
            break;
        case FieldKind::YesNo:
            if (present)
                feed.*field.flag = ValueAsYesNo(*value);
            break;
        case FieldKind::Number:
            if (present)
                feed.*field.number = ValueAsSingle(*value);
            // This runs whether or not the record held the field, so a missing bioavailability on
            // a feed that holds 0 becomes 1. Only exactly 0 is replaced.
            if (field.bioavailability && feed.*field.number == 0)
                feed.*field.number = 1;
            break;
        }
    }
}

LibraryRecord WriteLibraryRecord(FeedClass& feed)
{
    // The feed passed in is changed as well as the record produced.
    feed.ReadOnly = false;
    std::vector<LibraryRecord::Field> fields;
    fields.reserve(kLibraryFieldCount);
    for (const LibraryField& field : LibraryFields()) {
        switch (field.kind) {
        case FieldKind::Text: fields.emplace_back(field.name, feed.*field.text); break;
        case FieldKind::YesNo: fields.emplace_back(field.name, feed.*field.flag); break;
        // The feed's float is widened to double for the record.
        case FieldKind::Number: fields.emplace_back(field.name, static_cast<double>(feed.*field.number)); break;
        }
    }
    return LibraryRecord(std::move(fields));
}

} // namespace zorv::feedlib
