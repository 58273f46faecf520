/*
 * Mirrors the feeds in an EditedCells grid: row 0 holds headers, and rows 1 onward hold the first
 * 75 feeds across 89 columns. validate checks typed entries and couples concentrate with forage,
 * afterEdit reformats numbers, and writeBack stores edited cells into the feeds found by name.
 * With keepEdits, fill collects the edits before rebuilding and lays them over the fresh texts,
 * converting them if the units or style changed.
 */
#include "screens/inputs/feed_grid_view.h"

#include "core/data_file_limits.h"
#include "core/line_writer.h"
#include "core/number_format.h"
#include "core/text_encoding.h"
#include "screens/inputs/edit_inputs_view.h"
#include "screens/inputs/feed_columns_view.h"

#include <algorithm>

namespace zorv::inputs {
namespace {

bool HoldsNumber(FeedCell kind)
{
    return kind == FeedCell::Number || kind == FeedCell::Cost;
}

FeedCell KindOf(int col)
{
    return FeedColumns().at(static_cast<std::size_t>(col)).kind;
}

// The refusal of a text typed into the column headed header: characters no
// data file can hold, or more than one of its lines.
std::optional<MessageRequest> TextRefusal(const std::string& typed, const std::string& header)
{
    if (!FitsDataFileLine(typed))
        return MessageRequest{kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information,
                              MessageButtons::OK, 1};
    return TextTooLongRefusal(typed, header, kWindowCaption);
}

} // namespace

bool FeedGrid::fill(const Simulation& sim, bool keepEdits)
{
    // The old convention is saved before it is replaced, because restore rereads kept texts in it.
    const GridConvention before = shown_;
    // The edits must be gathered before reset below wipes the cells.
    const std::vector<KeptEdit> kept = keepEdits ? keptEdits() : std::vector<KeptEdit>{};
    shown_ = GridConvention::Of(sim);

    const int total = sim.FeedsCollection.size();
    // With 80 feeds, 75 rows are shown, the grid has 76 rows, and fill returns true.
    const int shownFeeds = std::min(total, kMaxFeedRows);
    cells_.reset(shownFeeds + 1, kFeedColumnCount);
    feeds_.clear();
    for (int col = 0; col < kFeedColumnCount; ++col)
        cells_.receive(0, col, FeedHeader(col, shown_.metric));
    for (int row = 1; row <= shownFeeds; ++row) {
        const FeedPtr& feed = sim.FeedsCollection.at(row);
        feeds_.push_back(feed);
        for (int col = 0; col < kFeedColumnCount; ++col)
            cells_.receive(row, col, FeedCellText(col, *feed, shown_), FeedCellStored(col, *feed));
    }
    restore(kept, before);
    return total > kMaxFeedRows;
}

BeforeEditAnswer FeedGrid::beforeEdit(int row, int col) const
{
    BeforeEditAnswer answer;
    (void)cells_.text(row, col); // a cell outside the grid is an error
    // The header row and the name column are never editable.
    if (row == 0 || col == kFeedName) {
        answer.refuse = true;
        return answer;
    }
    answer.list = FeedListFor(col);
    return answer;
}

ValidateAnswer FeedGrid::validate(int row, int col, const std::string& typed)
{
    ValidateAnswer answer;
    if (!HoldsNumber(KindOf(col))) {
        // The name is never edited; the texts take any text a data file
        // can hold.
        if (col == kFeedName)
            return answer;
        answer.refusal = TextRefusal(typed, FeedHeader(col, shown_.metric));
        answer.accept = !answer.refusal;
        return answer;
    }
    // A cell whose present text does not read as a number takes no typed number.
    if (!ReadNumber(cells_.text(row, col), shown_))
        return answer;
    const auto number = ReadNumber(typed, shown_);
    const auto range = FeedColumnRange(col);
    if (!number || !range)
        return answer;
    const auto value = static_cast<float>(*number);
    // The bounds are compared in float against the number in the unit shown.
    if (value < range->min || value > range->max)
        return answer;
    answer.accept = true;
    // Concentrate and forage shares of the dry matter add up to 100.
    if (col == kConcentrate || col == kForage) {
        const int other = col == kConcentrate ? kForage : kConcentrate;
        // Concentrate 35.5 sets forage to 64.5, shown with two decimals. set marks forage edited,
        // so writeBack stores it too.
        cells_.set(row, other, Shown(static_cast<float>(100.0 - static_cast<double>(value)), "0.00", shown_));
        answer.written.push_back({row, other});
    }
    return answer;
}

void FeedGrid::afterEdit(int row, int col, const std::string& text)
{
    // The text is stored first so a non-number still lands in the cell as typed.
    cells_.set(row, col, text);
    if (!HoldsNumber(KindOf(col)))
        return;
    if (const auto number = ReadNumber(text, shown_))
        cells_.set(row, col, FormatValue(*number, "0.00", shown_.style));
}

void FeedGrid::writeBack(Simulation& sim) const
{
    for (int row = 1; row < rows(); ++row) {
        // Rows are matched by name, not position; a feed no longer found is skipped.
        FeedPtr* found = sim.FeedsCollection.find(cells_.text(row, kFeedName));
        if (found == nullptr)
            continue;
        for (int col = 1; col < kFeedColumnCount; ++col) {
            if (cells_.edited(row, col))
                StoreFeedCell(col, cells_.text(row, col), **found, shown_);
        }
    }
}

std::vector<FeedGrid::KeptEdit> FeedGrid::keptEdits() const
{
    std::vector<KeptEdit> kept;
    for (int row = 1; row < rows(); ++row) {
        for (int col = 1; col < cols(); ++col) {
            if (cells_.edited(row, col))
                kept.push_back(
                    {feeds_[static_cast<std::size_t>(row - 1)], col, cells_.text(row, col), cells_.stored(row, col)});
        }
    }
    return kept;
}

void FeedGrid::restore(const std::vector<KeptEdit>& edits, const GridConvention& before)
{
    if (edits.empty())
        return;
    // A feed no longer among the shown rows maps to no place and gets -1 from PlaceOf.
    const auto rowOf = PlacesOf(feeds_, 1);
    const bool convert = !SameConvention(before, shown_);
    for (const KeptEdit& edit : edits) {
        const int row = PlaceOf(rowOf, edit.feed);
        // A value stored since the edit was made wins over it.
        if (row < 0 || FeedCellChanged(edit.col, edit.madeOn, cells_.stored(row, edit.col), shown_))
            continue;
        std::string text = edit.text;
        // Only when the convention changed is the old text reread in it; a text that is not a
        // number stays as typed.
        const auto number = convert ? ReadNumber(text, before) : std::nullopt;
        if (number && KindOf(edit.col) == FeedCell::Cost)
            text = CostText(CostFromShown(*number, before.metric), shown_);
        else if (number && KindOf(edit.col) == FeedCell::Number)
            text = FormatValue(*number, "0.00", shown_.style);
        // The original base is kept, not the freshly received value, so later fills still compare
        // against the value the edit was made on.
        cells_.keep(row, edit.col, text, edit.madeOn);
    }
}

} // namespace zorv::inputs
