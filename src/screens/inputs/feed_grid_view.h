// The feed grid of the Edit Inputs window without its widget: one header
// row and one row per feed (the first 75 of the feeds collection) in 89
// columns. It fills itself from the feeds, says what an edit may offer and
// take, keeps concentrate and forage adding up to 100, and stores the edited
// cells back into the feeds.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"
#include "screens/inputs/edited_cells_view.h"
#include "screens/inputs/grid_convention_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::inputs {

struct ValidateAnswer {
    bool accept = false;
    // The message of a text refused: one no data file can hold, or one
    // longer than a line of it.
    std::optional<MessageRequest> refusal;
    std::vector<CellRef> written; // other cells the accepted entry wrote
};

class FeedGrid {
public:
    // Builds the grid from the first 75 feeds in the convention in force;
    // true when the collection holds more feeds than that. With keepEdits
    // the cells edited since the last fill keep their texts where the feed
    // still holds the value they were edited on.
    bool fill(const Simulation& sim, bool keepEdits);

    const EditedCells& cells() const { return cells_; }
    int rows() const { return cells_.rows(); }
    int cols() const { return cells_.cols(); }
    const std::string& text(int row, int col) const { return cells_.text(row, col); }

    BeforeEditAnswer beforeEdit(int row, int col) const;
    // The typed text against the column's range; an accepted concentrate or
    // forage share sets the other to the rest of 100.
    ValidateAnswer validate(int row, int col, const std::string& typed);
    // The cell now holds text: a number is shown again with two decimals.
    void afterEdit(int row, int col, const std::string& text);

    // Stores every edited cell into its feed, found by name.
    void writeBack(Simulation& sim) const;

private:
    struct KeptEdit {
        std::weak_ptr<FeedClass> feed;
        int col;
        std::string text;
        RecordValue madeOn; // the stored value the edit was made on
    };
    std::vector<KeptEdit> keptEdits() const;
    void restore(const std::vector<KeptEdit>& edits, const GridConvention& before);

    EditedCells cells_;
    GridConvention shown_;
    std::vector<std::weak_ptr<FeedClass>> feeds_; // row r is feeds_[r - 1]
};

} // namespace zorv::inputs
