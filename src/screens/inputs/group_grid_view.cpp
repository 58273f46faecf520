/*
 * GroupGrid mirrors a Simulation's animal groups in a cell grid. Row 0 holds the headers and each
 * later row one group, with columns 0 to 48 for its inputs and one column per feed from 49 for its
 * quantity fed. fill builds the grid from the model and can carry pending edits across a refill:
 * it drops an edit when a value stored since supersedes it, and otherwise converts the edit's text
 * to a new convention. beforeEdit, accepts and afterEdit gate single edits and spread them through
 * the column table and the rules, and writeBack stores only edited cells into the groups. Rows and
 * feed columns hold weak references, so a group or feed removed from the model is detected rather
 * than kept alive.
 */
#include "screens/inputs/group_grid_view.h"

#include "core/animal_group_texts.h"
#include "core/animal_type_defaults.h"
#include "core/keyed_collection.h"
#include "core/number_format.h"
#include "core/program_error.h"
#include "core/rounding.h"
#include "core/shown_number.h"
#include "screens/inputs/group_columns_view.h"
#include "screens/inputs/group_rules_view.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

namespace zorv::inputs {
namespace {

// The pattern that shows as many decimals as text has.
std::string PatternLike(const std::string& text, const GridConvention& shown)
{
    // With a decimal comma, "12,345" gives "0.000". A text without the separator, or with no
    // digits after it, gives "0".
    const std::string point = ShownNumberSeparators(shown.style).decimalSeparator;
    const auto at = text.find(point);
    if (at == std::string::npos)
        return "0";
    std::size_t decimals = 0;
    for (std::size_t i = at + point.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++decimals;
    return decimals == 0 ? "0" : "0." + std::string(decimals, '0');
}

} // namespace

void GroupGrid::fill(Simulation& sim, bool keepEdits)
{
    // The old convention and the edits are taken before shown_ and the cells are replaced, because
    // restore reads the kept texts in the old convention.
    const GridConvention before = shown_;
    const std::vector<KeptEdit> kept = keepEdits ? keptEdits() : std::vector<KeptEdit>{};
    shown_ = GridConvention::Of(sim);

    const int groups = sim.AnimalGroupsCollection.size();
    const int feeds = sim.FeedsCollection.size();
    // One header row plus one row per group; 49 fixed columns plus one per feed.
    cells_.reset(groups + 1, kFirstQuantityColumn + feeds);
    groups_.clear();
    feeds_.clear();

    for (int col = 0; col <= kGroupEmptyColumn; ++col)
        cells_.receive(0, col, GroupHeader(col, shown_.metric));
    for (const FeedPtr& feed : sim.FeedsCollection) {
        // Each feed's name and DM are captured now, so later quantity conversions use the dry
        // matter the column was filled with.
        feeds_.push_back({feed, feed->FeedName, feed->DM});
        cells_.receive(0, kGroupEmptyColumn + static_cast<int>(feeds_.size()),
                       QuantityHeader(feed->FeedName, shown_.metric));
    }
    int row = 0;
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        groups_.push_back(group);
        // Rows start at 1, and groups_[row - 1] belongs to each row.
        fillRow(++row, *group);
    }
    // Kept edits are restored before replaced_ is cleared, because storedAnew lets a replaced
    // ration override kept quantity edits. After that, new replacements are collected from empty.
    restore(kept, before);
    replaced_.clear();
}

void GroupGrid::fillRow(int row, AnimalGroupClass& group)
{
    for (int col = 0; col <= kGroupEmptyColumn; ++col) {
        // The relative milk production is a score from 1 to 9; the milk
        // column of a beef cow shows it.
        if (col == kMilkProduction && !(group.RelativeMilkProduction >= 1 && group.RelativeMilkProduction <= 9))
            group.RelativeMilkProduction = 5;
        // Each cell receives its text together with the stored value, which later change checks
        // compare against. This loop also writes the corrected score back into the group itself.
        cells_.receive(row, col, GroupCellText(col, group, shown_).value_or(std::string()),
                       GroupCellStored(col, group));
    }
    for (std::size_t k = 0; k < feeds_.size(); ++k) {
        const float* stored = group.QtyFed.find(feeds_[k].name);
        // A feed missing from the group's ration shows and stores 0.
        const float quantity = stored != nullptr ? *stored : 0.0f;
        cells_.receive(row, kFirstQuantityColumn + static_cast<int>(k), QuantityText(quantity, feeds_[k].dm, shown_),
                       static_cast<double>(quantity));
    }
}

RowTexts GroupGrid::rowTexts(int row) const
{
    RowTexts texts;
    // Only the input columns are gathered, indexed by GroupCol, for the lists and rules.
    for (int col = 0; col <= kGroupEmptyColumn; ++col)
        texts.push_back(cells_.text(row, col));
    return texts;
}

std::shared_ptr<AnimalGroupClass> GroupGrid::groupOf(int row) const
{
    // Row 1 maps to groups_[0]. at throws for a row beyond the groups, and a group no longer alive
    // raises ProgramError.
    auto group = groups_.at(static_cast<std::size_t>(row - 1)).lock();
    if (group == nullptr)
        throw ProgramError(ErrorNumber::InvalidProcedureCall);
    return group;
}

BeforeEditAnswer GroupGrid::beforeEdit(int row, int col) const
{
    BeforeEditAnswer answer;
    const std::string& current = cells_.text(row, col);
    // The header row and the name column are never edited; writeBack finds each row's group by
    // that name.
    if (row == 0 || col == 0) {
        answer.refuse = true;
        return answer;
    }
    // A quantity column whose header contains "(M)" is refused and flagged, so the caller can tell
    // this refusal apart from the others.
    if (isQuantity(col) && cells_.text(0, col).find("(M)") != std::string::npos) {
        answer.refuse = true;
        answer.mixFeedRefused = true;
        return answer;
    }
    if (col <= kGroupEmptyColumn) {
        const RowTexts texts = rowTexts(row);
        // The list is built from the row's texts as shown, so it follows unsaved edits of the
        // animal type or breed.
        answer.list = GroupListFor(col, texts);
        if (col == kGrade && texts[kAnimalType] != kGrowingFinishing) {
            answer.list.clear();
            answer.refuse = true;
        }
    }
    // An N/A cell is refused in any column.
    if (current == kNotApplicable)
        answer.refuse = true;
    return answer;
}

bool GroupGrid::accepts(int row, int col, const std::string& typed) const
{
    if (!ReadNumber(cells_.text(row, col), shown_))
        return true; // a text, or a cell left empty, takes any text
    const auto number = ReadNumber(typed, shown_);
    // A quantity cell checks the dry matter the typed number stands for, using the DM captured at
    // fill.
    if (isQuantity(col))
        return number && QuantityInRange(*number, feedOf(col).dm, shown_);
    // The range follows the animal type as shown in the row, so an unsaved switch to a lactating
    // beef cow already limits milk to 1 to 9.
    const auto range = GroupColumnRange(col, cells_.text(row, kAnimalType), shown_.metric);
    if (!range)
        return true;
    if (!number)
        return false;
    const auto value = static_cast<float>(*number);
    // Days to Feed, for example, accepts 365 but refuses 366.
    return value >= range->min && value <= range->max;
}

std::vector<CellRef> GroupGrid::afterEdit(int row, int col, const std::string& text)
{
    // The edited text is set first so the rules below read it through rowTexts.
    cells_.set(row, col, text);
    std::vector<CellRef> written{{row, col}};
    // Headers, names and quantity columns trigger no rules.
    if (row == 0 || col == 0 || col > kGroupEmptyColumn)
        return written;
    for (const RuleCell& cell : DependentCells(col, *groupOf(row), rowTexts(row), shown_)) {
        // A rule cell taken from the stored group is received like fill's cells. A rule cell
        // worked out from the texts is set like the user's edit.
        if (cell.fromStored)
            cells_.receive(row, cell.col, cell.text);
        else
            cells_.set(row, cell.col, cell.text);
        written.push_back({row, cell.col});
    }
    return written;
}

void GroupGrid::writeBack(Simulation& sim) const
{
    // The first column of each feed name wins, so the later columns of a repeated name are never
    // read.
    KeyedCollection<int> columnOfFeed;
    for (std::size_t k = 0; k < feeds_.size(); ++k) {
        if (!columnOfFeed.contains(feeds_[k].name))
            columnOfFeed.add(feeds_[k].name, kFirstQuantityColumn + static_cast<int>(k));
    }
    for (int row = 1; row < rows(); ++row) {
        AnimalGroupPtr* found = sim.AnimalGroupsCollection.find(cells_.text(row, kName));
        // A group renamed or removed since the fill is not found by its name, and its row is
        // skipped.
        if (found == nullptr)
            continue;
        AnimalGroupClass& group = **found;
        // In column order: the grade, milk and breed rules read the animal
        // type and breeding system as just stored.
        const float shrunkBefore = group.SBW;
        // Only edited cells are stored, and a text that fails to convert leaves its field as it
        // was. Column 48 and the quantity columns are excluded.
        for (int col = 1; col < kGroupEmptyColumn; ++col) {
            if (cells_.edited(row, col))
                StoreGroupCell(col, cells_.text(row, col), group, shown_);
        }
        // The grid has no full weight: it follows a new shrunk weight, as on
        // the Description tab, so the model never runs on the old animal's.
        if (group.SBW != shrunkBefore)
            group.FBW = FullBodyWeight(group.SBW);
        QuantityCollection ration;
        bool rationEdited = false;
        const bool replaced = rationReplacedIn(row);
        float total = 0;
        // The ration is rebuilt over the model's feeds in their current order: feeds deleted since
        // the fill drop out, and feeds the group never had get 0.
        for (const FeedPtr& feed : sim.FeedsCollection) {
            const float* stored = group.QtyFed.find(feed->FeedName);
            float quantity = stored != nullptr ? *stored : 0.0f;
            if (const int* col = columnOfFeed.find(feed->FeedName);
                col != nullptr && cells_.edited(row, *col) && !replaced) {
                // The DM captured at fill converts an as-fed text; a text that does not convert
                // keeps the stored quantity.
                if (const auto typed = QuantityFromText(cells_.text(row, *col), feedOf(*col).dm, shown_)) {
                    quantity = *typed;
                    rationEdited = true;
                }
            }
            ration.add(feed->FeedName, quantity);
            total += quantity;
        }
        group.QtyFed = std::move(ration);
        // The group's total intake is its ration's, as the Ration tab keeps it.
        if (rationEdited)
            group.TotalDMFed = total;
    }
}

std::vector<GroupGrid::KeptEdit> GroupGrid::keptEdits() const
{
    std::vector<KeptEdit> kept;
    // Rows and columns start at 1, because headers and names are never edits.
    for (int row = 1; row < rows(); ++row) {
        for (int col = 1; col < cols(); ++col) {
            if (!cells_.edited(row, col))
                continue;
            // The animal type shown at edit time is kept, so converted can tell whether a milk
            // cell held a beef cow's score.
            KeptEdit edit{groups_[static_cast<std::size_t>(row - 1)],
                          col,
                          {},
                          0,
                          cells_.text(row, kAnimalType),
                          cells_.text(row, col),
                          cells_.stored(row, col)};
            if (isQuantity(col)) {
                // Quantity edits are keyed by feed rather than by column, because feed columns can
                // move between fills. The kept DM converts the typed as-fed text later.
                edit.col = -1;
                edit.feed = feedOf(col).feed;
                edit.feedDM = feedOf(col).dm;
            }
            kept.push_back(std::move(edit));
        }
    }
    return kept;
}

void GroupGrid::rationReplaced(const AnimalGroupClass& group)
{
    // Every row holding this very group object is marked, and the mark lasts until the next fill
    // clears replaced_.
    for (const std::weak_ptr<AnimalGroupClass>& row : groups_) {
        if (row.lock().get() == &group)
            replaced_.push_back(row);
    }
}

bool GroupGrid::rationReplacedIn(int row) const
{
    const std::weak_ptr<AnimalGroupClass>& group = groups_.at(static_cast<std::size_t>(row - 1));
    // Neither owner_before orders the two, so they share an owner. The match holds even after the
    // group has expired.
    return std::ranges::any_of(replaced_, [&group](const std::weak_ptr<AnimalGroupClass>& replaced) {
        return !replaced.owner_before(group) && !group.owner_before(replaced);
    });
}

// Whether the group of row now holds another value than the one the edit
// was made on (the grid just filled at row and col), in its own cell; a
// quantity's also gives way to a ration replaced whole.
bool GroupGrid::storedAnew(const KeptEdit& edit, int row, int col) const
{
    // Input columns compare through the column's display rules, using the group's current stored
    // animal type.
    if (edit.col >= 0)
        return GroupCellChanged(col, edit.madeOn, cells_.stored(row, col), groupOf(row)->AnimalType, shown_);
    if (rationReplacedIn(row))
        return true;
    const auto* then = std::get_if<double>(&edit.madeOn);
    const auto* now = std::get_if<double>(&cells_.stored(row, col));
    // If either value is not a number, the edit is not treated as superseded.
    return then != nullptr && now != nullptr &&
           QuantityChanged(static_cast<float>(*then), static_cast<float>(*now), feedOf(col).dm, shown_);
}

void GroupGrid::restore(const std::vector<KeptEdit>& edits, const GridConvention& before)
{
    if (edits.empty())
        return;
    // Places are found by object identity, so a kept edit finds its group and feed even if their
    // order changed. A negative place means the object is gone.
    const auto rowOf = PlacesOf(groups_, 1);
    std::vector<std::weak_ptr<FeedClass>> feeds;
    for (const FeedColumn& column : feeds_)
        feeds.push_back(column.feed);
    const auto colOf = PlacesOf(feeds, kFirstQuantityColumn);
    struct Target {
        const KeptEdit* edit;
        int row;
        int col;
    };
    // Targets are gathered first so that the animal-type and breeding-system sets are complete
    // before any cell is tested for N/A.
    std::vector<Target> targets;
    std::unordered_set<int> typeKept;   // rows whose animal type is an edit
    std::unordered_set<int> systemKept; // and whose breeding system is
    for (const KeptEdit& edit : edits) {
        const int row = PlaceOf(rowOf, edit.group);
        const int col = edit.col < 0 ? PlaceOf(colOf, edit.feed) : edit.col;
        // A value stored since the edit was made wins over it.
        if (row < 0 || col < 0 || storedAnew(edit, row, col))
            continue;
        targets.push_back({&edit, row, col});
        if (col == kAnimalType)
            typeKept.insert(row);
        if (col == kBreedingSystem)
            systemKept.insert(row);
    }
    for (const Target& t : targets) {
        // A cell the stored data no longer lets apply stays "N/A", unless
        // the row's own edits make it apply.
        const bool rowRuled = typeKept.contains(t.row) || systemKept.contains(t.row);
        // A kept Days Pregnant edit on a row now stored as growing/finishing, for example, stays
        // N/A unless the row's animal type or breeding system edit was kept too.
        if (cells_.text(t.row, t.col) == kNotApplicable && t.edit->text != kNotApplicable && !rowRuled)
            continue;
        // The converted text is kept with the original madeOn, so a later refill still compares
        // against the value the edit was first made on.
        cells_.keep(t.row, t.col, converted(*t.edit, before, t.col), t.edit->madeOn);
    }
    // Cells the new animal type shows from the stored group follow the
    // stored data as it is now.
    for (const int row : typeKept) {
        for (const RuleCell& cell :
             AnimalTypeCells(cells_.text(row, kAnimalType), *groupOf(row), rowTexts(row), shown_)) {
            // Cells the user edited are left as they are.
            if (cell.fromStored && !cells_.edited(row, cell.col))
                cells_.receive(row, cell.col, cell.text);
        }
    }
}

std::string GroupGrid::converted(const KeptEdit& edit, const GridConvention& before, int col) const
{
    // Under the same convention the text is kept verbatim, decimals and all.
    if (SameConvention(before, shown_))
        return edit.text;
    const auto number = ReadNumber(edit.text, before);
    // A text that is no number, such as a list choice or N/A, is kept unchanged.
    if (!number)
        return edit.text;
    if (edit.col < 0) {
        // Quantities go back to dry matter with the DM and convention in force at the edit, and
        // then out again with the feed's DM now.
        const auto quantity = QuantityFromText(edit.text, edit.feedDM, before);
        return quantity ? QuantityText(*quantity, feedOf(col).dm, shown_) : edit.text;
    }
    const GroupColumn& column = GroupColumns()[static_cast<std::size_t>(col)];
    // The typed decimal count is kept: in the same units, "1,25" typed with a decimal comma shows
    // as "1.25" under a decimal point.
    const std::string pattern = PatternLike(edit.text, before);
    switch (column.kind) {
    // Counts go to plain digits with halves rounded to even, so 2.5 gives "2".
    case GroupCell::Count: return std::to_string(static_cast<long long>(RoundHalfEven(*number)));
    case GroupCell::Whole: return FormatValue(RoundHalfEven(*number), "0", shown_.style);
    case GroupCell::Number:
        return ShowInUnit(StoredFromUnit(*number, column.unit, before.metric), column.unit, pattern.c_str(), shown_);
    case GroupCell::Milk: {
        // The animal type shown at edit time decides whether the milk cell was a unitless score.
        const GroupUnit unit = edit.animalType == kLactatingBeefCow ? GroupUnit::None : column.unit;
        return ShowInUnit(StoredFromUnit(*number, unit, before.metric), unit, pattern.c_str(), shown_);
    }
    default: return edit.text;
    }
}

} // namespace zorv::inputs
