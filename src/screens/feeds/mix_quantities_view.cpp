/*
 * MixQuantitiesSheet holds the quantities grid as text: row 0 has the headings, feed rows run from
 * 2 to feeds_+1, and totalsRow gives the totals. Fill writes the texts from a stored mix in
 * display units, kilograms or pounds. afterEdit reworks the other cells and totals after an amount
 * is typed. number parses cells back, so every figure passes through four-decimal text. quantities
 * converts the feed rows to kilograms and shares for storing. storedCells_ keeps the texts as
 * filled.
 */
#include "screens/feeds/mix_quantities_view.h"

#include "core/entry_messages.h"
#include "core/number_format.h"
#include "core/program_error.h"
#include "reports/as_fed_total.h"

#include <cstring>
#include <utility>

namespace zorv {
namespace {

// Every amount and share is formatted, and later read back, with four decimals.
constexpr const char* kAmountPattern = "0.0000";

// Single-precision results of expressions worked in double.
float Single(double value)
{
    return static_cast<float>(value);
}

// A feed's as-fed amount for its dry-matter amount: 0 without dry matter.
float AsFedOrZero(float dryMatterAmount, float dryMatterPercent)
{
    return AsFedAmount(dryMatterAmount, dryMatterPercent).value_or(0.0f);
}

float Percent(float part, float whole)
{
    // A whole of zero or less gives 0 instead of dividing. For example, 25 of 200 gives 12.5.
    return whole > 0 ? Single(static_cast<double>(part) / whole * 100.0) : 0.0f;
}

} // namespace

MixQtyDisplay MixQtyDisplayOf(const Simulation& sim)
{
    return {sim.Metric, sim.numberStyle()};
}

std::array<std::string, kMixQtyColumns> MixQtyHeadings(bool metric)
{
    return {"Feed Name", metric ? "kg (DM)" : "lb (DM)", metric ? "kg (AF)" : "lb (AF)", "% (DM)", "% (AF)"};
}

std::string MixFeedDisplayName(const std::string& feedName)
{
    const std::size_t suffix = std::strlen(kMixFeedSuffix);
    // The suffix is stripped only when present.
    if (feedName.size() >= suffix && feedName.ends_with(kMixFeedSuffix))
        return feedName.substr(0, feedName.size() - suffix);
    return feedName;
}

MixQuantitiesSheet MixQuantitiesSheet::Fill(const MixClass& mix, const MixQtyDisplay& display)
{
    MixQuantitiesSheet sheet;
    sheet.display_ = display;
    const int n = mix.MixFeeds.size();
    if (n == 0)
        return sheet;
    sheet.feeds_ = n;
    // n+4 rows leave room for the headings row, the gap before row 2, the feed rows and the
    // totals.
    sheet.cells_.assign(static_cast<std::size_t>(n + 4), {});
    sheet.cells_[0] = MixQtyHeadings(display.metric);
    // Stored amounts are kilograms, and kMixLbPerKg converts them for a pound display.
    const float factor = display.metric ? 1.0f : kMixLbPerKg;

    std::vector<float> asFed;
    float asFedTotal = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        // MixPercent is a fraction of MixTotal: 0.25 × 400 kg gives 100 kg of dry matter, shown as
        // a 25% share.
        const float dryMatter = Single(static_cast<double>(feed->MixPercent) * mix.MixTotal);
        asFed.push_back(AsFedOrZero(dryMatter, feed->DM));
        asFedTotal += asFed.back();
    }

