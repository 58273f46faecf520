/*
 * Lays out the least-cost linear program row by row, in the order that the row counts describe to
 * the solver. NutrientRows is a fixed table of nine nutrients. BuildLeastCostProblem walks that
 * table twice: once with the upper factors for the "<=" block and once with the lower factors for
 * the ">=" block. Between the two passes it adds the per-feed maximum unit rows. After the second
 * pass it appends the ruminal balance rows and the per-feed minimum unit rows. The row counts it
 * sets must match the rows it pushes, because the solver splits the matrix by those counts.
 */
#include "optimizer/least_cost_matrix.h"

#include "core/program_error.h"

#include <limits>

namespace zorv {
namespace {

using C = FeedCoefficients;
using Q = LeastCostRequirements;

double Coefficient(const NutrientRow& row, const FeedCoefficients& feed)
{
    // A null coefficient pointer marks the intake row, where each feed adds its own amount, so its
    // coefficient is 1.
    return row.coefficient ? static_cast<double>(feed.*row.coefficient) : 1.0;
}

double RightSide(const NutrientRow& row, const LeastCostRequirements& required, float factor)
{
    // The requirement scaled by a factor: an MEReq of 30 with a factor of 1.1 gives a right side
    // of 33.
    return static_cast<double>(required.*row.requirement) * factor;
}

// A row with a 1 in the column of feed k (from 1) and 0 elsewhere.
std::vector<double> UnitRow(int feeds, int k)
{
    std::vector<double> row(static_cast<std::size_t>(feeds), 0.0);
    // k counts from 1, so column k - 1 is set; k must lie in 1 to feeds.
    row[static_cast<std::size_t>(k - 1)] = 1.0;
    return row;
}

template <class Coefficient>
void AddRow(LeastCostProblem& p, const FeedCoefficientTable& feeds, double rightSide, Coefficient coefficient)
{
    std::vector<double> row;
    row.reserve(feeds.size());
    for (const FeedCoefficients& feed : feeds)
        row.push_back(coefficient(feed));
    p.matrix.push_back(std::move(row));
    p.rightSides.push_back(rightSide);
}

std::int16_t RowCount(std::size_t count)
{
    // The row counts are 16-bit, so a count above 32767 throws Overflow instead of wrapping.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw ProgramError(ErrorNumber::Overflow);
    return static_cast<std::int16_t>(count);
}

} // namespace

const std::array<NutrientRow, kNutrientRowCount>& NutrientRows()
{
    static const std::array<NutrientRow, kNutrientRowCount> rows = {{
        {"[ME]    ", &C::ME, &Q::MEReq, Factor::LowME, Factor::UpME},
        {"[MP]    ", &C::MP, &Q::MPReq, Factor::LowMP, Factor::UpMP},
        {"[pef]  ", &C::eNDF, &Q::pefReq, Factor::LowENDF, Factor::UpENDF},
        {"[NDF]   ", &C::NDF, &Q::NDFReq, Factor::LowNDF, Factor::UpNDF},
        {"[DMI]   ", nullptr, &Q::DMI, Factor::LowDMI, Factor::UpDMI},
        {"[Ca]    ", &C::Ca, &Q::CaReq, Factor::LowCa, Factor::UpCa},
        {"[P]     ", &C::P, &Q::PReq, Factor::LowP, Factor::UpP},
        {"[MET]   ", &C::MET, &Q::METBase, Factor::LowMET, Factor::UpMET},
        {"[LYS]   ", &C::LYS, &Q::LYSBase, Factor::LowLYS, Factor::UpLYS},
    }};
    return rows;
}

std::vector<int> MinimumFeedList(const std::vector<float>& minLimits)
{
    std::vector<int> list;
    for (std::size_t i = 0; i < minLimits.size(); ++i)
        if (minLimits[i] > 0)
            list.push_back(static_cast<int>(i) + 1);
    return list;
}

LeastCostProblem BuildLeastCostProblem(const FeedCoefficientTable& feeds, const LeastCostRequirements& required,
                                       const LeastCostFactors& factors, const std::vector<float>& minLimits,
                                       const std::vector<float>& maxLimits, const std::vector<int>& minFeedList)
{
    const int n = static_cast<int>(feeds.size());
    // Both limit vectors must hold exactly one entry per coefficient column, since each unit row
    // reads limit k - 1 for feed k.
    if (minLimits.size() != feeds.size() || maxLimits.size() != feeds.size())
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    LeastCostProblem p;
    // The "<=" count is the nine nutrient maxima plus one maximum per feed, and there are no
    // equality rows. The ">=" count is the nine minima, the four ruminal rows and one row per
    // listed minimum feed. With 5 feeds and 2 minimum feeds this gives 14 and 15.
    p.rowCounts = {RowCount(feeds.size() + kNutrientRowCount), 0,
                   RowCount(minFeedList.size() + kNutrientRowCount + kRuminalRowCount)};
    const std::size_t rows = static_cast<std::size_t>(p.rowCounts[0]) + static_cast<std::size_t>(p.rowCounts[2]);
    p.matrix.reserve(rows);
    p.rightSides.reserve(rows);

    // The nutrient maxima use the upper factors; the same rows with the lower factors follow the
    // feed maxima, so each inequality block stays contiguous.
    for (const NutrientRow& row : NutrientRows())
        AddRow(p, feeds, RightSide(row, required, FactorOf(factors, row.upperFactor)),
               [&row](const FeedCoefficients& f) { return Coefficient(row, f); });
    for (int k = 1; k <= n; ++k) {
        p.matrix.push_back(UnitRow(n, k));
        p.rightSides.push_back(maxLimits[static_cast<std::size_t>(k - 1)]);
    }
    for (const NutrientRow& row : NutrientRows())
        AddRow(p, feeds, RightSide(row, required, FactorOf(factors, row.lowerFactor)),
               [&row](const FeedCoefficients& f) { return Coefficient(row, f); });

    // Degraded protein between Low_RNR and Up_RNR times the bacterial protein
    // the fermented carbohydrate yields; peptides likewise against the need.
    const double lowRNR = FactorOf(factors, Factor::LowRNR);
    const double upRNR = FactorOf(factors, Factor::UpRNR);
    const double lowRPR = FactorOf(factors, Factor::LowRPR);
    const double upRPR = FactorOf(factors, Factor::UpRPR);
    // Each ruminal bound is rearranged to have a right side of 0. For example, RDP - lowRNR *
    // BactCP >= 0 over the ration means degraded protein is at least lowRNR times bacterial
    // protein. The second row is the same balance turned round for the upper factor.
    AddRow(p, feeds, 0, [&](const C& f) { return f.RDP - lowRNR * f.BactCP; });
    AddRow(p, feeds, 0, [&](const C& f) { return upRNR * f.BactCP - f.RDP; });
    AddRow(p, feeds, 0, [&](const C& f) { return f.PepSupply - lowRPR * f.PepReq; });
    AddRow(p, feeds, 0, [&](const C& f) { return upRPR * f.PepReq - f.PepSupply; });

    // Feed positions in the list count from 1; each gets a unit row whose right side is that
    // feed's minimum.
    for (int k : minFeedList) {
        p.matrix.push_back(UnitRow(n, k));
        p.rightSides.push_back(minLimits[static_cast<std::size_t>(k - 1)]);
    }
    for (const FeedCoefficients& f : feeds)
        p.costs.push_back(f.Cost);
    return p;
}

} // namespace zorv
