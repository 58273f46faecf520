/*
 * Works out what Total Intake and the intake scalar do to a group's stored ration and to the tab's
 * sheet, with no widgets involved. A Total Intake against a group with no positive PredIntake only
 * fills the share column. Once PredIntake is positive, a new Total Intake scales every stored
 * QtyFed by new over old and copies the stored quantities back into the sheet. A scalar is a whole
 * percent read from typed text. Applying one undoes the scalar in force back to 1 before scaling
 * by the new one. Every scaling goes through ScaleStoredRation, which recomputes TotalDMFed.
 */
#include "screens/groups/ration_intake_view.h"

#include "core/input_units.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/rounding.h"

#include <cctype>
#include <limits>

namespace zorv {
namespace {

constexpr const char* kTotalShare = "100%";

float Single(double value)
{
    return static_cast<float>(value);
}

// The rows of single feeds and mixes.
template <class Each> void ForEachRationRow(const RationSheet& sheet, Each&& each)
{
    // Row 0 and every row after the last mix are skipped.
    for (int row = 1; row <= sheet.feedRows() + sheet.mixRows(); ++row)
        each(row);
}

void SetTotalsShare(RationSheet& sheet, const std::string& text)
{
    // The shares total is the share cell of the sheet's last row.
    sheet.setText(sheet.rows() - 1, kRationShareColumn, text);
}

// Every stored quantity fed times `factor`; TotalDMFed follows.
void ScaleStoredRation(const Simulation& sim, AnimalGroupClass& group, double factor)
{
    // Only feeds the group has a QtyFed entry for are scaled.
    for (const FeedPtr& feed : sim.FeedsCollection) {
        if (float* qty = group.QtyFed.find(feed->FeedName))
            *qty = Single(static_cast<double>(*qty) * factor);
    }
    group.TotalDMFed = StoredRationTotal(sim, group);
}

// The quantity column shows the stored ration again.
void ShowStoredQuantities(RationSheet& sheet, const Simulation& sim, const AnimalGroupClass& group)
{
    const RationSheet stored = RationSheet::Fill(sim, group, sheet.display());
    // When the refilled sheet has a different row count, the quantities shown are left as they
    // are.
    if (stored.rows() != sheet.rows())
        return;
    ForEachRationRow(sheet, [&](int row) {
        sheet.setText(row, kRationQuantityColumn, stored.text(row, kRationQuantityColumn));
    });
}

} // namespace

// --- Total Intake -------------------------------------------------------------

std::string TotalIntakeText(float totalIntake, const RationDisplay& display)
{
    return FormatValue(totalIntake, "0.000", display.style) + " " + RationUnitText(display.metric);
}

bool EnterTotalIntake(RationSheet& sheet, AnimalGroupClass& group)
{
    // The sum of the ration becomes Total Intake only while PredIntake is 0, and only when that
    // sum is positive; a NaN sum fails the test too.
    if (group.PredIntake != 0)
        return false;
    const float sum = sheet.quantitySum();
    if (!(sum > 0))
        return false;
    group.PredIntake = sum;
    sheet.showShares(sum, "0.0", " %");
    SetTotalsShare(sheet, kTotalShare);
    return true;
}

IntakeChange ApplyTotalIntake(RationSheet& sheet, const Simulation& sim, AnimalGroupClass& group,
                              float totalIntake)
{
    // A zero, negative or NaN total clears PredIntake and marks every row share and the total
    // share as not applicable.
    if (!(totalIntake > 0)) {
        ForEachRationRow(sheet, [&](int row) { sheet.setText(row, kRationShareColumn, kNotApplicable); });
        SetTotalsShare(sheet, kNotApplicable);
        group.PredIntake = 0;
        return IntakeChange::NotAvailable;
    }
    const float old = group.PredIntake;
    IntakeChange change = IntakeChange::Unchanged;
    // With no positive old total there is nothing to scale from, so only the shares are computed
    // against the new total.
    if (!(old > 0)) {
        sheet.showShares(totalIntake, "0.0", "%");
        change = IntakeChange::SharesComputed;
    } else if (totalIntake != old) {
        // For example, an old total of 20 and a new one of 25 multiply every stored quantity by
        // 1.25.
        ScaleStoredRation(sim, group, static_cast<double>(totalIntake) / static_cast<double>(old));
        ShowStoredQuantities(sheet, sim, group);
        change = IntakeChange::Scaled;
    }
    group.PredIntake = totalIntake;
    // An equal total changes nothing and leaves the totals row untouched.
    if (change != IntakeChange::Unchanged)
        sheet.getTotals(totalIntake);
    return change;
}

void SetIntakeToRation(RationSheet& sheet, AnimalGroupClass& group)
{
    // The quantity column's sum becomes PredIntake, is written into the totals row, and the share
    // total reads 100% only when that sum is positive.
    const float sum = sheet.quantitySum();
    group.PredIntake = sum;
    sheet.showShares(sum, "0.00", " %");
    sheet.setText(sheet.rows() - 1, kRationQuantityColumn, FormatValue(sum, "0.000", sheet.display().style));
    SetTotalsShare(sheet, sum > 0 ? kTotalShare : kNotApplicable);
}

float PredictedIntake(const AnimalGroupClass& group, bool metric)
{
    // PredDMI is converted by the mass display factor for the chosen unit system.
    return Single(static_cast<double>(group.PredDMI) * DisplayFactor(InputQuantity::Mass, metric));
}

bool ScaleRationToDryMatter(const Simulation& sim, AnimalGroupClass& group, const RationDisplay& display,
                            float dryMatterIntake)
{
    // A dry-matter-basis copy of the display gives the ration's dry-matter total, whatever basis
    // the tab shows.
    RationDisplay dryMatter = display;
    dryMatter.dryMatterBasis = true;
    const float shown = RationSheet::Fill(sim, group, dryMatter).totalIntake();
    // No scaling happens when either total is not positive or they already match; otherwise, for
    // example, 18 shown against 20 wanted scales by 20/18.
    if (!(shown > 0) || !(dryMatterIntake > 0) || dryMatterIntake == shown)
        return false;
    ScaleStoredRation(sim, group, static_cast<double>(dryMatterIntake) / static_cast<double>(shown));
    return true;
}

// --- The intake scalar ------------------------------------------------------------

std::vector<std::string> IntakeScalarList()
{
    // Gives 57 entries: 5% to 200% in steps of 5, 225% to 500% in steps of 25, and 600% to 1000%
    // in steps of 100.
    std::vector<std::string> list;
    for (int p = 5; p <= 200; p += 5)
        list.push_back(std::to_string(p) + "%");
    for (int p = 225; p <= 500; p += 25)
        list.push_back(std::to_string(p) + "%");
    for (int p = 600; p <= 1000; p += 100)
        list.push_back(std::to_string(p) + "%");
    return list;
}

std::string ScalarText(float scalar, const NumberStyle& style)
{
    // For example, a scalar of 1.2 reads "120%".
    return FormatValue(Single(static_cast<double>(scalar) * 100.0), "0", style) + "%";
}

std::string ScalarPlainText(float scalar)
{
    return SingleText(Single(static_cast<double>(scalar) * 100.0));
}

ScalarKey JudgeScalarKey(std::string_view text, char key, float scalar)
{
    std::string kept(text);
    // A text that still holds '%' is shown rather than typed, so the first key starts a fresh
    // number.
    if (kept.find('%') != std::string::npos)
        kept.clear();
    // Digits, the point and Backspace are left for the box to type: Insert means the key is not
    // consumed.
    if (std::isdigit(static_cast<unsigned char>(key)) || key == '.' || key == kBackspaceKey)
        return {kept, ScalarKeyAction::Insert};
    // Escape puts back the scalar in force as a bare number, such as "120" for 1.2.
    if (key == kEscapeKey)
        return {ScalarPlainText(scalar), ScalarKeyAction::Replace};
    if (key == kEnterKey)
        return {kept + "%", ScalarKeyAction::Apply};
    return {kept, ScalarKeyAction::Beep};
}

ScalarReading ReadScalarText(std::string_view text)
{
    // An empty text is the default, Empty, reading, and the scalar stays.
    if (text.empty())
        return {};
    std::string_view number = text;
    if (number.ends_with('%'))
        number.remove_suffix(1);
    // A lone "%" reads as 100.
    if (number.empty())
        number = "100";
    const auto value = ParseNumber(number, RegionalSettings{});
    if (!value)
        return {ScalarReading::Kind::Refused, 0, kScalarNotANumberText};
    // Rounding is half to even, so "12.5" gives 12, while "0.4" rounds to 0 and is refused as
    // zero.
    const double whole = RoundHalfEven(*value);
    if (whole == 0)
        return {ScalarReading::Kind::Refused, 0, kScalarZeroText};
    // Negative wholes and anything above the int16 maximum of 32767 are refused.
    if (whole < 1 || whole > std::numeric_limits<std::int16_t>::max())
        return {ScalarReading::Kind::Refused, 0, kScalarOutOfRangeText};
    return {ScalarReading::Kind::Percent, static_cast<std::int16_t>(whole), {}};
}

void ApplyScalar(const Simulation& sim, AnimalGroupClass& group, std::int16_t percent)
{
    // A scalar of 0 is first taken as 1, just as a fill of the tab shows it.
    if (group.IntakeScalar == 0)
        group.IntakeScalar = 1; // as a fill of the tab shows it
    // For example, going from 1.5 to 120% first scales by 1/1.5 back to 1 and then by 1.2, for 0.8
    // in all.
    if (group.IntakeScalar != 1) {
        const float old = group.IntakeScalar;
        group.IntakeScalar = 1;
        ImplementScalar(sim, group, old, 1);
    }
    group.IntakeScalar = Single(percent / 100.0);
    ImplementScalar(sim, group, 1, group.IntakeScalar);
}

void ImplementScalar(const Simulation& sim, AnimalGroupClass& group, float oldScalar, float newScalar)
{
    // The ratio is rounded to float before it widens to double, so the factor matches a float
    // division.
    ScaleStoredRation(sim, group, static_cast<double>(Single(static_cast<double>(newScalar) / oldScalar)));
}

void ResetScalar(AnimalGroupClass& group)
{
    // Only the scalar is set: the stored quantities keep whatever scaling they already carry.
    group.IntakeScalar = 1;
}

} // namespace zorv
