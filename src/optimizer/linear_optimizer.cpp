/*
 * Runs one least-cost optimization for the current animal group through a LeastCostCall object.
 * The call saves the group's ration and sets a starting diet in which every feed is fed. It runs
 * the model once to get the requirements and each feed's coefficients, then solves the linear
 * program. An iterative run then writes each solution back into the ration, re-evaluates every
 * feed with one model run apiece, and re-solves. This repeats until the amounts settle or the
 * re-solve limit is hit. The group's ration in QtyFed is the state the steps share and change, so
 * every exit path puts a ration back before finish returns the outcome.
 */
#include "optimizer/linear_optimizer.h"

#include "core/program_error.h"
#include "model/model_arithmetic.h"
#include "model/ration.h"
#include "optimizer/feed_coefficients.h"
#include "optimizer/least_cost_iteration.h"
#include "optimizer/least_cost_matrix.h"
#include "optimizer/least_cost_requirements.h"
#include "optimizer/matrix_record.h"
#include "optimizer/standard_diet.h"
#include "platform/lp/lp_solver.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace zorv {
namespace {

// The amount an unfed feed is evaluated at, kg DM.
constexpr float kTrialAmount = 0.01f;

// A model run of the call that did not give "OK".
struct ModelRunFailure {
    // The number from the model's error report, or InvalidProcedureCall when the run failed
    // without one.
    int number;
    std::string description;
    // Whether the services' modelErrors handler was already told about the error.
    bool reported;
};

// The solver found no ration: its first message.
struct NoSolutionFound {
    std::string message;
};

class LeastCostCall {
public:
    // sim, state, request and services are held by reference, so they must outlive the call
    // object; LinearOptimizer keeps them alive by running the call within one expression.
    LeastCostCall(Simulation& sim, ModelState& state, const LeastCostRequest& request,
                  const LeastCostServices& services)
        : sim_(sim), state_(state), request_(request), services_(services)
    {
        // Writing the record takes a good part of a run: it is written only
        // for someone who reads it.
        if (request.keepRecord || sim.CopyLPMatrix)
            record_.emplace(sim.Regional);
    }

    LeastCostOutcome run();

private:
    // Steps of the call.
    void checkArguments();
    void setStartingDiet();
    void evaluateAllFeeds();
    std::vector<double> solve(const LeastCostProblem& problem);
    void writeSolution(const std::vector<double>& amounts);
    void reevaluateFeeds();
    LeastCostProblem buildProblem() const;

    // Services.
    void report(LeastCostStage stage, int iteration = 0);
    void runModel();
    void copyRecord();
    float& rationOf(int i);
    void putRation(const std::vector<float>& ration);
    void putRationAfterFailure(const std::vector<float>& ration);
    LeastCostOutcome finish(LeastCostStatus status);

