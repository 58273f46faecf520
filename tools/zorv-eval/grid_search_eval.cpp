#include "grid_search_eval.h"

#include "eval_lines.h"
#include "eval_output.h"
#include "least_cost_eval.h"
#include "model/group_output_computations.h"
#include "screens/optimizer/grid_search_estimate_view.h"
#include "screens/optimizer/iterative_run_view.h"
#include "unattended_dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace zorv {
namespace {

constexpr const char* kCaller = "zorv-eval";

// The tab's Run without a window: model errors on standard error, or not at
// all for the set-up, whose failures the Run's own model call tells again.
class EvalSearchHost : public GridSearchRunHost {
  public:
    explicit EvalSearchHost(std::ostream* errors) : errors_(errors) {}
    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        if (errors_)
            WriteModelError(*errors_, error, groupName);
    }

  private:
    std::ostream* errors_;
};

// The Run itself: its estimate is printed before the search, and a search
// estimated to take longer than the limit is not begun.
class EstimatingSearchHost final : public EvalSearchHost {
  public:
    EstimatingSearchHost(std::ostream& out, std::ostream& errors, std::string group, double mostMilliseconds)
        : EvalSearchHost(&errors), out_(out), group_(std::move(group)), most_(mostMilliseconds)
    {
    }
    bool SearchMayTake(double estimatedMilliseconds) override
    {
        estimate_ = estimatedMilliseconds;
        WriteLine(out_, group_, "#estimate-ms", EvalNumberText(estimatedMilliseconds));
        tooLong_ = !(estimatedMilliseconds <= most_);
        return !tooLong_;
    }
    bool tooLong() const { return tooLong_; }
    double estimate() const { return estimate_; }

  private:
    std::ostream& out_;
    std::string group_;
    double most_;
    double estimate_ = 0;
    bool tooLong_ = false;
};

// The least N of --max-seconds: a millisecond, the least the estimate tells
// ("1 milliseconds"). Below it a refusal would read "will take 0
// milliseconds", and with 0 no search at all could begin.
constexpr double kLeastMostSeconds = 0.001;

// N of --max-seconds: a number of seconds from a millisecond, written with
// the point.
std::optional<double> SecondsOf(const std::string& text)
{
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) ||
        seconds < kLeastMostSeconds)
        return std::nullopt;
    return seconds;
}

// The cell whose refusal is told: the one with the first refusal in the
// order of GridEntryRefusal, a text's own fault before a rule against its
// row ("4 six 1": Max six is no number, though Min 4 is above a Max read as
// 0); the size of `refusals` when every cell takes its text.
template <std::size_t N> std::size_t FirstRefusal(const std::array<GridEntryRefusal, N>& refusals)
{
    std::size_t first = N;
    for (std::size_t k = 0; k < N; ++k) {
        if (refusals[k] != GridEntryRefusal::None && (first == N || refusals[k] < refusals[first]))
            first = k;
    }
    return first;
}

// Why a grid refuses a text typed into a cell of the column named so.
std::string RefusalReason(GridEntryRefusal refusal, const std::string& column, const std::string& typed)
{
    const std::string entry = column + " " + typed;
    switch (refusal) {
    case GridEntryRefusal::NoNumber:
        return entry + " is no number";
    case GridEntryRefusal::AboveLargest:
        return entry + " is above the largest number a cell takes, " +
               EvalNumberText(std::numeric_limits<float>::max());
    case GridEntryRefusal::BelowLeast:
        return entry + " is below the least number a cell takes, " +
               EvalNumberText(std::numeric_limits<float>::lowest());
    case GridEntryRefusal::Negative:
        return entry + " is below 0";
    case GridEntryRefusal::MinAboveMax:
        return entry + " is above Max";
    case GridEntryRefusal::MaxBelowMin:
        return entry + " is below Min";
    case GridEntryRefusal::StepAboveRange:
        return entry + " is more than Max - Min";
    case GridEntryRefusal::NotEditable:
    case GridEntryRefusal::None:
        break;
    }
    return entry + " is not taken";
}

bool Refuse(std::ostream& errors, const std::string& what)
{
    errors << "zorv-eval: " << what << '\n';
    return false;
}

