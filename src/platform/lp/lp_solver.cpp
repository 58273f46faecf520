/*
 * Solves a least-cost linear program with GLPK. Solve clears its outputs and lets Prepare check
 * the inputs and copy them into a Program. RunSimplex builds a GLPK problem from that Program,
 * runs it and copies the return code, status, objective and amounts into an Outcome. Solve turns
 * the Outcome into its results, with texts from StatusText and FailureText. GLPK errors return
 * through a setjmp/longjmp hook instead of ending the process.
 */
#include "platform/lp/lp_solver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <optional>

namespace zorv::lp {
namespace {

// A validated program in GLPK's arrays, which count from 1.
struct Program {
    int rows = 0;
    int columns = 0;
    std::vector<int> rowKind;      // GLP_UP, GLP_FX or GLP_LO, by row
    std::vector<double> rowLimit;  // by row
    std::vector<double> cost;      // by column
    // These are parallel triplets: entry k puts coefficient[k] at row rowIndex[k], column
    // columnIndex[k]. Entry 0 of every vector is unused.
    std::vector<int> rowIndex;     // the nonzero coefficients
    std::vector<int> columnIndex;
    std::vector<double> coefficient;
};

struct Outcome {
    // The return code of glp_simplex; it is 0 when the run ended normally.
    int result = 0;
    int status = GLP_UNDEF;
    double objective = 0;
    std::vector<double> amounts; // by column, from 0
};

bool Finite(double value)
{
    return std::isfinite(value);
}

// Checks that the inputs fit together and holds them for GLPK; the reason
// they do not otherwise. GLPK ends the process on bad input, so nothing
// reaches it unchecked.
std::optional<std::string> Prepare(const std::vector<std::vector<double>>& matrix, const std::vector<double>& costs,
                                   const std::vector<double>& rightSides, const std::array<std::int16_t, 3>& rowCounts,
                                   Program& program)
{
    if (costs.empty())
        return "The linear program has no feeds.";
    // Counts are checked before they are summed as sizes, where a negative count would wrap
    // around.
    if (std::any_of(rowCounts.begin(), rowCounts.end(), [](std::int16_t count) { return count < 0; }))
        return "The linear program has a negative row count.";
    const std::size_t rows = static_cast<std::size_t>(rowCounts[0]) + static_cast<std::size_t>(rowCounts[1])
        + static_cast<std::size_t>(rowCounts[2]);
    if (matrix.size() != rows || rightSides.size() != rows)
        return "The linear program's row counts do not match its matrix and right sides.";
    for (const auto& row : matrix)
        if (row.size() != costs.size())
            return "A row of the linear program does not have one coefficient per feed.";
    if (!std::all_of(costs.begin(), costs.end(), Finite) || !std::all_of(rightSides.begin(), rightSides.end(), Finite))
        return "The linear program holds a number that is not finite.";
    for (const auto& row : matrix)
        if (!std::all_of(row.begin(), row.end(), Finite))
            return "The linear program holds a number that is not finite.";

    program.rows = static_cast<int>(rows);
    program.columns = static_cast<int>(costs.size());
    program.rowKind.assign(1, 0);
    program.rowLimit.assign(1, 0);
    // Example: with rowCounts {2,1,3}, lessOrEqual is 2 and equal is 3. Rows 0–1 get GLP_UP (at
    // most the limit), row 2 gets GLP_FX, and rows 3–5 get GLP_LO (at least the limit).
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t lessOrEqual = static_cast<std::size_t>(rowCounts[0]);
        const std::size_t equal = lessOrEqual + static_cast<std::size_t>(rowCounts[1]);
        program.rowKind.push_back(r < lessOrEqual ? GLP_UP : r < equal ? GLP_FX : GLP_LO);
        program.rowLimit.push_back(rightSides[r]);
    }
    program.cost.assign(1, 0);
    program.cost.insert(program.cost.end(), costs.begin(), costs.end());
    program.rowIndex.assign(1, 0);
    program.columnIndex.assign(1, 0);
    program.coefficient.assign(1, 0);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t j = 0; j < costs.size(); ++j)
            if (matrix[r][j] != 0) {
                program.rowIndex.push_back(static_cast<int>(r + 1));
                program.columnIndex.push_back(static_cast<int>(j + 1));
                program.coefficient.push_back(matrix[r][j]);
            }
    return std::nullopt;
}

// This is the GLPK error hook. It jumps back to the setjmp in RunSimplex, making it return 1
// there.
void OnGlpkError(void* info)
{
    std::longjmp(*static_cast<std::jmp_buf*>(info), 1);
}

