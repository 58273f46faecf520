// The group grid of the Edit Inputs window without its widget: one header
// row, one row per animal group, the 48 input columns, an empty column and
// one quantity column per feed. It fills itself from the simulation, says
// what an edit may offer and take, brings the row into step after an edit,
// and stores the edited cells back into the groups.
#pragma once

#include "core/simulation.h"
#include "screens/inputs/edited_cells_view.h"
#include "screens/inputs/grid_convention_view.h"
#include "screens/inputs/group_rules_view.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv::inputs {

class GroupGrid {
public:
  // Builds the grid from the simulation in the units, basis and number
  // style in force. A relative milk production outside 1 to 9 becomes 5
  // in the group. With keepEdits the cells edited since the last fill keep
  // their texts (the same group and column, shown in the convention now
  // in force) where the group still holds the value they were edited on;
  // every other cell shows the stored data. The group's quantity edits
  // also give way where a command replaced its ration whole since the
  // last fill (rationReplaced), whatever amounts it left.
  void fill(Simulation& sim, bool keepEdits);
  // A command replaced the group's ration whole (an optimizer's run, a
  // Reset): its quantity edits give way, at the next fill and in the
  // write-back before it. The group is the one of its row, known by
  // itself, not by where it lies in memory: a group made later in the
  // place of one removed is another.
  void rationReplaced(const AnimalGroupClass& group);

  const EditedCells& cells() const { return cells_; }
  int rows() const { return cells_.rows(); }
  int cols() const { return cells_.cols(); }
  const std::string& text(int row, int col) const { return cells_.text(row, col); }
  const GridConvention& convention() const { return shown_; }

  BeforeEditAnswer beforeEdit(int row, int col) const;
  // Whether the typed text may replace the cell's: a cell holding a number
  // takes only a number of its column's range.
  bool accepts(int row, int col, const std::string& typed) const;
  // The cell now holds text: it and the dependent cells of its row are
  // written; the cells written are returned, the edited one first.
  std::vector<CellRef> afterEdit(int row, int col, const std::string& text);

  // Stores every edited cell into its group (found by name) and leaves each
  // group's ration with one quantity per feed, in the order of the feeds
  // collection; a ration replaced whole since the last fill keeps what the
  // command put in.
  void writeBack(Simulation& sim) const;

private:
    struct FeedColumn {
        std::weak_ptr<FeedClass> feed;
        std::string name;
        float dm = 0; // the feed's dry matter when the grid was filled
    };
    struct KeptEdit {
        std::weak_ptr<AnimalGroupClass> group;
        int col;                       // an input column, or -1 for a quantity
        std::weak_ptr<FeedClass> feed; // the quantity's feed
        float feedDM = 0;              // its dry matter then
        std::string animalType;        // the row's animal type then
        std::string text;
        RecordValue madeOn; // the stored value the edit was made on
    };

    RowTexts rowTexts(int row) const;
    std::shared_ptr<AnimalGroupClass> groupOf(int row) const;
    // Whether a command replaced the ration of the row's group since the
    // last fill.
    bool rationReplacedIn(int row) const;
    bool isQuantity(int col) const { return col > kEmptyColumn && col < cols(); }
    const FeedColumn& feedOf(int col) const { return feeds_.at(static_cast<std::size_t>(col - kEmptyColumn - 1)); }
    void fillRow(int row, AnimalGroupClass& group);
    std::vector<KeptEdit> keptEdits() const;
    bool storedAnew(const KeptEdit& edit, int row, int col) const;
    void restore(const std::vector<KeptEdit>& edits, const GridConvention& before);
    std::string converted(const KeptEdit& edit, const GridConvention& before, int col) const;

    static constexpr int kEmptyColumn = 48;

    EditedCells cells_;
    GridConvention shown_;
    std::vector<std::weak_ptr<AnimalGroupClass>> groups_; // row r is groups_[r - 1]
    std::vector<FeedColumn> feeds_;                      // column 49 + k is feeds_[k]
    // The groups whose ration a command replaced since the last fill.
    std::vector<std::weak_ptr<AnimalGroupClass>> replaced_;
};

} // namespace zorv::inputs
