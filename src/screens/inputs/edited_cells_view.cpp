/*
 * Keeps three row-major arrays of rows × cols cells: current texts, texts last received from the
 * data, and the stored values edits are made on. A cell counts as edited only while its current
 * and received texts differ.
 */
#include "screens/inputs/edited_cells_view.h"

#include "core/program_error.h"

namespace zorv::inputs {

void EditedCells::reset(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    // The product is taken in size_t, not int. After a reset every cell is empty in both text
    // arrays, so none is edited.
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    current_.assign(cells, std::string());
    received_.assign(cells, std::string());
    stored_.assign(cells, RecordValue());
}

void EditedCells::receive(int row, int col, const std::string& text)
{
    const std::size_t i = index(row, col);
    current_[i] = text;
    received_[i] = text;
}

void EditedCells::receive(int row, int col, const std::string& text, RecordValue stored)
{
    receive(row, col, text);
    stored_[index(row, col)] = std::move(stored);
}

void EditedCells::set(int row, int col, const std::string& text)
{
    current_[index(row, col)] = text;
}

// Only the current text changes, so the edit stays measured against the text just received, while
// its base stays the older value.
void EditedCells::keep(int row, int col, const std::string& text, RecordValue madeOn)
{
    set(row, col, text);
    stored_[index(row, col)] = std::move(madeOn);
}

bool EditedCells::edited(int row, int col) const
{
    const std::size_t i = index(row, col);
    return current_[i] != received_[i];
}

bool EditedCells::anyEdited() const
{
    return current_ != received_;
}

std::size_t EditedCells::index(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    // Row-major: in a grid of 89 columns, cell (2, 5) is at 2 × 89 + 5 = 183.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

} // namespace zorv::inputs
