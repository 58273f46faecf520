/*
 * Reads the feed table as CSV and gives named, typed access to its cells. Read loads the whole
 * file, and Parse splits it into records with a quoting state machine. The first record becomes
 * the column list, shared by pointer with every row, so each row can look up its columns on its
 * own. Rows must have exactly as many cells as the header. Column lookups are a linear search by
 * exact name.
 */
#include "feedlib-generator/source_table.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorv::feedlibgen {
namespace {

// Splits CSV text into records of cells.
std::vector<std::vector<std::string>> SplitRecords(std::string_view text)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    // Marks that the current line holds something, so a line of only a comma or "" still makes a
    // record while a truly blank line is skipped.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote to the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        // A quote outside quoting starts quoting even in the middle of a cell.
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(cell));
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF ends the line once; a lone CR or LF ends it too. Newlines inside quotes stay
            // in the cell.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (any || !cell.empty()) {
                record.push_back(std::move(cell));
                records.push_back(std::move(record));
            }
            record.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (quoted)
        throw std::runtime_error("The feed table ends inside a quoted cell.");
    // Keeps a last line that has no line ending.
    if (any || !cell.empty()) {
        record.push_back(std::move(cell));
        records.push_back(std::move(record));
    }
    return records;
}

// Gives the first column with that exact name.
std::size_t ColumnIndex(const std::vector<std::string>& columns, std::string_view column)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == column)
            return i;
    throw std::out_of_range("The feed table has no column " + std::string(column) + ".");
}

} // namespace

const std::string& SourceRow::text(std::string_view column) const
{
    return cells_.at(ColumnIndex(*columns_, column));
}

std::optional<double> SourceRow::number(std::string_view column) const
{
    const std::string& cell = text(column);
    if (cell.empty())
        return std::nullopt;
    double value = 0;
    // The whole cell must parse as a number, so "12.5%", a leading blank or a leading '+' throws
    // instead of giving a value.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size())
        throw std::runtime_error("Column " + std::string(column) + " holds \"" + cell + "\", which is not a number.");
    return value;
}

SourceTable SourceTable::Parse(std::string_view text)
{
    auto records = SplitRecords(text);
    if (records.empty())
        throw std::runtime_error("The feed table is empty.");
    SourceTable table;
    // The header fixes the cell count every later record must have.
    table.columns_ = std::make_shared<const std::vector<std::string>>(std::move(records.front()));
    for (std::size_t i = 1; i < records.size(); ++i) {
        // The number in the message counts records, not physical lines: skipped blank lines and
        // quoted newlines are not counted.
        if (records[i].size() != table.columns_->size())
            throw std::runtime_error("Line " + std::to_string(i + 1) + " of the feed table has "
                                     + std::to_string(records[i].size()) + " cells instead of "
                                     + std::to_string(table.columns_->size()) + ".");
        table.rows_.emplace_back(table.columns_, std::move(records[i]));
    }
    return table;
}

SourceTable SourceTable::Read(const std::filesystem::path& file)
{
    // Binary mode keeps CR characters, which SplitRecords treats as line endings.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

} // namespace zorv::feedlibgen
