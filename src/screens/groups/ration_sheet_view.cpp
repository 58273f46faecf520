#include "screens/groups/ration_sheet_view.h"

#include "core/input_units.h"
#include "core/number_format.h"
#include "core/program_error.h"
#include "core/shown_number.h"
#include "reports/as_fed_total.h"

#include <cmath>

namespace zorv {
namespace {

constexpr const char* kPercentSuffix = " %";

float Single(double value)
{
    return static_cast<float>(value);
}

float Sum(float total, float value)
{
    return Single(static_cast<double>(total) + static_cast<double>(value));
}

float QtyOf(const AnimalGroupClass& group, const std::string& feedName)
{
    const float* qty = group.QtyFed.find(feedName);
    return qty != nullptr ? *qty : 0.0f;
}

// The single feeds, which stand first in the feeds collection.
std::vector<const FeedClass*> SingleFeeds(const Simulation& sim)
{
    std::vector<const FeedClass*> feeds;
    for (const FeedPtr& feed : sim.FeedsCollection) {
        if (!feed->MixFeed)
            feeds.push_back(feed.get());
    }
    return feeds;
}

// A feed's quantity shown: kg DM → the display unit, and to as fed on that
// basis; no value for a fed feed without dry matter on the as-fed basis.
std::optional<float> ShownFeedQuantity(const AnimalGroupClass& group, const FeedClass& feed,
                                       const RationDisplay& display)
{
    const float unitFactor = DisplayFactor(InputQuantity::Mass, display.metric);
    const float qty = QtyOf(group, feed.FeedName);
    if (display.dryMatterBasis)
        return Single(static_cast<double>(qty) * unitFactor);
    const auto asFed = AsFedAmount(qty, feed.DM);
    if (!asFed)
        return std::nullopt;
    return Single(static_cast<double>(*asFed) * unitFactor);
}

// A mix's quantity shown: the sum S of its feeds' quantities, and on the
// as-fed basis the sum over its feeds of their share of S turned to as fed.
std::optional<float> ShownMixQuantity(const AnimalGroupClass& group, const MixClass& mix,
                                      const RationDisplay& display)
{
    const float unitFactor = DisplayFactor(InputQuantity::Mass, display.metric);
    float s = 0;
    for (const FeedPtr& member : mix.MixFeeds)
        s = Sum(s, QtyOf(group, member->FeedName));
    if (display.dryMatterBasis)
        return Single(static_cast<double>(s) * unitFactor);
    float asFed = 0;
    for (const FeedPtr& member : mix.MixFeeds) {
        const auto part = AsFedAmount(Single(static_cast<double>(member->MixPercent) * s), member->DM);
        if (!part)
            return std::nullopt;
        asFed = Sum(asFed, *part);
    }
    return Single(static_cast<double>(unitFactor) * asFed);
}

// The dry matter S of a mix whose amount is typed as fed: the inverse of
// ShownMixQuantity, so S = the typed amount ÷ the as-fed weight of one kg of
// the mix's dry matter (each member's MixPercent turned to as fed by its DM
// as it is now). No value when a member cannot be turned to as fed.
std::optional<float> MixDryMatterOfAsFed(const MixClass& mix, float asFed)
{
    float perKilogram = 0;
    for (const FeedPtr& member : mix.MixFeeds) {
        const auto part = AsFedAmount(member->MixPercent, member->DM);
        if (!part)
            return std::nullopt;
        perKilogram = Sum(perKilogram, *part);
    }
    if (!(perKilogram > 0))
        return std::nullopt;
    return Single(static_cast<double>(asFed) / static_cast<double>(perKilogram));
}

// Replaces a feed's quantity fed, or gives the feed its entry.
void StoreQuantity(AnimalGroupClass& group, const std::string& feedName, float qty)
{
    if (float* entry = group.QtyFed.find(feedName))
        *entry = qty;
    else
        group.QtyFed.add(feedName, qty);
}

// Every feed of the collection has an entry, in the collection's order; a
// missing one is put in with 0 after the feed before it.
void CompleteRation(const Simulation& sim, AnimalGroupClass& group)
{
    const FeedCollection& feeds = sim.FeedsCollection;
    for (int i = 1; i <= feeds.size(); ++i) {
        const std::string& name = feeds.keyAt(i);
        if (group.QtyFed.contains(name))
            continue;
        if (i == 1 || !group.QtyFed.contains(feeds.keyAt(i - 1))) {
            if (group.QtyFed.empty())
                group.QtyFed.add(name, 0.0f);
            else
                group.QtyFed.addBefore(name, 0.0f, 1);
        } else {
            group.QtyFed.addAfter(name, 0.0f, feeds.keyAt(i - 1));
        }
    }
}

std::string ShareText(float share, const NumberStyle& style)
{
    return FormatValue(share, "0.00", style) + kPercentSuffix;
}

} // namespace

std::string AboveLimitText(float limit)
{
    return "This value cannot be greater than " + FormatValue(limit, "0", NumberStyle{}) + ".";
}

RationDisplay RationDisplayOf(const Simulation& sim)
{
    return RationDisplay{sim.Metric, sim.DryMatterBasis, sim.numberStyle()};
}

const char* RationUnitText(bool metric)
{
    return metric ? "kg/d" : "lb/d";
}

const char* RationBasisCaption(bool dryMatterBasis)
{
    return dryMatterBasis ? "Ration List (Dry Matter Basis)" : "Ration List (As-Fed Basis)";
}

float StoredRationTotal(const Simulation& sim, const AnimalGroupClass& group)
{
    float total = 0;
    for (const FeedPtr& feed : sim.FeedsCollection)
        total = Sum(total, QtyOf(group, feed->FeedName));
    return total;
}

RationSheet RationSheet::Fill(const Simulation& sim, const AnimalGroupClass& group, const RationDisplay& display)
{
    RationSheet sheet;
    sheet.display_ = display;
    const auto singles = SingleFeeds(sim);
    sheet.feeds_ = static_cast<int>(singles.size());
    sheet.mixes_ = sim.MixesCollection.size();
    sheet.cells_.assign(static_cast<std::size_t>(sheet.feeds_ + sheet.mixes_ + 3), {});
    sheet.changed_.assign(sheet.cells_.size(), false);
    sheet.cells_[0] = {"Feed Name", RationUnitText(display.metric), "% Total"};

    const auto quantityText = [&](std::optional<float> qty) {
        return qty ? FormatValue(*qty, "0.000", display.style) : std::string(kNotApplicable);
    };
    int row = 1;
    for (const FeedClass* feed : singles) {
        sheet.cells_[row][kRationNameColumn] = feed->FeedName;
        sheet.cells_[row][kRationQuantityColumn] = quantityText(ShownFeedQuantity(group, *feed, display));
        ++row;
    }
    for (const MixPtr& mix : sim.MixesCollection) {
        sheet.cells_[row][kRationNameColumn] = mix->MixName;
        sheet.cells_[row][kRationQuantityColumn] = quantityText(ShownMixQuantity(group, *mix, display));
        ++row;
    }

    // Total Intake is the sum of the quantities as shown.
    const float total = sheet.quantitySum();
    sheet.totalIntake_ = total;
    sheet.showShares(total, "0.00", kPercentSuffix);
    auto& totals = sheet.cells_.back();
    totals = {"Totals", FormatValue(total, "0.000", display.style), total > 0 ? "100%" : kNotApplicable};
    return sheet;
}

RationRowKind RationSheet::kind(int row) const
{
    if (row == 0)
        return RationRowKind::Heading;
    if (row <= feeds_)
        return RationRowKind::Feed;
    if (row <= feeds_ + mixes_)
        return RationRowKind::Mix;
    return row == rows() - 1 ? RationRowKind::Totals : RationRowKind::Blank;
}

const std::string& RationSheet::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= kRationColumns)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void RationSheet::setText(int row, int col, std::string text)
{
    (void)this->text(row, col); // checks the cell
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

std::string RationSheet::totalIntakeText() const
{
    return FormatValue(totalIntake_, "0.000", display_.style) + " " + RationUnitText(display_.metric);
}

std::string RationSheet::longestName() const
{
    std::string longest;
    for (int r = 1; r <= feeds_ + mixes_; ++r) {
        const std::string& name = cells_[r][kRationNameColumn];
        if (r == 1 || name.size() > longest.size())
            longest = name;
    }
    return longest;
}

// A quantity cell reads as its text; a share cell as the number before its
// " %".
std::optional<double> RationSheet::number(int row, int col) const
{
    const std::string& cell = text(row, col);
    return ReadShownNumber(col == kRationShareColumn ? ExtractNumberText(cell) : cell, display_.style);
}

float RationSheet::quantityLimit() const
{
    return display_.metric ? kMetricQuantityLimit : kEnglishQuantityLimit;
}

std::optional<RationEditRefusal> RationSheet::beforeEdit(int row, int col, float totalIntake)
{
    if (!isEntryCell(row, col))
        return RationEditRefusal{};
    if (!number(row, kRationQuantityColumn))
        return RationEditRefusal{kNoDryMatterText}; // "N/A": no dry matter on the as-fed basis
    if (col == kRationShareColumn) {
        if (totalIntake == 0)
            return RationEditRefusal{}; // no share without a Total Intake
        setText(row, col, ExtractNumberText(text(row, col)));
    }
    return std::nullopt;
}

std::optional<std::string> RationSheet::validateEdit(int col, std::string_view typed) const
{
    if (col < kRationQuantityColumn)
        return std::nullopt;
    const auto value = ReadShownNumber(typed, display_.style);
    if (!value)
        return std::string(kNotANumberText);
    if (*value < 0)
        return std::string(kNegativeValueText);
    const float limit = col == kRationShareColumn ? kShareLimit : quantityLimit();
    if (*value > limit)
        return AboveLimitText(limit);
    return std::nullopt;
}

void RationSheet::afterEdit(int row, int col, float totalIntake)
{
    if (col <= kRationNameColumn || !isFeedOrMixRow(row))
        return;
    const float value = Single(number(row, col).value_or(0.0));
    if (col == kRationQuantityColumn) {
        setText(row, kRationShareColumn,
                totalIntake > 0 ? ShareText(Single(static_cast<double>(value) / totalIntake * 100.0), display_.style)
                                : std::string(kNotApplicable));
    } else {
        const float qty = Single(static_cast<double>(value) / 100.0 * totalIntake);
        setText(row, kRationQuantityColumn, FormatValue(qty, "0.00", display_.style));
    }
    getTotals(totalIntake);
    changed_[static_cast<std::size_t>(row)] = true;
}

void RationSheet::leaveCell(int row, int col)
{
    if (!isFeedOrMixRow(row))
        return;
    const std::string& cell = text(row, col);
    if (col == kRationQuantityColumn) {
        if (const auto qty = number(row, col))
            setText(row, col, FormatValue(Single(*qty), "0.000", display_.style));
    } else if (col == kRationShareColumn) {
        if (cell != kNotApplicable && cell.find('%') == std::string::npos)
            setText(row, col, cell + kPercentSuffix);
    }
}

void RationSheet::getTotals(float totalIntake)
{
    float shares = 0;
    if (totalIntake > 0) {
        for (int r = 1; r <= feeds_ + mixes_; ++r) {
            if (const auto share = number(r, kRationShareColumn))
                shares = Sum(shares, Single(*share));
        }
    }
    auto& totals = cells_.back();
    totals[kRationQuantityColumn] = FormatValue(quantitySum(), "0.00", display_.style);
    if (!(totalIntake > 0))
        totals[kRationShareColumn] = kNotApplicable;
    else if (shares == 100)
        totals[kRationShareColumn] = "100%";
    else
        totals[kRationShareColumn] = FormatValue(shares, "0.0", display_.style) + "%";
}

float RationSheet::quantitySum() const
{
    float sum = 0;
    for (int r = 1; r <= feeds_ + mixes_; ++r) {
        if (const auto qty = number(r, kRationQuantityColumn))
            sum = Sum(sum, Single(*qty));
    }
    return sum;
}

void RationSheet::showShares(float total, const char* pattern, const char* suffix)
{
    for (int r = 1; r <= feeds_ + mixes_; ++r) {
        const auto qty = number(r, kRationQuantityColumn);
        setText(r, kRationShareColumn,
                total > 0 && qty ? FormatValue(Single(*qty / total * 100.0), pattern, display_.style) + suffix
                                 : std::string(kNotApplicable));
    }
}

bool RationSheet::hasChangedRows() const
{
    for (bool changed : changed_) {
        if (changed)
            return true;
    }
    return false;
}

void RationSheet::retrieveRation(const Simulation& sim, AnimalGroupClass& group)
{
    CompleteRation(sim, group);
    const float storing = StoringFactor(InputQuantity::Mass, display_.metric);
    const auto dryMatter = [&](float shown, const FeedClass& feed) {
        return display_.dryMatterBasis ? shown : Single(static_cast<double>(shown) * feed.DM / 100.0);
    };
    for (int r = 1; r <= feeds_ + mixes_; ++r) {
        if (!changed_[static_cast<std::size_t>(r)])
            continue;
        const auto shown = number(r, kRationQuantityColumn);
        if (!shown)
            continue; // the edit tests keep such text out; the stored quantity stays
        const float qty = Single(static_cast<double>(Single(*shown)) * storing);
        if (kind(r) == RationRowKind::Feed) {
            const std::string& name = cells_[r][kRationNameColumn];
            StoreQuantity(group, name, dryMatter(qty, *sim.FeedsCollection.at(name)));
        } else {
            // The members get their dry-matter shares of the mix. Typed as
            // fed, the mix's dry matter follows from the members' DM now: a
            // DM changed since the mix was stored leaves MixAFPercent behind,
            // which then serves only when the DM cannot convert.
            const MixClass& mix = *sim.MixesCollection.at(r - feeds_);
            const auto mixDryMatter =
                display_.dryMatterBasis ? std::optional<float>(qty) : MixDryMatterOfAsFed(mix, qty);
            for (const FeedPtr& member : mix.MixFeeds) {
                const float part =
                    mixDryMatter ? Single(static_cast<double>(member->MixPercent) * *mixDryMatter)
                                 : dryMatter(Single(static_cast<double>(member->MixAFPercent) * qty), *member);
                StoreQuantity(group, member->FeedName, part);
            }
        }
        changed_[static_cast<std::size_t>(r)] = false;
    }
    group.TotalDMFed = StoredRationTotal(sim, group);
}

} // namespace zorv
