/*
 * Looks up fields by a linear, case-insensitive search, so fields stay in the order first set and
 * no two names differ only in case.
 */
#include "platform/feedlib/library_record.h"

#include "core/text_case.h"

#include <algorithm>

namespace zorv::feedlib {

// Setting "cp (%dm)" where "CP (%DM)" exists replaces its value and keeps the stored spelling.
void LibraryRecord::set(std::string_view name, FieldValue value)
{
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& field) { return EqualsNoCase(field.first, name); });
    if (it != fields_.end())
        it->second = std::move(value);
    else
        fields_.emplace_back(std::string(name), std::move(value));
}

const FieldValue* LibraryRecord::find(std::string_view name) const
{
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& field) { return EqualsNoCase(field.first, name); });
    return it != fields_.end() ? &it->second : nullptr;
}

} // namespace zorv::feedlib
