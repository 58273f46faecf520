// How one row of the published feed table becomes a library feed: its
// category among the eight the browser lists, the Create Feed composition
// that supplies what the table does not give, and each field's derivation
// (data/README.md tells the same in prose).
#pragma once

#include "core/feed.h"
#include "feedlib-generator/source_table.h"

#include <optional>
#include <string>
#include <vector>

namespace zorv::feedlibgen {

inline constexpr std::size_t kMaxFeedNameLength = 40;

// Passage rates (% per hour) at which the undegraded protein at once and three
// times maintenance intake is worked out from the table's protein fractions.
inline constexpr double kForagePassageRate1X = 3.7;
inline constexpr double kForagePassageRate3X = 5.0;
inline constexpr double kConcentratePassageRate1X = 3.5;
inline constexpr double kConcentratePassageRate3X = 6.5;

// The library category of a row, one of the eight the browser lists. A
// source category without a rule throws std::runtime_error.
std::string LibraryCategory(const SourceRow& row);

// The Create Feed composition for a library category: the category's own, or
// for "By-Product Feed" and "Commercial Feed" the nearer of the energy and
// protein concentrates by crude protein (% of DM).
std::string CompositionCategory(const std::string& libraryCategory, std::optional<double> crudeProtein);

// Undegraded protein (% of CP) at a passage rate, from the row's protein
// fractions A, B, C (% of CP) and the B fraction's degradation rate; none
// when the row lacks any of them.
std::optional<double> UndegradedProtein(const SourceRow& row, double passageRate);

// The library feed of a row, under the table's own name (see LibraryFeedName).
FeedClass LibraryFeed(const SourceRow& row);

// A name of at most 40 characters that none of taken bears (letter case
// ignored): the name itself, shortened when too long, numbered when taken.
std::string LibraryFeedName(const std::string& name, const std::vector<std::string>& taken);

// Warm-season and tropical forages and the feeds grown with them.
bool GrownInWarmClimates(const std::string& name);

} // namespace zorv::feedlibgen