// Runs the primal simplex on the scaled program, within the iteration
// limit, without presolver or terminal output. False when GLPK met an
// internal error: its error hook jumps back here and its whole environment
// is freed, as its manual prescribes. Nothing between setjmp and GLPK's
// return allocates or owns C++ objects.
bool RunSimplex(const Program& program, Outcome& outcome)
{
    // The vector is sized ahead of setjmp, so the loop after glp_simplex only writes into existing
    // elements.
    outcome.amounts.assign(static_cast<std::size_t>(program.columns), 0.0);
    std::jmp_buf jump;
    // glp_free_env also frees lp, so lp is not deleted on this path.
    if (setjmp(jump) != 0) {
        glp_error_hook(nullptr, nullptr);
        glp_free_env();
        return false;
    }
    glp_error_hook(OnGlpkError, &jump);
    glp_term_out(GLP_OFF);

    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    // glp_add_rows takes only a positive count. Columns always number at least one, because
    // Prepare refuses empty costs.
    if (program.rows > 0)
        glp_add_rows(lp, program.rows);
    for (int r = 1; r <= program.rows; ++r) {
        const double limit = program.rowLimit[static_cast<std::size_t>(r)];
        // The limit is passed as both bounds; GLPK reads only the bound that the row kind uses.
        glp_set_row_bnds(lp, r, program.rowKind[static_cast<std::size_t>(r)], limit, limit);
    }
    glp_add_cols(lp, program.columns);
    for (int j = 1; j <= program.columns; ++j) {
        // A lower bound of 0 with no upper bound keeps every amount non-negative.
        glp_set_col_bnds(lp, j, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, j, program.cost[static_cast<std::size_t>(j)]);
    }
    const int nonzeros = static_cast<int>(program.coefficient.size()) - 1;
    glp_load_matrix(lp, nonzeros, program.rowIndex.data(), program.columnIndex.data(), program.coefficient.data());
    glp_scale_prob(lp, GLP_SF_AUTO);

    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    // With the presolver on, GLPK reports a program that has no feasible or bounded solution as a
    // return code. With it off, such a program reaches Solve as a status.
    parameters.presolve = GLP_OFF;
    parameters.it_lim = kIterationLimit;
    outcome.result = glp_simplex(lp, &parameters);
    // The status, objective and amounts are read even when result is nonzero; Solve keeps the
    // amounts only at GLP_OPT.
    outcome.status = glp_get_status(lp);
    outcome.objective = glp_get_obj_val(lp);
    for (int j = 1; j <= program.columns; ++j)
        outcome.amounts[static_cast<std::size_t>(j - 1)] = glp_get_col_prim(lp, j);
    glp_delete_prob(lp);
    // The hook is removed so that GLPK errors after this call do not jump to the jmp_buf of a
    // frame that has returned.
    glp_error_hook(nullptr, nullptr);
    return true;
}

const char* StatusText(int status)
{
    switch (status) {
    case GLP_OPT: return "Optimal";
    case GLP_FEAS: return "Feasible, not proven optimal";
    case GLP_INFEAS: return "Infeasible";
    case GLP_NOFEAS: return "No feasible solution";
    case GLP_UNBND: return "Unbounded";
    default: return "Undefined";
    }
}

std::string FailureText(int result)
{
    switch (result) {
    case GLP_EBADB: return "The LP solver could not start: the initial basis is invalid.";
    case GLP_ESING: return "The LP solver stopped: the basis matrix became singular.";
    case GLP_ECOND: return "The LP solver stopped: the basis matrix is ill-conditioned.";
    case GLP_EBOUND: return "The LP solver could not start: a row or feed has incorrect bounds.";
    case GLP_EFAIL: return "The LP solver failed.";
    // This returns the header's constant, so callers can recognise an iteration stop by its text.
    case GLP_EITLIM: return kIterationLimitReached;
    default: return "The LP solver failed (code " + std::to_string(result) + ").";
    }
}

} // namespace

void Solve(const std::vector<std::vector<double>>& matrix, const std::vector<double>& costs,
           const std::vector<double>& rightSides, const std::array<std::int16_t, 3>& rowCounts,
           std::int32_t /*unused*/, std::string& firstMessage, std::string& secondMessage,
           std::vector<double>& solution, double& objective, bool& success)
{
    // Every output is reset first, so each early return leaves success false, an empty solution
    // and objective 0.
    success = false;
    solution.clear();
    objective = 0;
    firstMessage.clear();
    secondMessage.clear();

    Program program;
    if (auto refusal = Prepare(matrix, costs, rightSides, rowCounts, program)) {
        firstMessage = *refusal;
        secondMessage = "Not solved";
        return;
    }
    Outcome outcome;
    if (!RunSimplex(program, outcome)) {
        firstMessage = "The LP solver met an internal error.";
        secondMessage = "Not solved";
        return;
    }
    secondMessage = StatusText(outcome.status);
    // A nonzero result, such as GLP_EITLIM, counts as failure whatever the status; secondMessage
    // still reports that status.
    if (outcome.result != 0) {
        firstMessage = FailureText(outcome.result);
        return;
    }
    switch (outcome.status) {
    case GLP_OPT:
        success = true;
        objective = outcome.objective;
        solution = std::move(outcome.amounts);
        for (double& amount : solution)
            amount = std::max(amount, 0.0); // no amount below 0, not even by a rounding error
        return;
    case GLP_NOFEAS:
    case GLP_INFEAS: firstMessage = kNoFeasibleSolution; return;
    case GLP_UNBND: firstMessage = kUnlimitedSolution; return;
    default: firstMessage = "The LP solver found no optimal solution."; return;
    }
}

} // namespace zorv::lp
