/*
 * Turns a group's ration and the user's feed limits into grid texts and back again. DisplayFactor
 * is the one conversion from kg DM/d into the shown unit and basis: AmountText multiplies by it,
 * and LimitInKgDM undoes it step by step. Both give up on an as-fed feed without dry matter.
 * RationRowsAtSetUp builds one row per feed in the collection's order, keeping limits the grid
 * held under the same feed name. LimitsInKgDM reads the rows back by that same order, so the rows
 * must cover every feed and follow the collection. The edit checks decide which limit cells change
 * and what numbers they take.
 */
#include "screens/optimizer/least_cost_ration_view.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "screens/optimizer/least_cost_cell_number_view.h"

#include <algorithm>

namespace zorv {
namespace {

constexpr const char* kAmountPattern = "0.00";

// kg DM/d into the display unit and basis, and back.
std::optional<double> DisplayFactor(const FeedClass& feed, const Simulation& sim)
{
    // Example: English units, as-fed, DM 40 gives kPoundsPerKilogram × 2.5, so 4 kg DM shows as 10
    // kg as fed, then in pounds.
    double factor = sim.Metric ? 1.0 : kPoundsPerKilogram;
    if (!sim.DryMatterBasis) {
        // A DM of 0 would divide by zero; nullopt lets AmountText show "N/A" and LimitInKgDM count
        // 0.
        if (feed.DM == 0)
            return std::nullopt;
        factor *= 100.0 / feed.DM;
    }
    return factor;
}

// The default maximum is 50.00 in kg and 100.00 in lb, not the same amount converted.
std::string DefaultMaxText(bool metric, const NumberStyle& style)
{
    return FormatValue(metric ? 50.0 : 100.0, kAmountPattern, style);
}

// Takes the row by value and returns the changed copy. A mix feed's min and max both become its
// own amount, reformatted, which pins the optimizer to what the group eats of it now.
FeedRowTexts DefaultLimits(FeedRowTexts row, bool metric, const NumberStyle& style)
{
    if (IsMixFeedName(row.name)) {
        row.min = LimitCellAfterEdit(row.value, style);
        row.max = row.min;
    } else {
        row.min = FormatValue(0.0, kAmountPattern, style);
        row.max = DefaultMaxText(metric, style);
    }
    return row;
}

// The row the grid showed for a feed. The rows go with the names they show,
// so a feed that left the collection since does not hand its limits to the
// feed that moved up into its row.
const FeedRowTexts* ShownRowOf(const std::vector<FeedRowTexts>& shown, const std::string& feedName)
{
    // The first row with exactly that name wins; later rows of the same name are ignored.
    const auto it = std::ranges::find_if(shown, [&](const FeedRowTexts& row) { return row.name == feedName; });
    return it == shown.end() ? nullptr : &*it;
}

} // namespace

bool IsMixFeedName(std::string_view name)
{
    // The mark counts anywhere in the name, not only at its end.
    return name.find(kMixFeedMark) != std::string_view::npos;
}

const char* RationPageCaption(bool dryMatterBasis)
{
    return dryMatterBasis ? "Ration Values  -  Dry Matter Basis" : "Ration Values  -  As-Fed Basis";
}

const char* AmountUnitText(bool metric)
{
    return metric ? "kg/d" : "lb/d";
}

std::array<std::string, 4> RationHeaders(bool metric)
{
    // Metric gives "Value (kg/d)", "Min (kg/d)" and "Max (kg/d)".
    const std::string unit = std::string(" (") + AmountUnitText(metric) + ")";
    return {"Feed Name", "Value" + unit, "Min" + unit, "Max" + unit};
}

std::string AmountText(float kgDM, const FeedClass& feed, const Simulation& sim)
{
    const std::optional<double> factor = DisplayFactor(feed, sim);
    if (!factor)
        return kNotApplicable;
    // Example: metric on the dry-matter basis has a factor of 1, so 7.5 kg DM reads "7.50".
    return FormatValue(static_cast<float>(kgDM * *factor), kAmountPattern, sim.numberStyle());
}

bool FeedListChanged(const std::vector<std::string>& feedNameList, const FeedCollection& feeds)
{
    // A difference in count is enough; the names are compared only when the counts match. The
    // collection is 1-based through at(i), while the list is 0-based.
    if (static_cast<int>(feedNameList.size()) != feeds.size())
        return true;
    for (int i = 1; i <= feeds.size(); ++i)
        if (feedNameList[static_cast<std::size_t>(i - 1)] != feeds.at(i)->FeedName)
            return true;
    return false;
}

std::vector<std::string> FeedNameList(const FeedCollection& feeds)
{
    std::vector<std::string> names;
    // Follows the collection's order, which is the order FeedListChanged compares against.
    for (const FeedPtr& feed : feeds)
        names.push_back(feed->FeedName);
    return names;
}

std::vector<FeedRowTexts> RationRowsAtSetUp(const Simulation& sim, const AnimalGroupClass& group,
                                            const std::vector<FeedRowTexts>& shown, bool feedListChanged)
{
    const NumberStyle style = sim.numberStyle();
    std::vector<FeedRowTexts> rows;
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i) {
        const FeedClass& feed = *sim.FeedsCollection.at(i);
        FeedRowTexts row;
        row.name = feed.FeedName;
        row.value = AmountText(group.QtyFed.at(feed.FeedName), feed, sim);
        const FeedRowTexts defaults = DefaultLimits(row, sim.Metric, style);
        // A mix feed is held at what the group eats of it now; nobody types
        // its limits, so there is nothing of the user's to keep.
        const FeedRowTexts* before =
            feedListChanged || IsMixFeedName(feed.FeedName) ? nullptr : ShownRowOf(shown, feed.FeedName);
        // An empty kept text falls back to the default, so a cleared cell gets the default limit
        // rather than counting 0.
        row.min = before && !before->min.empty() ? before->min : defaults.min;
        row.max = before && !before->max.empty() ? before->max : defaults.max;
        rows.push_back(std::move(row));
    }
    return rows;
}

