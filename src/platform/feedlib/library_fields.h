// The table "Feed Library" of a feed-library database: its 88 fields, in the
// order the import reads them, each with the FeedClass field that holds the
// same value in the same unit.
#pragma once

#include "core/feed.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorv::feedlib {

inline constexpr const char* kFeedLibraryTable = "Feed Library";
inline constexpr const char* kFeedNameField = "Feed Name";
inline constexpr const char* kReadOnlyField = "Read Only";
inline constexpr const char* kCategoryField = "Category";
inline constexpr const char* kIfnField = "IFN";
// IntRefNum of a feed whose library record has no reference number.
inline constexpr const char* kNoReferenceNumber = "None";

enum class FieldKind { Text, YesNo, Number };

struct LibraryField {
    const char* name;
    FieldKind kind;
    std::string FeedClass::*text;  // Text fields
    bool FeedClass::*flag;         // Yes/No fields
    float FeedClass::*number;      // Number fields
    bool neededToQualify;          // a library must have it to enter the list
    bool bioavailability;          // a value of exactly 0 reads as 1
};

inline constexpr std::size_t kLibraryFieldCount = 88;
const std::array<LibraryField, kLibraryFieldCount>& LibraryFields();

// The first of the 80 fields a library needs that the table's field names
// lack, in the order they are checked; none when the table has them all.
// Names compare without regard to letter case, as the database's own do.
std::optional<std::string> FirstMissingNeededField(const std::vector<std::string>& tableFields);

} // namespace zorv::feedlib