// Types Min, Max and Step into the feed's row. Each text must be one the grid
// accepts beside the other two: the row the user would have typed in some
// order.
bool TypeRange(const std::array<std::string, 4>& range, std::vector<FeedRangeTexts>& rows,
               const Simulation& sim, std::vector<bool>& typed, std::ostream& errors)
{
    const int feed = sim.FeedsCollection.indexOf(range[0]);
    if (feed == 0)
        return Refuse(errors, "--range: no feed \"" + range[0] + "\"");
    const auto i = static_cast<std::size_t>(feed - 1);
    if (typed[i])
        return Refuse(errors, "--range: feed \"" + range[0] + "\" comes twice");
    typed[i] = true;
    FeedRangeTexts& row = rows[i];
    constexpr std::array<int, 3> kColumns = {kRangeMinColumn, kRangeMaxColumn, kRangeStepColumn};
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        row[static_cast<std::size_t>(kColumns[k])] = range[k + 1];
    constexpr std::array<const char*, 3> kNames = {"Min", "Max", "Step"};
    std::array<GridEntryRefusal, 3> refusals{};
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        refusals[k] = FeedRangeEntryRefusal(row, kColumns[k], range[k + 1], sim.numberStyle());
    // The reason told is the first text's own fault, else the first rule broken.
    const std::size_t k = FirstRefusal(refusals);
    if (k == refusals.size())
        return true;
    return Refuse(errors, "--range " + range[0] + ": the grid refuses Min " + range[1] + ", Max " + range[2] +
                              ", Step " + range[3] + ": " + RefusalReason(refusals[k], kNames[k], range[k + 1]));
}

// Chooses the constraint as a drop on the grid does (its bounds around the
// group's value, after a model run), then types its Min and Max.
bool ChooseConstraint(const std::array<std::string, 3>& constraint, Simulation& sim, ModelState& state,
                      std::vector<ChosenConstraintTexts>& rows, std::ostream& errors)
{
    const std::string& name = constraint[0];
    const std::vector<std::string> names = AllConstraintNames();
    if (std::ranges::find(names, name) == names.end())
        return Refuse(errors, "--constraint: the Constraints List holds no \"" + name + "\"");
    if (std::ranges::any_of(
            rows, [&](const ChosenConstraintTexts& row) { return row[kConstraintNameColumn] == name; }))
        return Refuse(errors, "--constraint: \"" + name + "\" comes twice");
    const NumberStyle style = sim.numberStyle();
    const AnimalGroupClass* group = sim.AnimalGroupsCollection.at(sim.CurrentGroupName).get();
    const bool ran =
        GroupOutputComputations(sim, state, sim.CurrentGroupName, kCaller, nullptr) == kModelRunOK;
    ChosenConstraintTexts row =
        ChosenConstraintRow(ChosenConstraint(name, ran ? group : nullptr, style), style);
    row[kConstraintMinColumn] = constraint[1];
    row[kConstraintMaxColumn] = constraint[2];
    const std::array<GridEntryRefusal, 2> refusals = {
        ConstraintBoundRefusal(row, kConstraintMinColumn, constraint[1], style),
        ConstraintBoundRefusal(row, kConstraintMaxColumn, constraint[2], style)};
    if (const std::size_t k = FirstRefusal(refusals); k < refusals.size())
        return Refuse(errors, "--constraint " + name + ": the grid refuses Min " + constraint[1] + ", Max " +
                                  constraint[2] + ": " +
                                  RefusalReason(refusals[k], k == 0 ? "Min" : "Max", constraint[k + 1]));
    rows.push_back(row);
    return true;
}

std::string OutcomeText(const GridSearchRunResult& run, const EstimatingSearchHost& host, NumberStyle style)
{
    if (host.tooLong())
        return "Refused: " + SearchDurationText(host.estimate(), style);
    switch (run.end) {
    case GridSearchRunEnd::Refused:
        return "Refused: " + run.refusal;
    case GridSearchRunEnd::NoConstraints:
        return kNoConstraints;
    case GridSearchRunEnd::NoGroup:
        return {};
    case GridSearchRunEnd::Searched:
        break;
    }
    if (run.search.outcome == GridSearchOutcome::Found)
        return kRationFound;
    return OutcomeText(run.search.outcome);
}

} // namespace