    float shareTotal = 0;
    float asFedShareTotal = 0;
    int i = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        auto& row = sheet.cells_[static_cast<std::size_t>(i + 2)];
        // The as-fed share is a fraction of the as-fed total, and 0 when that total is 0.
        const float asFedShare = asFedTotal > 0 ? Single(static_cast<double>(asFed[i]) / asFedTotal) : 0.0f;
        row[kMixNameColumn] = MixFeedDisplayName(feed->FeedName);
        row[kMixDryMatterColumn] =
            sheet.amountText(Single(static_cast<double>(feed->MixPercent) * mix.MixTotal * factor));
        row[kMixAsFedColumn] = sheet.amountText(Single(static_cast<double>(asFed[i]) * factor));
        row[kMixDryMatterShareColumn] = sheet.shareText(Single(static_cast<double>(feed->MixPercent) * 100.0));
        row[kMixAsFedShareColumn] = sheet.shareText(Single(static_cast<double>(asFedShare) * 100.0));
        shareTotal += feed->MixPercent;
        asFedShareTotal += asFedShare;
        sheet.names_.push_back(feed->FeedName);
        sheet.dryMatter_.push_back(feed->DM);
        ++i;
    }
    auto& totals = sheet.cells_[static_cast<std::size_t>(sheet.totalsRow())];
    totals[kMixNameColumn] = kMixTotalsLabel;
    totals[kMixDryMatterColumn] = sheet.amountText(Single(static_cast<double>(mix.MixTotal) * factor));
    totals[kMixAsFedColumn] = sheet.amountText(Single(static_cast<double>(asFedTotal) * factor));
    totals[kMixDryMatterShareColumn] = sheet.shareText(Single(static_cast<double>(shareTotal) * 100.0));
    totals[kMixAsFedShareColumn] = sheet.shareText(Single(static_cast<double>(asFedShareTotal) * 100.0));
    sheet.storedCells_ = sheet.cells_;
    return sheet;
}