float LimitInKgDM(const std::string& text, const FeedClass& feed, const Simulation& sim)
{
    const std::optional<double> factor = DisplayFactor(feed, sim);
    if (!factor)
        return 0; // no dry matter in any amount of the feed
    // A text that is not a number counts 0.
    const float shown = CellNumber(text, sim.numberStyle()).value_or(0.0f);
    double kg = shown;
    // Undoes DisplayFactor in reverse: pounds to kg first, then as fed to dry matter. With DM 40,
    // 10 kg as fed gives 4 kg DM.
    if (!sim.Metric)
        kg /= kPoundsPerKilogram;
    if (!sim.DryMatterBasis)
        kg *= feed.DM / 100.0;
    return static_cast<float>(kg);
}

FeedLimits LimitsInKgDM(const std::vector<FeedRowTexts>& rows, const Simulation& sim)
{
    FeedLimits limits;
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i) {
        const FeedClass& feed = *sim.FeedsCollection.at(i);
        // rows.at throws when there are fewer rows than feeds; extra rows, such as "Total", are
        // never read.
        const FeedRowTexts& row = rows.at(static_cast<std::size_t>(i - 1));
        limits.min.push_back(LimitInKgDM(row.min, feed, sim));
        limits.max.push_back(LimitInKgDM(row.max, feed, sim));
    }
    return limits;
}

EditCheck CheckLimitEditStart(const std::vector<FeedRowTexts>& rows, int gridRow, int column)
{
    // Rows are 1-based. A row out of range, or any column but Min and Max, is refused without a
    // message.
    if (gridRow < 1 || gridRow > static_cast<int>(rows.size()) || (column != kMinColumn && column != kMaxColumn))
        return {false, std::nullopt};
    if (IsMixFeedName(rows[static_cast<std::size_t>(gridRow - 1)].name))
        return {false, MessageRequest{kMixFeedQuantitySetText, kMixFeedQuantitySetTitle, MessageIcon::Information}};
    // The default EditCheck accepts the edit and shows no message.
    return {};
}

bool LimitEditAccepted(const FeedRowTexts& row, int column, const std::string& typed, const NumberStyle& style)
{
    if (column != kMinColumn && column != kMaxColumn)
        return true;
    const std::optional<float> x = CellNumber(typed, style);
    // The range 0 to 100 applies in whatever unit and basis the grid shows.
    if (!x || *x < 0 || *x > 100)
        return false;
    // Equal values pass. With max "5.00", a typed min of 6 is refused and 5 is accepted; a max
    // that is not a number counts 0.
    if (column == kMinColumn)
        return !(*x > PlainCellNumber(row.max, style).value_or(0.0f));
    return !(*x < PlainCellNumber(row.min, style).value_or(0.0f));
}

std::string LimitCellAfterEdit(const std::string& cellText, const NumberStyle& style)
{
    // Reformats the typed text with two decimals.
    return FormatValue(std::string_view(cellText), kAmountPattern, style);
}

std::string TotalText(const Simulation& sim, const AnimalGroupClass& group, const std::vector<FeedRowTexts>& rows)
{
    const NumberStyle style = sim.numberStyle();
    if (sim.DryMatterBasis) {
        const double u = sim.Metric ? 1.0 : kPoundsPerKilogram;
        // On the dry-matter basis the group's total is used, times the pound factor in English
        // units.
        return FormatValue(static_cast<float>(group.TotalDMFed * u), kAmountPattern, style);
    }
    // On the as-fed basis the shown amounts are summed, so the total matches the column. A row
    // reading "N/A" counts 0.
    float sum = 0;
    for (const FeedRowTexts& row : rows)
        sum = static_cast<float>(sum + static_cast<double>(PlainCellNumber(row.value, style).value_or(0.0f)));
    return FormatValue(sum, kAmountPattern, style);
}

} // namespace zorv
