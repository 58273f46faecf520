// What the ration analysis sections share: the header rows of their tables
// and one writer for every table whose cells are
// stored per-feed results (a feed-name column, one column per result, an
// optional totals row).
#pragma once

#include "reports/section_frame.h"
#include "reports/stored_results.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorv::sections {

inline constexpr const char* kFeedNameHeading = "Feed Name";
inline constexpr const char* kTotalsLabel = "Totals";

// One header cell covering `span` columns.
struct HeaderCell {
    std::string text;
    int span = 1;
};

// The cells of one header row from `firstColumn` on, each after the span of
// the one before it.
void WriteHeaderRow(ReportDocument& doc, int row, int firstColumn, const std::vector<HeaderCell>& cells);

// A table at the current position with the grid border: start, border, size.
void StartGridTable(ReportDocument& doc, int rows, int columns);
// The grid alignment over the whole table, column widths from the texts, end.
void EndGridTable(ReportDocument& doc, const SampleRow& widths);

// One column of stored per-feed results.
struct ResultColumn {
    ResultColumn(std::string heading_, SingleArray AnimalGroupResults::*values_, std::string pattern_,
                 float scale_ = 1.0f, std::string suffix_ = {})
        : heading(std::move(heading_)), values(values_), pattern(std::move(pattern_)), scale(scale_),
          suffix(std::move(suffix_))
    {
    }

    std::string heading; // in the last header row
    SingleArray AnimalGroupResults::*values = nullptr;
    std::string pattern;
    float scale = 1.0f;     // applied to the stored value before formatting
    std::string suffix;     // after the formatted number ("%")
    // When set: shown instead of the number when the value is not above 0.
    std::optional<std::string> guarded;
    // A value of the feed itself instead of a stored result.
    float FeedClass::*feedValue = nullptr;
};

// A column of energy values; a stored value not above 0 shows as "0.00",
// whatever the energy pattern.
ResultColumn EnergyColumn(std::string heading, SingleArray AnimalGroupResults::*values, std::string pattern,
                          float scale);
// A column of whole percentages ("%" after the number); a stored value not
// above 0 shows as "0%".
ResultColumn PercentColumn(std::string heading, SingleArray AnimalGroupResults::*values, float scale);

enum class ResultCells {
    Text,  // the formatted text
    Number // the formatted text read back as a number (SetNumberCell)
};

struct ResultTable {
    // A first header row over the result columns (beside "Feed Name"); with
    // none the table has one header row.
    std::vector<HeaderCell> groups;
    std::vector<ResultColumn> columns;
    ResultCells cells = ResultCells::Text;
    // The texts of a "Totals" row below the feed rows; no row when empty.
    std::vector<std::string> totals;
    // Samples of the width fit (none when `fit` is false) and, unless
    // `widths` is given, of the column widths.
    SampleRow samples;
    bool fit = true;
    std::optional<SampleRow> widths;
};

// The text of a result column's cell for one feed ("N/A" when the stored
// results do not reach the feed).
std::string ResultCellText(const ReportContext& report, const AnimalGroupClass& group, const FedFeed& feed,
                           const ResultColumn& column);

// Width fit, then the table: header rows, one row per fed feed in
// collection order, the totals row.
void WriteResultTable(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                      const ResultTable& table);

// Appends `n` samples of the same text (one per column).
void AppendSamples(SampleRow& samples, int n, const std::string& text);

} // namespace zorv::sections
