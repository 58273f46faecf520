// The text form of one feed: 94 lines, one field per line. A mix feed takes
// the first 87 of them (FeedName to VitEBio); the seven lines Starch_DM to
// IsoButyric follow only in the full record.
#pragma once

#include "core/feed.h"
#include "core/line_reader.h"
#include "core/line_writer.h"

namespace zorv {

inline constexpr int kFeedRecordLines = 94;
inline constexpr int kMixFeedRecordLines = 87;

void WriteFeedRecord(LineWriter& out, const FeedClass& feed, int lineCount = kFeedRecordLines);
// Reads lineCount lines into a new record; the fields without a line stay 0.
FeedPtr ReadFeedRecord(LineReader& in, int lineCount = kFeedRecordLines);

// Copies every field of the mix-feed record but the name (ReadOnly to
// VitEBio) from one feed to another; the other fields of the target stay.
void CopyMixFeedRecordFields(const FeedClass& source, FeedClass& target);

} // namespace zorv
