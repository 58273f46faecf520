// The published feed table the built-in libraries are made from: a CSV file
// with a header line, one feed a row. An empty cell means the table gives no
// value.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::feedlibgen {

using SourceColumns = std::shared_ptr<const std::vector<std::string>>;

// One row, read through its table's column names.
class SourceRow {
public:
    SourceRow(SourceColumns columns, std::vector<std::string> cells)
        : columns_(std::move(columns)), cells_(std::move(cells))
    {
    }

    // The cell's text; throws std::out_of_range for a column the table lacks.
    const std::string& text(std::string_view column) const;
    // The cell's number; none when the cell is empty. A cell that is not a
    // number throws std::runtime_error.
    std::optional<double> number(std::string_view column) const;

private:
    SourceColumns columns_;
    std::vector<std::string> cells_;
};

class SourceTable {
public:
    // Parses CSV text: fields separated by commas, quoted with '"' (a doubled
    // quote inside stands for one), lines ending in LF or CR LF. Throws
    // std::runtime_error for a row whose cell count differs from the header's.
    static SourceTable Parse(std::string_view text);
    static SourceTable Read(const std::filesystem::path& file);

    const std::vector<std::string>& columns() const { return *columns_; }
    const std::vector<SourceRow>& rows() const { return rows_; }

private:
    SourceColumns columns_;
    std::vector<SourceRow> rows_;
};

} // namespace zorv::feedlibgen
