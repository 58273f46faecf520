/*
 * Keeps one static table that binds each least-cost constraint grid row to a pair of group fields
 * and a pair of factor-list slots, and derives the row lookup and the engine's factor list from
 * that table.
 */
#include "screens/optimizer/least_cost_constraint_rows_view.h"

#include "core/program_error.h"

namespace zorv {

const std::array<ConstraintRow, kConstraintRowCount>& ConstraintRows()
{
    using G = AnimalGroupClass;
    // The table is built on the first call. Its order fixes the grid row numbers, so kPefRow and
    // kNDFRow rely on pef and NDF staying fourth and fifth.
    static const std::array<ConstraintRow, kConstraintRowCount> rows = {{
        {"Dry Matter Intake", &G::Low_DMI, &G::Up_DMI, Factor::LowDMI, Factor::UpDMI, "110%"},
        {"ME Req.", &G::Low_ME, &G::Up_ME, Factor::LowME, Factor::UpME, "110%"},
        {"MP Req.", &G::Low_MP, &G::Up_MP, Factor::LowMP, Factor::UpMP, "110%"},
        {"pef Req.", &G::Low_eNDF, &G::Up_eNDF, Factor::LowENDF, Factor::UpENDF, "1000%"},
        {"NDF Req.", &G::Low_NDF, &G::Up_NDF, Factor::LowNDF, Factor::UpNDF, "1000%"},
        {"Ruminal Nitrogen Req.", &G::Low_RNR, &G::Up_RNR, Factor::LowRNR, Factor::UpRNR, "1000%"},
        {"Ruminal Peptide Req.", &G::Low_RPR, &G::Up_RPR, Factor::LowRPR, Factor::UpRPR, "1000%"},
        {"MET Req.", &G::Low_MET, &G::Up_MET, Factor::LowMET, Factor::UpMET, "1000%"},
        {"LYS Req.", &G::Low_LYS, &G::Up_LYS, Factor::LowLYS, Factor::UpLYS, "1000%"},
        {"Calcium Req.", &G::Low_Ca, &G::Up_Ca, Factor::LowCa, Factor::UpCa, "110%"},
        {"Phosphorus Req.", &G::Low_P, &G::Up_P, Factor::LowP, Factor::UpP, "110%"},
    }};
    return rows;
}

const ConstraintRow& ConstraintRowAt(int gridRow)
{
    // Rows are 1-based; anything outside 1 to 11 throws rather than reading past the array.
    if (gridRow < 1 || gridRow > static_cast<int>(kConstraintRowCount))
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return ConstraintRows()[static_cast<std::size_t>(gridRow - 1)];
}

LeastCostFactors FactorList(const AnimalGroupClass& group)
{
    // Value-initialised, so any factor slot that no row names stays 0.
    LeastCostFactors factors{};
    for (const ConstraintRow& row : ConstraintRows()) {
        factors[static_cast<std::size_t>(row.lowerFactor)] = group.*row.lower;
        factors[static_cast<std::size_t>(row.upperFactor)] = group.*row.upper;
    }
    return factors;
}

} // namespace zorv
