// The amounts the grid search tries of each feed, and how many evaluations a
// search makes. Amounts are kg of dry matter per head per day.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zorv {

// One feed's range; entry i belongs to the i-th feed of the feeds collection.
struct FeedRangeEntry {
    std::string FeedName; // as the screen shows it; the search does not read it
    float Min = 0;
    float Max = 0;
    float Step = 0; // 0 or below: the feed stays at Min
};

// A feed with a step above 0 is varied.
inline bool IsStepped(const FeedRangeEntry& range)
{
    return range.Step > 0;
}

// How many amounts of a stepped feed the search tries: Min, Min + Step, ...
// as long as they do not pass Max. An amount that passes Max by no more than
// the rounding of single-precision input is Max itself, so a step that
// divides the range reaches Max. 0 when Max is below Min; 0 for a feed that
// is not stepped.
std::int64_t AmountCount(const FeedRangeEntry& range);

// Amount k (0 to AmountCount - 1) of a stepped feed: Min + k * Step,
// computed afresh for each k; Max where that passes Max within the rounding.
float AmountAt(const FeedRangeEntry& range, std::int64_t k);

// The model runs a search makes: with p(1) .. p(S) the amount counts of the
// stepped feeds in feed order, p(1) + p(1)p(2) + ... + p(1)p(2)...p(S). Each
// amount of a stepped feed is evaluated once and then starts a full pass over
// the stepped feeds after it.
double EvaluationCount(std::span<const FeedRangeEntry> ranges);

} // namespace zorv
