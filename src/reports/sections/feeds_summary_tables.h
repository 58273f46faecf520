// The table frame the five tables of the feeds composition section share:
// one row per feed of the collection under one or more header rows, each
// column as wide as its width sample.
#pragma once

#include "core/feed.h"
#include "reports/report_context.h"
#include "reports/sections/ration_result_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::sections::feeds_summary {

// The text of a feed's cell; `position` is the feed's place in the feeds
// collection, from 1, which indexes the group's per-feed results.
using FeedCellText = std::function<std::string(const FeedClass& feed, int position)>;

struct FeedColumn {
    std::string header; // in the table's name row; empty for none
    std::string sample; // width sample
    FeedCellText value;
};

// A header row of cells that may span columns, from `firstColumn` on.
struct SpanningHeaderRow {
    int row = 1;
    int firstColumn = 1;
    std::vector<HeaderCell> cells;
};

struct FeedTable {
    std::string heading;
    int headerRows = 1;
    int nameRow = 1; // the header row that holds the columns' own headers
    std::vector<SpanningHeaderRow> spanningRows = {};
    std::vector<FeedColumn> columns = {}; // column 1 is the feed name
};

// "Feed Name", or the first feed name with more characters, and 10 blanks.
std::string FeedNameSample(const FeedCollection& feeds);

// Column 1 of every table.
FeedColumn FeedNameColumn(const FeedCollection& feeds);
// A stored feed value formatted with the pattern.
FeedColumn FeedValueColumn(const ReportContext& report, std::string header, int sampleBlanks,
                           float FeedClass::*field, std::string_view pattern = "0.00");

// Heading at BodyFontSize, the width fit of the samples, then the table with
// its header rows and one row per feed.
void WriteFeedTable(ReportContext& report, const FeedTable& table);

// Tables 4 and 5: minerals and vitamins, and their bio-availabilities.
FeedTable MineralsTable(const ReportContext& report);
FeedTable BioAvailabilitiesTable(const ReportContext& report);

} // namespace zorv::sections::feeds_summary