const std::string& MixQuantitiesSheet::text(int row, int col) const
{
    // Any cell outside the grid raises SubscriptOutOfRange, which also guards setText.
    if (row < 0 || row >= rows() || col < 0 || col >= kMixQtyColumns)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void MixQuantitiesSheet::setText(int row, int col, std::string text)
{
    (void)this->text(row, col); // checks the cell
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

const std::string& MixQuantitiesSheet::feedName(int row) const
{
    if (!isFeedRow(row))
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    // names_ holds feed rows only, hence the offset of 2.
    return names_[static_cast<std::size_t>(row - 2)];
}

std::string MixQuantitiesSheet::amountText(float value) const
{
    return FormatValue(value, kAmountPattern, display_.style);
}

std::string MixQuantitiesSheet::shareText(float percent) const
{
    return FormatValue(percent, kAmountPattern, display_.style) + "%";
}

// A cell's number as the user reads it: a share without its "%".
float MixQuantitiesSheet::number(int row, int col) const
{
    std::string_view cell = text(row, col);
    // The share columns end in "%". An unreadable cell counts as 0.
    if (col >= kMixDryMatterShareColumn && !cell.empty())
        cell.remove_suffix(1);
    return Single(ReadShownNumber(cell, display_.style).value_or(0.0));
}

float MixQuantitiesSheet::columnSum(int col) const
{
    float sum = 0;
    // Sums feed rows only, never the headings or totals.
    for (int row = 2; row <= feeds_ + 1; ++row)
        sum += number(row, col);
    return sum;
}

bool MixQuantitiesSheet::mayEdit(int row, int col) const
{
    // Only the two amount columns of feed rows are typed into. The shares are always derived.
    return isFeedRow(row) && (col == kMixDryMatterColumn || col == kMixAsFedColumn);
}

std::optional<std::string> MixQuantitiesSheet::validateEdit(std::string_view typed) const
{
    // An unreadable number is refused first, then a negative value, then a value above
    // kMixAmountLimit.
    const auto value = ReadShownNumber(typed, display_.style);
    if (!value)
        return std::string(kNotANumberText);
    if (*value < 0)
        return std::string(kNegativeValueText);
    if (*value > kMixAmountLimit)
        return std::string(kMixAmountTooLargeText);
    return std::nullopt;
}

void MixQuantitiesSheet::afterEdit(int row, int col)
{
    if (!mayEdit(row, col))
        return;
    const float dryMatterPercent = dryMatter_[static_cast<std::size_t>(row - 2)];
    float dryMatter = 0;
    float asFed = 0;
    // The other amount is derived from the feed's DM percent. For example, DM 40% with 10 as fed
    // gives 4 dry matter, and 4 dry matter gives back the as-fed amount.
    if (col == kMixDryMatterColumn) {
        dryMatter = number(row, col);
        asFed = AsFedOrZero(dryMatter, dryMatterPercent);
        setText(row, kMixAsFedColumn, amountText(asFed));
    } else {
        asFed = number(row, col);
        dryMatter = Single(static_cast<double>(dryMatterPercent) / 100.0 * asFed);
        setText(row, kMixDryMatterColumn, amountText(dryMatter));
    }

    // Totals are summed from the rounded texts, so they match what the grid shows.
    const float dryMatterTotal = columnSum(kMixDryMatterColumn);
    const float asFedTotal = columnSum(kMixAsFedColumn);
    const int totals = totalsRow();
    setText(totals, kMixDryMatterColumn, amountText(dryMatterTotal));
    setText(totals, kMixAsFedColumn, amountText(asFedTotal));
    // When a total is 0, every share in its column shows 0.
    for (int r = 2; r <= feeds_ + 1; ++r) {
        setText(r, kMixDryMatterShareColumn, shareText(Percent(number(r, kMixDryMatterColumn), dryMatterTotal)));
        setText(r, kMixAsFedShareColumn, shareText(Percent(number(r, kMixAsFedColumn), asFedTotal)));
    }
    // Share totals are summed from the rounded share texts, so they may fall slightly off 100.
    const float dryMatterShares = columnSum(kMixDryMatterShareColumn);
    const float asFedShares = columnSum(kMixAsFedShareColumn);
    setText(row, kMixDryMatterColumn, amountText(dryMatter)); // an entry of 5 shows 5.0000
    setText(row, kMixAsFedColumn, amountText(asFed));
    setText(totals, kMixDryMatterShareColumn, shareText(dryMatterShares));
    setText(totals, kMixAsFedShareColumn, shareText(asFedShares));
}

bool MixQuantitiesSheet::isHighlighted(int row, int col) const
{
    if (isFeedRow(row))
        return col >= kMixDryMatterColumn && col <= kMixAsFedShareColumn;
    // The totals row highlights its two amount cells only.
    return shown() && row == totalsRow() && (col == kMixDryMatterColumn || col == kMixAsFedColumn);
}

float MixQuantitiesSheet::recomputeDryMatterShares()
{
    if (!shown())
        return 0;
    const float total = columnSum(kMixDryMatterColumn);
    const int totals = totalsRow();
    setText(totals, kMixDryMatterColumn, amountText(total));
    // A zero total leaves the feed shares as they were.
    if (total > 0) {
        for (int r = 2; r <= feeds_ + 1; ++r)
            setText(r, kMixDryMatterShareColumn, shareText(Percent(number(r, kMixDryMatterColumn), total)));
    }
    setText(totals, kMixDryMatterShareColumn, shareText(columnSum(kMixDryMatterShareColumn)));
    // For a pound display, a total of 100 returns 100 × kMixKgPerLb.
    return display_.metric ? total : Single(static_cast<double>(total) * kMixKgPerLb);
}

bool MixQuantitiesSheet::sharesMakeWholeMix() const
{
    // Both share columns must pass, and an empty sheet never does.
    return shown() && ShareTotalMakesWholeMix(columnSum(kMixDryMatterShareColumn)) &&
           ShareTotalMakesWholeMix(columnSum(kMixAsFedShareColumn));
}

MixQuantities MixQuantitiesSheet::quantities() const
{
    MixQuantities out;
    const float toKilograms = display_.metric ? 1.0f : kMixKgPerLb;
    for (int r = 2; r <= feeds_ + 1; ++r) {
        // Shares are passed as the percents shown, such as 25 for a quarter, while amounts are
        // converted to kilograms.
        out.totalKg += Single(static_cast<double>(number(r, kMixDryMatterColumn)) * toKilograms);
        out.feeds.push_back(
            {feedName(r), number(r, kMixDryMatterShareColumn), number(r, kMixAsFedShareColumn)});
    }
    return out;
}

} // namespace zorv
