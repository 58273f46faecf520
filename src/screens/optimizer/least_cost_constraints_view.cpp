/*
 * Turns a group's least-cost factors into the grid's lower and upper percent texts and back, and
 * keeps the pef and NDF rows from being used together. Set-up builds the texts and may hold the
 * group's NDF pair. RememberSetUp copies that hold into the switch memory, which
 * SwitchConstraintRow reads and updates as Use boxes change; it parks each switched-off row's
 * shown pair so that switching the row on again restores it. Edits are checked and reformatted
 * here, and the texts are read back into an engine factor list or into the group.
 */
#include "screens/optimizer/least_cost_constraints_view.h"

#include "core/mineral_balance_supply.h"
#include "core/number_format.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "screens/optimizer/least_cost_cell_number_view.h"

namespace zorv {
namespace {

// Maps the 1-based grid row to an array slot; rows out of range throw instead of indexing past the
// eleven texts.
std::size_t Index(int gridRow)
{
    if (gridRow < 1 || gridRow > static_cast<int>(kConstraintRowCount))
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return static_cast<std::size_t>(gridRow - 1);
}

// The number of a factor text ("110%" gives 110); 0 for a text without one.
float ShownNumber(const std::string& text, const NumberStyle& style)
{
    return CellNumber(text, style).value_or(0.0f);
}

// The fraction a factor text shows ("110%" gives 1.1).
float ShownFraction(const std::string& text, const NumberStyle& style)
{
    return static_cast<float>(ShownNumber(text, style) / 100.0);
}

KeptFactors ShownPair(const ConstraintRowTexts& row, const NumberStyle& style)
{
    return {ShownFraction(row.lower, style), ShownFraction(row.upper, style)};
}

void ShowPair(ConstraintRowTexts& row, const KeptFactors& pair, const NumberStyle& style)
{
    row.lower = FactorText(pair.lower, style);
    row.upper = FactorText(pair.upper, style);
}

void SwitchOff(ConstraintRowTexts& row)
{
    row.lower = kSwitchedOffLower;
    row.upper = kSwitchedOffUpper;
}

bool ReadsSwitchedOff(const ConstraintRowTexts& row)
{
    return row.lower == kSwitchedOffLower && row.upper == kSwitchedOffUpper;
}

// The other row of the pef / NDF pair, or 0.
int ExcludedRow(int gridRow)
{
    return gridRow == kPefRow ? kNDFRow : gridRow == kNDFRow ? kPefRow : 0;
}

std::string Formatted(double value, const char* pattern, const NumberStyle& style)
{
    return FormatValue(static_cast<float>(value), pattern, style);
}

// A percentage shown whole: "110%".
std::string WholePercent(double percent, const NumberStyle& style)
{
    return Formatted(percent, "0", style) + "%";
}

// supplied / required as a whole percent; "0%" when nothing is required.
std::string PercentOf(double supplied, double required, const NumberStyle& style)
{
    // The negated test also turns a NaN requirement into "0%" instead of dividing.
    if (!(required > 0))
        return "0%";
    return WholePercent(100.0 * supplied / required, style);
}

} // namespace

ConstraintRowTexts& RowTexts(ConstraintTexts& texts, int gridRow)
{
    return texts[Index(gridRow)];
}

const ConstraintRowTexts& RowTexts(const ConstraintTexts& texts, int gridRow)
{
    return texts[Index(gridRow)];
}

std::string FactorText(float fraction, const NumberStyle& style)
{
    return WholePercent(fraction * 100.0, style);
}

ConstraintSetUp ConstraintTextsAtSetUp(const AnimalGroupClass& group, const NumberStyle& style)
{
    ConstraintSetUp setUp;
    for (std::size_t i = 0; i < kConstraintRowCount; ++i) {
        const ConstraintRow& row = ConstraintRows()[i];
        ConstraintRowTexts& t = setUp.texts[i];
        const float lower = group.*row.lower;
        const float upper = group.*row.upper;
        // A group with both factors at 0 shows a lower of 100%. For example, lower 0 with upper
        // 1.2 shows "0%" and "120%".
        t.lower = lower == 0 && upper == 0 ? "100%" : FactorText(lower, style);
        t.upper = upper > 0 ? FactorText(upper, style) : row.unsetUpperText;
        t.use = !ReadsSwitchedOff(t);
    }
    ConstraintRowTexts& pef = RowTexts(setUp.texts, kPefRow);
    ConstraintRowTexts& ndf = RowTexts(setUp.texts, kNDFRow);
    // Only one of pef and NDF may be used. When both start in use, NDF is switched off and its
    // pair is held, so switching it back on shows the group's values.
    if (pef.use && ndf.use) {
        setUp.heldNDF = ShownPair(ndf, style);
        ndf.use = false;
        SwitchOff(ndf);
    }
    return setUp;
}

void RememberSetUp(const ConstraintSetUp& setUp, UseSwitchMemory& memory)
{
    // ndfHeld marks that kept[NDF] holds the group's own factors, not texts read from a
    // switched-off row.
    memory.ndfHeld = setUp.heldNDF.has_value();
    if (setUp.heldNDF)
        memory.kept[Index(kNDFRow)] = *setUp.heldNDF;
}

void SwitchConstraintRow(ConstraintTexts& texts, UseSwitchMemory& memory, int gridRow, const NumberStyle& style)
{
    // Any switch of the NDF row itself ends the hold, because its kept pair is then either
    // overwritten or shown.
    if (gridRow == kNDFRow)
        memory.ndfHeld = false;
    ConstraintRowTexts& row = RowTexts(texts, gridRow);
    KeptFactors& pair = memory.kept[Index(gridRow)];
    // row.use already holds the new state. When it has gone off, the shown pair is kept for a
    // later switch-on and the texts read as switched off.
    if (!row.use) {
        pair = ShownPair(row, style);
        SwitchOff(row);
        return;
    }
    if (const int other = ExcludedRow(gridRow)) {
        ConstraintRowTexts& otherRow = RowTexts(texts, other);
        // A held NDF row already has the group's pair in memory while it shows switched-off texts,
        // so reading those texts would overwrite that pair.
        const bool holdsGroupFactors = other == kNDFRow && memory.ndfHeld && !otherRow.use;
        otherRow.use = false;
        if (!holdsGroupFactors)
            memory.kept[Index(other)] = ShownPair(otherRow, style);
        SwitchOff(otherRow);
    }
    // Example: pef in use at set-up with NDF held at 0.9/1.2. Switching NDF on turns pef off,
    // keeps pef's pair and shows 90% and 120%.
    ShowPair(row, pair, style);
}

bool FactorCellEditable(const ConstraintTexts& texts, int gridRow, int column)
{
    if (column != kLowerColumn && column != kUpperColumn)
        return false;
    return RowTexts(texts, gridRow).use;
}

EditCheck CheckFactorEdit(const ConstraintTexts& texts, int gridRow, int column, const std::string& typed,
                          const NumberStyle& style)
{
    if (column == kUseColumn)
        return {};
    const std::optional<float> number = CellNumber(typed, style);
    // Typed numbers are percents. A text with no number, a negative number or one above 10000 is
    // rejected with no message.
    if (!number || *number < 0 || *number > 10000)
        return {false, std::nullopt};
    const ConstraintRowTexts& row = RowTexts(texts, gridRow);
    // Each bound is checked against the other cell's shown percent. For example, with an upper of
    // "110%", typing 120 in the lower cell is refused with a message.
    if (column == kLowerColumn && *number > ShownNumber(row.upper, style))
        return {false, MessageRequest{kInvalidLowerFactorText, kInvalidLowerFactorTitle, MessageIcon::Information}};
    if (column == kUpperColumn && *number < ShownNumber(row.lower, style))
        return {false, MessageRequest{kInvalidUpperFactorText, kInvalidUpperFactorTitle, MessageIcon::Information}};
    return {};
}

std::string FactorCellAfterEdit(const std::string& cellText, const NumberStyle& style)
{
    // A text with no number becomes "0%"; any other text is rewritten as a whole percent in the
    // style.
    return WholePercent(ShownNumber(cellText, style), style);
}

LeastCostFactors FactorsOfTexts(const ConstraintTexts& texts, const NumberStyle& style)
{
    LeastCostFactors factors{};
    for (std::size_t i = 0; i < kConstraintRowCount; ++i) {
        const ConstraintRow& row = ConstraintRows()[i];
        // Unreadable texts give a factor of 0, because ShownFraction falls back to 0.
        factors[static_cast<std::size_t>(row.lowerFactor)] = ShownFraction(texts[i].lower, style);
        factors[static_cast<std::size_t>(row.upperFactor)] = ShownFraction(texts[i].upper, style);
    }
    return factors;
}

void StoreFactors(const ConstraintTexts& texts, AnimalGroupClass& group, bool keepGroupNDF,
                  const NumberStyle& style)
{
    for (std::size_t i = 0; i < kConstraintRowCount; ++i) {
        // keepGroupNDF skips grid row 5 entirely and leaves the group's NDF factors as they are.
        if (keepGroupNDF && static_cast<int>(i) + 1 == kNDFRow)
            continue;
        const ConstraintRow& row = ConstraintRows()[i];
        // A cell that does not read as a number leaves the group's factor.
        if (CellNumber(texts[i].lower, style))
            group.*row.lower = ShownFraction(texts[i].lower, style);
        if (CellNumber(texts[i].upper, style))
            group.*row.upper = ShownFraction(texts[i].upper, style);
    }
}

ConstraintBalances ConstraintBalanceTexts(const AnimalGroupClass& g, bool modelRan, bool metric,
                                          const NumberStyle& style)
{
    ConstraintBalances b;
    // Without a model run, every requirement and supply cell shows the not-applicable text.
    if (!modelRan) {
        for (BalanceTexts& row : b)
            row = {kNotApplicable, kNotApplicable};
        return b;
    }
    // Dry matter and fibre amounts are in kg/d and are converted to lb/d when not metric; the ME,
    // protein, amino acid and mineral rows are shown unconverted.
    const double c = metric ? 1.0 : kPoundsPerKilogram;
    const std::string w = metric ? " kg/d" : " lb/d";
    const auto grams = [&style](float value) { return FormatValue(value, "0", style) + " g/d"; };
    // b[k] fills grid row k+1 in the row table's order. For example, 22 fed against 20 required
    // shows a supply of "110%".
    b[0] = {Formatted(g.PredDMI * c, "0.0", style) + w, PercentOf(g.TotalDMFed, g.PredDMI, style)};
    b[1] = {FormatValue(g.MEReq_x(0), "0", style) + " Mcal", PercentOf(g.MEAvail_x(0), g.MEReq_x(0), style)};
    b[2] = {grams(g.MPReq_x(0)), PercentOf(g.MPAvail_x(0), g.MPReq_x(0), style)};
    b[3] = {Formatted(g.eNDFReq * c, "0.0", style) + w, PercentOf(g.eNDFSupp, g.eNDFReq, style)};
    b[4] = {Formatted(g.NDFReq * c, "0.0", style) + w, PercentOf(g.TotalNDF, g.NDFReq, style)};
    // The ruminal nitrogen and peptide rows show their balance fractions directly as percents, not
    // as a supply ratio.
    b[5] = {grams(g.Total_Bact_N_Req), WholePercent(g.perRuminalNBal * 100.0, style)};
    b[6] = {grams(g.NSC_Bact_Pep_N_Req), WholePercent(g.perPeptideBal * 100.0, style)};
    b[7] = {grams(g.AAReq_x(0)), PercentOf(g.AAA_x(0), g.AAReq_x(0), style)};
    b[8] = {grams(g.AAReq_x(1)), PercentOf(g.AAA_x(1), g.AAReq_x(1), style)};
    const SingleArray& minerals = MineralBalanceSupply(g);
    b[9] = {grams(g.MinRequired_x(0)), PercentOf(minerals(0), g.MinRequired_x(0), style)};
    b[10] = {grams(g.MinRequired_x(1)), PercentOf(minerals(1), g.MinRequired_x(1), style)};
    return b;
}

} // namespace zorv
