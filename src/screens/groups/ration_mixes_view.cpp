/*
 * Carries out the two-click Define Mix and Decompose Mix commands over the Ration tab's grid. The
 * first click of a command shows a hint and enters a marking mode. In that mode, click toggles
 * marks kept in marks_ by grid row: feed rows while defining, or a single mix row (tracked by
 * mixRowMarked_) while decomposing. The second click reads the marked rows, stores the grid into
 * the group through the Tab callbacks and changes the simulation's mixes. It then returns to Idle,
 * clears the marks and has the tab refill.
 */
#include "screens/groups/ration_mixes_view.h"

#include "core/number_format.h"
#include "core/shown_number.h"
#include "core/unique_names.h"
#include "core/unit_factors.h"

namespace zorv {

RationMixes::RationMixes(Simulation& sim, Dialogs& dialogs, Tab tab)
    : sim_(sim), dialogs_(dialogs), tab_(std::move(tab))
{
}

bool RationMixes::marked(int row) const
{
    // Rows beyond marks_ read as unmarked, because marks_ grows only when a row is set.
    return row >= 0 && row < static_cast<int>(marks_.size()) && marks_[static_cast<std::size_t>(row)];
}

const char* RationMixes::createMixCaption() const
{
    return mode_ == MixMarkMode::Defining ? kCreateMixCaption : kDefineMixCaption;
}

void RationMixes::filled()
{
    mode_ = MixMarkMode::Idle;
    clearMarks();
}

void RationMixes::setMark(int row, bool on)
{
    // Grows on demand: marking row 5 in an empty vector resizes it to 6, leaving rows 0 to 4
    // false.
    if (row >= static_cast<int>(marks_.size()))
        marks_.resize(static_cast<std::size_t>(row) + 1, false);
    marks_[static_cast<std::size_t>(row)] = on;
}

void RationMixes::clearMarks()
{
    marks_.clear();
    mixRowMarked_ = false;
}

bool RationMixes::click(int row, int col, bool leftAlone)
{
    // Returning false means no mark changed, so the screen has nothing to repaint.
    if (mode_ == MixMarkMode::Idle || !leftAlone || col != kRationNameColumn)
        return false;
    const RationSheet& sheet = tab_.sheet();
    const int feeds = sheet.feedRows();
    if (mode_ == MixMarkMode::Defining) {
        // Row 0 is the heading; feed rows run from 1 to feeds.
        if (row < 1 || row > feeds)
            return false;
        setMark(row, !marked(row));
        return true;
    }
    // Mix rows follow the feed rows: with 4 feeds and 2 mixes, only rows 5 and 6 count.
    if (row <= feeds || row > feeds + sheet.mixRows())
        return false;
    if (marked(row)) {
        setMark(row, false);
        mixRowMarked_ = false;
        return true;
    }
    if (mixRowMarked_)
        return false; // another mix is marked: it is unmarked first
    setMark(row, true);
    mixRowMarked_ = true;
    return true;
}

void RationMixes::endDefining()
{
    if (mode_ == MixMarkMode::Defining)
        mode_ = MixMarkMode::Idle;
}

void RationMixes::endDecomposing()
{
    if (mode_ == MixMarkMode::Decomposing)
        mode_ = MixMarkMode::Idle;
}

AnimalGroupClass& RationMixes::currentGroup() const
{
    return *sim_.AnimalGroupsCollection.at(sim_.CurrentGroupName);
}

// --- Define Mix ---------------------------------------------------------------

void RationMixes::createMixClicked()
{
    if (mode_ == MixMarkMode::Decomposing)
        return; // the button is hidden while a mix is being marked
    if (mode_ == MixMarkMode::Idle) {
        dialogs_.inform(kDefineMixHint, kDefineMixTitle, MessageIcon::Information);
        mode_ = MixMarkMode::Defining;
        return;
    }
    defineMix();
}

std::vector<MixSourceRow> RationMixes::markedFeedRows(const RationSheet& sheet) const
{
    // A shown pound quantity is turned to kilograms; metric keeps factor 1.
    const double factor = sim_.Metric ? 1.0 : kKilogramsPerPound;
    std::vector<MixSourceRow> rows;
    for (int row = 1; row <= sheet.feedRows(); ++row) {
        if (!marked(row))
            continue;
        MixSourceRow source{sheet.text(row, kRationNameColumn), std::nullopt};
        // A quantity cell that does not read as a number, such as "N/A", leaves the quantity
        // empty, but the row is still taken.
        if (const auto shown = ReadShownNumber(sheet.text(row, kRationQuantityColumn), sheet.display().style))
            source.quantity = static_cast<float>(*shown * factor);
        rows.push_back(std::move(source));
    }
    return rows;
}

std::string RationMixes::askMixName()
{
    for (;;) {
        const std::optional<std::string> answer = dialogs_.input(InputRequest{kMixNamePrompt, kDefineMixTitle, "", false});
        if (!answer || answer->empty())
            return {};
        // A name that reads as a number in the regional style is refused and asked for again.
        if (!ParseNumber(*answer, sim_.Regional))
            return *answer;
        dialogs_.inform(kNumericMixNameText, kNumericMixNameTitle, MessageIcon::Information);
    }
}

void RationMixes::defineMix()
{
    // Checked before storeRation, so an empty selection leaves the stored ration as it was.
    if (markedFeedRows(tab_.sheet()).empty()) {
        dialogs_.inform(kNoFeedsSelectedText, kNoFeedsSelectedTitle, MessageIcon::Information);
        endDefining();
        return;
    }
    // The grid's edits reach QtyFed before the mix is built from the group's quantities.
    tab_.storeRation();
    const std::string answer = askMixName();
    if (answer.empty()) {
        endDefining();
        clearMarks();
        return;
    }
    const std::string mixName = CreateUniqueMixName(sim_.MixesCollection, answer, answer);
    const auto refusal =
        DefineMixFromRation(sim_, currentGroup(), mixName, markedFeedRows(tab_.sheet()), sim_.DryMatterBasis);
    // The mode and marks end whether or not the definition is refused.
    endDefining();
    clearMarks();
    if (refusal) {
        dialogs_.inform(refusal->text, refusal->title, MessageIcon::Critical);
        return;
    }
    // The ration is refilled and the tree rebuilt only when the mix was defined.
    tab_.fillRation();
    tab_.setUpTree();
}

// --- Decompose Mix -------------------------------------------------------------

void RationMixes::decomposeMixClicked()
{
    // Checked before the mode, so with no mixes the hint never appears and the mode stays
    // unchanged.
    if (sim_.MixesCollection.empty()) {
        dialogs_.inform(kNoMixesText, kNoMixesTitle, MessageIcon::Information);
        return;
    }
    if (mode_ == MixMarkMode::Defining)
        return; // the button is hidden while feeds are being marked
    if (mode_ == MixMarkMode::Idle) {
        dialogs_.inform(kDecomposeMixHint, kDecomposeMixTitle, MessageIcon::Information);
        mode_ = MixMarkMode::Decomposing;
        mixRowMarked_ = false;
        return;
    }
    decompose();
}

void RationMixes::decompose()
{
    tab_.storeRation();
    const RationSheet& sheet = tab_.sheet();
    int markedRow = 0;
    // The loop stops at the first marked mix row; markedRow stays 0 when none is marked.
    for (int row = sheet.feedRows() + 1; row <= sheet.feedRows() + sheet.mixRows() && markedRow == 0; ++row)
        markedRow = marked(row) ? row : 0;
    if (markedRow == 0) {
        dialogs_.inform(kNoMixSelectedText, kNoMixSelectedTitle, MessageIcon::Information);
        endDecomposing();
        return;
    }
    DecomposeMix(sim_, sheet.text(markedRow, kRationNameColumn));
    endDecomposing();
    clearMarks();
    // fillInputs refills every tab, not only the ration.
    tab_.fillInputs();
    tab_.setUpTree();
}

} // namespace zorv