    Simulation& sim_;
    ModelState& state_;
    const LeastCostRequest& request_;
    const LeastCostServices& services_;
    // Set by checkArguments and null before it; putRationAfterFailure checks it before writing a
    // ration back.
    AnimalGroupClass* group_ = nullptr;
    int feeds_ = 0;
    // Holds a value only while a standard starting diet is in use; it is reset on every path
    // before the ration is written back.
    std::unique_ptr<StandardDietFeeds> standardDiet_;
    // One entry per feed in feed order, index i - 1 for feed i. evaluateAllFeeds fills it, and
    // reevaluateFeeds replaces it entry by entry.
    FeedCoefficientTable coefficients_;
    // Set once, after the first model run, and reused by every matrix of the call.
    LeastCostRequirements required_;
    std::vector<int> minFeedList_;
    std::optional<MatrixRecord> record_;
    LeastCostOutcome outcome_;
};

LeastCostOutcome LeastCostCall::run()
{
    // Copied before the starting diet changes the ration, so that a refusal can restore the ration
    // exactly.
    std::vector<float> entryRation;
    try {
        checkArguments();
        for (int i = 1; i <= feeds_; ++i)
            entryRation.push_back(rationOf(i));
        setStartingDiet();
        runModel();
        RequirementsResult requirements = LeastCostRequirementsOf(*group_, request_.currentDMI);
        if (!requirements.values) {
            // Nothing of the call stays: the ration and its results are the group's own again.
            standardDiet_.reset();
            putRation(entryRation);
            // The rerun reports through the services' own modelErrors handler, and its return
            // value is not checked, so the outcome stays Refused.
            GroupOutputComputations(sim_, state_, sim_.CurrentGroupName, kOptimizerCaller, services_.modelErrors);
            outcome_.message = requirements.refusal;
            return finish(LeastCostStatus::Refused);
        }
        required_ = *requirements.values;
        report(LeastCostStage::ComputingBiologicalValues);
        evaluateAllFeeds();
        // The coefficients are taken while the standard diet is still in place; the standard diet
        // is dropped afterwards because later steps work from the solutions.
        standardDiet_.reset();

        minFeedList_ = MinimumFeedList(request_.minLimits);
        if (sim_.CopyLPMatrix && services_.clearClipboard)
            services_.clearClipboard();
        if (record_)
            record_->start();
        report(request_.singleRun ? LeastCostStage::RunningOptimizer : LeastCostStage::RunningInitialOptimizer);
        // The first solve uses the coefficients from the single run on the starting diet.
        std::vector<double> solution = solve(buildProblem());
        if (request_.singleRun)
            copyRecord();
        bool done = request_.singleRun;
        // counter counts re-solves. After the 11th re-solve counter is 11, which is above 10, so
        // the loop stops even if the amounts still move. An iterative call therefore makes at most
        // 12 solves.
        for (int counter = 0; !done;) {
            report(LeastCostStage::Iterating, counter);
            if (record_)
                record_->appendHeading(IterationHeading(counter));
            if (services_.yield)
                services_.yield();
            // Kept as a copy because solution is overwritten by the re-solve, and the two are
            // compared afterwards.
            const std::vector<double> previous = solution;
            // The previous solution becomes the ration that each feed is re-evaluated around.
            writeSolution(previous);
            reevaluateFeeds();
            solution = solve(buildProblem());
            done = SolutionSettled(previous, solution, request_.sensitivity);
            if (++counter > kMaxReSolves - 1)
                done = true;
        }
        copyRecord();
        outcome_.amounts = std::move(solution);
        return finish(LeastCostStatus::Solved);
    } catch (const NoSolutionFound& failure) {
        // The record is copied even when no ration is found, so the matrix that failed can be
        // read. The ration put back is the request's lastRation, not the entry ration.
        copyRecord();
        outcome_.message = failure.message;
        putRationAfterFailure(request_.lastRation);
        return finish(LeastCostStatus::NoSolution);
    } catch (const ModelRunFailure& failure) {
        outcome_.errorNumber = failure.number;
        outcome_.message = failure.description;
        outcome_.errorReported = failure.reported;
    } catch (const ProgramError& e) {
        outcome_.errorNumber = e.number();
        outcome_.message = e.description();
    } catch (const std::bad_alloc&) {
        outcome_.errorNumber = ErrorNumber::OutOfMemory;
        outcome_.message = ErrorDescription(ErrorNumber::OutOfMemory);
    } catch (const std::exception& e) {
        outcome_.errorNumber = ErrorNumber::InvalidProcedureCall;
        outcome_.message = e.what();
    }
    // Every other exception ends here; the ration is restored and the outcome is marked Failed.
    putRationAfterFailure(request_.lastRation);
    return finish(LeastCostStatus::Failed);
}

void LeastCostCall::checkArguments()
{
    // The group is looked up by the current group name with at(); a null stored pointer becomes
    // InvalidProcedureCall.
    group_ = sim_.AnimalGroupsCollection.at(sim_.CurrentGroupName).get();
    if (!group_)
        throw ProgramError(ErrorNumber::InvalidProcedureCall);
    // The feed count must fit in 16 bits, like the solver's row counts.
    if (sim_.FeedsCollection.size() > std::numeric_limits<std::int16_t>::max())
        throw ProgramError(ErrorNumber::Overflow);
    feeds_ = sim_.FeedsCollection.size();
    const auto n = static_cast<std::size_t>(feeds_);
    // With no feeds, or with limit vectors of the wrong length, no problem can be built.
    if (feeds_ == 0 || request_.minLimits.size() != n || request_.maxLimits.size() != n)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
}

// The ration the model is first run on: every feed of the collection is
// evaluated at an amount above 0, all at once.
void LeastCostCall::setStartingDiet()
{
    if (request_.currentDiet) {
        report(LeastCostStage::AnalyzingCurrentDiet);
        for (int i = 1; i <= feeds_; ++i) {
            // Only unfed feeds are raised; feeds already fed keep their amounts, so the model sees
            // the group's own diet.
            if (rationOf(i) == 0)
                rationOf(i) = kTrialAmount;
        }
    } else {
        report(LeastCostStage::InitializingStandardDiet);
        standardDiet_ = std::make_unique<StandardDietFeeds>(sim_.FeedsCollection, *group_);
        // With the standard diet, every feed starts at the trial amount.
        for (int i = 1; i <= feeds_; ++i)
            rationOf(i) = kTrialAmount;
    }
}

// One run serves every feed: each is fed in the starting diet.
void LeastCostCall::evaluateAllFeeds()
{
    // Cleared and rebuilt in feed order, so entry i - 1 belongs to feed i.
    coefficients_.clear();
    for (int i = 1; i <= feeds_; ++i)
        coefficients_.push_back(FeedCoefficientsAt(*group_, FeedAt(sim_.FeedsCollection, i), i, rationOf(i)));
}

LeastCostProblem LeastCostCall::buildProblem() const
{
    return BuildLeastCostProblem(coefficients_, required_, request_.factors, request_.minLimits,
                                 request_.maxLimits, minFeedList_);
}

// Records the matrix and solves it; a solution is recorded too.
std::vector<double> LeastCostCall::solve(const LeastCostProblem& problem)
{
    if (record_)
        record_->appendMatrix(problem, minFeedList_);
    std::string first, second;
    std::vector<double> solution;
    double objective = 0;
    bool success = false;
    // A solver from the services is used when one is given; otherwise the call uses lp::Solve.
    const LeastCostSolver& solver = services_.solve ? services_.solve : LeastCostSolver(lp::Solve);
    // Every attempt is counted, including one that finds no ration.
    ++outcome_.solves;
    solver(problem.matrix, problem.costs, problem.rightSides, problem.rowCounts, 0, first, second, solution,
           objective, success);
    if (!success)
        throw NoSolutionFound{first};
    // Fewer values than feeds is an error; any values beyond the feed columns are cut off.
    if (solution.size() < static_cast<std::size_t>(feeds_))
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    solution.resize(static_cast<std::size_t>(feeds_));
    outcome_.objective = objective;
    if (record_)
        record_->appendSolution(solution);
    return solution;
}

void LeastCostCall::writeSolution(const std::vector<double>& amounts)
{
    for (int i = 1; i <= feeds_; ++i)
        rationOf(i) = ToSingle(amounts[static_cast<std::size_t>(i - 1)]);
}

// Each feed in turn at the solution's amount, or at the trial amount when the
// solution leaves it out, with one model run per feed.
void LeastCostCall::reevaluateFeeds()
{
    for (int i = 1; i <= feeds_; ++i) {
        float& fed = rationOf(i);
        // A feed the solution leaves at 0 is raised to the trial amount only for its own
        // evaluation. It is set back to 0 afterwards, so the feeds after it are evaluated on the
        // solution's ration.
        const bool raised = fed == 0;
        if (raised)
            fed = kTrialAmount;
        // One model run per feed, so an iteration over n feeds costs n model runs.
        runModel();
        coefficients_[static_cast<std::size_t>(i - 1)] =
            FeedCoefficientsAt(*group_, FeedAt(sim_.FeedsCollection, i), i, rationOf(i));
        if (raised)
            rationOf(i) = 0;
    }
}

void LeastCostCall::report(LeastCostStage stage, int iteration)
{
    if (services_.progress)
        services_.progress({stage, iteration});
}

void LeastCostCall::runModel()
{
    std::optional<ModelRunFailure> failure;
    // The handler forwards each error to the services' handler when there is one, and keeps the
    // latest error so it can be thrown after the run.
    const ModelErrorReport report = [this, &failure](const ProgramError& e, const std::string& groupName) {
        const bool told = static_cast<bool>(services_.modelErrors);
        if (told)
            services_.modelErrors(e, groupName);
        failure = ModelRunFailure{e.number(), e.description(), told};
    };
    ++outcome_.modelRuns;
    // Any return other than kModelRunOK fails the call.
    if (GroupOutputComputations(sim_, state_, sim_.CurrentGroupName, kOptimizerCaller, report) == kModelRunOK)
        return;
    if (!failure)
        failure = ModelRunFailure{ErrorNumber::InvalidProcedureCall, "The model did not run on the ration.", false};
    throw *failure;
}

void LeastCostCall::copyRecord()
{
    // The copy is made only when the simulation asks for it, a copy service exists and a record
    // was kept.
    if (sim_.CopyLPMatrix && services_.copyRecord && record_)
        services_.copyRecord(record_->text());
}

// The ration item of feed i, kept under its name at its own place.
float& LeastCostCall::rationOf(int i)
{
    // Returns a reference into QtyFed, so callers write the ration directly; at() throws for a
    // feed that is missing from the ration.
    return group_->QtyFed.at(FeedAt(sim_.FeedsCollection, i).FeedName);
}

void LeastCostCall::putRation(const std::vector<float>& ration)
{
    // A shorter ration vector writes only its own feeds; the remaining feeds keep their current
    // amounts.
    const int count = std::min(feeds_, static_cast<int>(ration.size()));
    for (int i = 1; i <= count; ++i)
        rationOf(i) = ration[static_cast<std::size_t>(i - 1)];
}

void LeastCostCall::putRationAfterFailure(const std::vector<float>& ration)
{
    try {
        // The standard diet is dropped before the ration is written back.
        standardDiet_.reset();
        if (group_)
            putRation(ration);
    } catch (const std::exception&) {
        // The ration lacks an item of the feeds: there is nothing to put back into.
    }
}

LeastCostOutcome LeastCostCall::finish(LeastCostStatus status)
{
    outcome_.status = status;
    if (record_)
        outcome_.record = record_->text();
    // Moves the outcome out, so finish must be the call's last step.
    return std::move(outcome_);
}

} // namespace

LeastCostOutcome LinearOptimizer(Simulation& sim, ModelState& state, const LeastCostRequest& request,
                                 const LeastCostServices& services)
{
    // The call object lives only for this expression.
    return LeastCostCall(sim, state, request, services).run();
}

} // namespace zorv
