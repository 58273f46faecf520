#include "screens/groups/minvit_supplement_view.h"

#include "core/minvit_feed.h"
#include "core/shown_number.h"
#include "core/unit_factors.h"

#include <cmath>
#include <optional>

namespace zorv {
namespace {

// The amount in kg per head per day an answer gives; no value, after the
// message, when the answer is refused. The answer is read as the grids read
// a typed number, so with the decimal comma on "0,5" is a half and never 5.
std::optional<float> AmountOf(const Simulation& sim, Dialogs& dialogs, const std::string& answer)
{
    const std::optional<double> value = ReadShownNumber(answer, sim.numberStyle());
    auto amount = value ? static_cast<float>(*value) : 0.0f;
    if (!value || !std::isfinite(amount)) {
        dialogs.inform(kNonNumericAmountText, kInvalidEntryTitle, MessageIcon::Critical);
        return std::nullopt;
    }
    if (!sim.Metric)
        amount = static_cast<float>(amount * kKilogramsPerPound);
    if (!(amount > 0)) {
        dialogs.inform(kAmountNotPositiveText, kInvalidEntryTitle, MessageIcon::Critical);
        return std::nullopt;
    }
    return amount;
}

} // namespace

std::string MinVitPrompt(const std::string& groupName, bool metric)
{
    return "This will create a Min/Vit feed which will be used to balance the minerals and vitamins of the " +
           groupName + " ration.\r\n\r\nHow many " + (metric ? "kg" : "lb") +
           " of this feed do you intend to include in the ration?";
}

void CreateMinVitFeed(Simulation& sim, Dialogs& dialogs, const MinVitTab& tab)
{
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(sim.CurrentGroupName);
    const std::string name = MinVitFeedName(group.Name);
    const SupplementUndo undo(sim, group.Name);

    if (RemoveSupplementFeed(sim, name)) {
        tab.removeFeedNode(name);
        tab.fillRation();
    }
    tab.storeRation();
    if (!sim.RunCompOnChange && group.TotalDMFed != 0)
        tab.runModel();

    const InputRequest question{MinVitPrompt(group.Name, sim.Metric), kMinVitTitle, "", false};
    for (;;) {
        const std::optional<std::string> answer = dialogs.input(question);
        if (!answer || answer->empty()) {
            undo.restore(sim);
            tab.fillRation();
            tab.setUpTree();
            return;
        }
        const std::optional<float> amount = AmountOf(sim, dialogs, *answer);
        if (!amount)
            continue;

        // The trial: the amount of a feed without minerals or vitamins.
        RemoveSupplementFeed(sim, name);
        InsertSupplementFeed(sim, MinVitTrialFeed(name, group.BreedType), group.Name, *amount);
        tab.fillRation();
        if (!tab.runModel())
            continue; // the run told what failed; its results are not this ration's
        const MinVitContents contents = ComputeMinVitContents(group.MinExcess_x.values(), *amount);
        if (contents.impossible >= 0) {
            dialogs.inform(MinVitImpossibleText(contents.impossible), kInvalidFeedAmountTitle, MessageIcon::Critical);
            continue;
        }

        RemoveSupplementFeed(sim, name);
        InsertSupplementFeed(sim, MinVitSupplementFeed(name, contents.contents), group.Name, *amount);
        tab.addFeedNode(name);
        tab.fillRation();
        tab.setUpTree();
        return;
    }
}

} // namespace zorv
