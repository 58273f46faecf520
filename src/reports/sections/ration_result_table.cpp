/*
 * Provides one writer for the per-feed result tables of the ration sections, plus the grid-table
 * helpers they share. A caller fills a ResultTable and passes it to WriteResultTable. That writer
 * optionally fits the font to the samples, sizes a grid table and writes the header rows. It then
 * writes one row per fed feed, each cell through CellOf, and an optional totals row. Finally
 * EndGridTable aligns every cell and sets the column widths from the samples.
 */
#include "reports/sections/ration_result_table.h"
#include "reports/report_texts.h"
#include "reports/stored_results.h"

namespace zorv::sections {

namespace {

// A result cell before it is written: a fixed text, or a number with the
// pattern it is formatted with.
struct ResultCell {
    // Set when the cell shows fixed text such as "N/A" or a guard; otherwise `number` holds the
    // scaled value.
    std::optional<std::string> text;
    float number = 0;
};

// A feed's own value takes precedence over stored results. A missing stored result yields
// kNotApplicable. A guarded column shows its guard for any value not above 0, NaN included.
// Otherwise the value is scaled: with PercentColumn's scale of 100, a stored 0.42 becomes 42.
ResultCell CellOf(const AnimalGroupClass& group, const FedFeed& feed, const ResultColumn& column)
{
    std::optional<float> value;
    if (column.feedValue != nullptr)
        value = feed.feed->*column.feedValue;
    else
        value = StoredResult(group.*column.values, feed.index);
    if (!value)
        return {kNotApplicable};
    if (column.guarded && !(*value > 0))
        return {*column.guarded};
    return {std::nullopt, *value * column.scale};
}

} // namespace

void WriteHeaderRow(ReportDocument& doc, int row, int firstColumn, const std::vector<HeaderCell>& cells)
{
    // Each cell starts right after the span of the previous one; spans of 3 and 2 from column 2
    // place the cells at columns 2 and 5.
    int column = firstColumn;
    for (const HeaderCell& cell : cells) {
        doc.setCellText(row, column, cell.text);
        if (cell.span > 1)
            doc.setColumnSpan(row, column, cell.span);
        column += cell.span;
    }
}

void StartGridTable(ReportDocument& doc, int rows, int columns)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(columns);
    doc.setRows(rows);
}

void EndGridTable(ReportDocument& doc, const SampleRow& widths)
{
    // Document rows and columns are 1-based, so this range covers the whole table.
    doc.setAlignment(CellRange{1, 1, doc.rows(), doc.columns()}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, widths);
    doc.endTable();
}

ResultColumn EnergyColumn(std::string heading, SingleArray AnimalGroupResults::*values, std::string pattern,
                          float scale)
{
    ResultColumn column{std::move(heading), values, std::move(pattern), scale};
    column.guarded = "0.00";
    return column;
}

ResultColumn PercentColumn(std::string heading, SingleArray AnimalGroupResults::*values, float scale)
{
    ResultColumn column{std::move(heading), values, "0", scale, "%"};
    column.guarded = "0%";
    return column;
}

std::string ResultCellText(const ReportContext& report, const AnimalGroupClass& group, const FedFeed& feed,
                           const ResultColumn& column)
{
    const ResultCell cell = CellOf(group, feed, column);
    if (cell.text)
        return *cell.text;
    return report.format(cell.number, column.pattern) + column.suffix;
}

void WriteResultTable(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                      const ResultTable& table)
{
    ReportDocument& doc = report.doc;
    if (table.fit)
        FitSamples(doc, table.samples);
    // A groups row goes above the column headings when groups are given.
    const int headerRows = table.groups.empty() ? 1 : 2;
    const int feedRows = static_cast<int>(fed.size());
    // One extra column holds the feed names.
    const int columns = static_cast<int>(table.columns.size()) + 1;
    // For example, with groups, five fed feeds and totals, the table has 2 + 5 + 1 = 8 rows.
    StartGridTable(doc, headerRows + feedRows + (table.totals.empty() ? 0 : 1), columns);

    doc.setCellText(1, 1, kFeedNameHeading);
    if (!table.groups.empty())
        WriteHeaderRow(doc, 1, 2, table.groups);
    // The result headings go in the last header row, starting at column 2.
    for (int c = 0; c + 1 < columns; ++c)
        doc.setCellText(headerRows, c + 2, table.columns[c].heading);

    int row = headerRows;
    for (const FedFeed& feed : fed) {
        ++row;
        doc.setCellText(row, 1, feed.feed->FeedName);
        for (int c = 0; c + 1 < columns; ++c) {
            const ResultColumn& column = table.columns[c];
            // Text tables write the formatted string. Number tables pass the scaled value to
            // SetNumberCell, while fixed texts such as "N/A" or guards stay plain text.
            if (table.cells == ResultCells::Text) {
                doc.setCellText(row, c + 2, ResultCellText(report, group, feed, column));
                continue;
            }
            const ResultCell cell = CellOf(group, feed, column);
            if (cell.text)
                doc.setCellText(row, c + 2, *cell.text);
            else
                SetNumberCell(report, row, c + 2, cell.number, column.pattern);
        }
    }
    if (!table.totals.empty()) {
        ++row;
        doc.setCellText(row, 1, kTotalsLabel);
        // Extra totals beyond the result columns are dropped, and missing ones leave their cells
        // empty.
        for (int c = 0; c < static_cast<int>(table.totals.size()) && c + 1 < columns; ++c)
            doc.setCellText(row, c + 2, table.totals[c]);
    }
    // Explicit widths, when given, replace the samples for the column widths only; the samples
    // have already been used for the font fit.
    EndGridTable(doc, table.widths ? *table.widths : table.samples);
}

void AppendSamples(SampleRow& samples, int n, const std::string& text)
{
    // Inserts `n` copies of the same text at the end; `n` of 0 adds nothing.
    samples.insert(samples.end(), static_cast<std::size_t>(n), text);
}

} // namespace zorv::sections
