// Between a library record and a FeedClass: the reading rules of the import
// and the writing rules of the user-created library. Both work on plain
// records, so they are the same whether the record came from a file or not.
#pragma once

#include "core/feed.h"
#include "platform/feedlib/library_record.h"

#include <string>

namespace zorv::feedlib {

// Reads the 88 fields of the record into feed, one at a time:
// - a field the record lacks, or a Null, leaves its FeedClass field as it was;
// - "IFN" Null or missing gives IntRefNum "None", a number gives its text;
// - a bioavailability equal to exactly 0 afterwards (read, missing or Null on
//   a new feed) becomes 1; any other value, negative ones included, stays.
// "Feed Name" is read like the rest; an import into a mix renames the feed
// afterwards. A value that does not convert to its field's type throws
// ProgramError (13 type mismatch, 6 overflow).
void ReadLibraryRecord(const LibraryRecord& record, FeedClass& feed);

// The record of a feed for the user-created library: all 88 fields from the
// feed as it stands ("IFN" "None" stays that text), with "Read Only" False.
// The feed itself becomes not read-only as well.
LibraryRecord WriteLibraryRecord(FeedClass& feed);

// Conversions of a field's value, as the reader makes them. They throw
// ProgramError: 94 (invalid use of Null) for Null, 13 for a value of the
// wrong kind, 6 for a number beyond a Single.
std::string ValueAsText(const FieldValue& value);
float ValueAsSingle(const FieldValue& value);
bool ValueAsYesNo(const FieldValue& value);

} // namespace zorv::feedlib