OptionTaken TakeGridSearchOption(const std::vector<std::string>& args, std::size_t& i,
                                 GridSearchArguments& parsed)
{
    const std::string& option = args[i];
    const auto values = [&](std::size_t n) {
        if (i + n >= args.size())
            return false;
        i += n;
        return true;
    };
    if (option == "--grid-search") {
        if (!values(1))
            return OptionTaken::LacksValues;
        parsed.group = args[i];
    } else if (option == "--range") {
        if (!values(4))
            return OptionTaken::LacksValues;
        parsed.ranges.push_back({args[i - 3], args[i - 2], args[i - 1], args[i]});
    } else if (option == "--constraint") {
        if (!values(3))
            return OptionTaken::LacksValues;
        parsed.constraints.push_back({args[i - 2], args[i - 1], args[i]});
    } else if (option == "--max-seconds") {
        if (!values(1))
            return OptionTaken::LacksValues;
        parsed.mostSeconds = args[i];
    } else {
        return OptionTaken::No;
    }
    return OptionTaken::Taken;
}

std::optional<std::string> GridSearchArgumentsProblem(const GridSearchArguments& parsed)
{
    if (!parsed.group) {
        if (parsed.ranges.empty() && parsed.constraints.empty() && !parsed.mostSeconds)
            return std::nullopt;
        return "--range, --constraint and --max-seconds go with --grid-search";
    }
    if (parsed.mostSeconds && !SecondsOf(*parsed.mostSeconds))
        return "--max-seconds " + *parsed.mostSeconds + ": N is a number of seconds, " +
               EvalNumberText(kLeastMostSeconds) + " (a millisecond) or more";
    return std::nullopt;
}

bool EvaluateGridSearch(Simulation& sim, ModelState& state, const GridSearchArguments& arguments,
                        std::ostream& out, std::ostream& errors)
{
    const std::string& groupName = arguments.group.value_or(std::string{});
    if (!sim.AnimalGroupsCollection.contains(groupName))
        return Refuse(errors, "no group \"" + groupName + "\"");
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    sim.CurrentGroupName = groupName;

    // The tab's set-up: the ranges at the amounts fed, the benchmark. An
    // error there, which the program's error routine would end the program
    // on, is the outcome, told as --least-cost tells it.
    GridSearchTabTexts texts;
    texts.ranges = FeedRangesAtSetUp(sim, &group);
    EvalSearchHost quiet(nullptr);
    SearchCosts costs;
    try {
        costs = SearchBenchMark(sim, state, groupName, quiet);
    } catch (const ProgramError& e) {
        WriteLine(out, group.Name, "#grid-search", ErrorOutcomeText(e.number(), e.description()));
        WriteLine(out, group.Name, "#evaluations", "0");
        WriteRation(out, sim, group);
        return true;
    }

    // The user's typing and choosing.
    std::vector<bool> typed(texts.ranges.size(), false);
    for (const auto& range : arguments.ranges) {
        if (!TypeRange(range, texts.ranges, sim, typed, errors))
            return false;
    }
    for (const auto& constraint : arguments.constraints) {
        if (!ChooseConstraint(constraint, sim, state, texts.constraints, errors))
            return false;
    }

    const double mostSeconds =
        arguments.mostSeconds ? SecondsOf(*arguments.mostSeconds).value_or(0) : kMostSearchSeconds;
    EstimatingSearchHost host(out, errors, group.Name, mostSeconds * 1000);
    UnattendedDialogs dialogs;
    const GridSearchRunResult run = RunGridSearch(sim, state, texts, costs, dialogs, host);
    WriteLine(out, group.Name, "#grid-search", OutcomeText(run, host, sim.numberStyle()));
    WriteLine(out, group.Name, "#evaluations", std::to_string(run.search.evaluations));
    WriteRation(out, sim, group);
    if (host.tooLong()) {
        std::ostringstream most;
        most << mostSeconds;
        return Refuse(errors, "the search would take longer than --max-seconds " + most.str() +
                                  " allows; nothing has been searched");
    }
    // A refusal of the tab's Run is a refusal of the command, as the grids'
    // refusals of the texts given are.
    if (run.end == GridSearchRunEnd::Refused)
        return Refuse(errors, "the tab's Run refuses the search: " + run.refusal);
    return true;
}

} // namespace zorv
