// One record of a feed-library table as plain data: its fields by name, each
// Null, a Yes/No value, a number or a text. Field names compare without
// regard to letter case, as the database's own names do.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zorv::feedlib {

// std::monostate is Null.
using FieldValue = std::variant<std::monostate, bool, double, std::string>;

inline bool IsNull(const FieldValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

class LibraryRecord {
public:
    using Field = std::pair<std::string, FieldValue>;

    LibraryRecord() = default;
    explicit LibraryRecord(std::vector<Field> fields) : fields_(std::move(fields)) {}

    // Sets the field's value, adding the field when the record lacks it.
    void set(std::string_view name, FieldValue value);

    // The field's value, or nullptr when the record has no such field.
    const FieldValue* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

} // namespace zorv::feedlib
