#include "grid_search_eval.h"

#include "eval_lines.h"
#include "least_cost_eval.h"
#include "model/group_output_computations.h"
#include "screens/optimizer/grid_search_estimate_view.h"
#include "screens/optimizer/iterative_run_view.h"
#include "unattended_dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, estimatedMilliseconds,
                                           std::chars_format::general, 9);
        WriteLine(out_, group_, "#estimate-ms", std::string(text, written.ptr));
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

// N of --max-seconds: a number of seconds from 0, written with the point.
std::optional<double> SecondsOf(const std::string& text)
{
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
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
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        if (!FeedRangeEntryAccepted(row, kColumns[k], range[k + 1], sim.numberStyle()))
            return Refuse(errors, "--range " + range[0] + ": the grid refuses Min " + range[1] + ", Max " +
                                      range[2] + ", Step " + range[3] +
                                      " (numbers from 0, Min at most Max and Step at most Max - Min)");
    }
    return true;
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
    for (const int column : {kConstraintMinColumn, kConstraintMaxColumn}) {
        if (!ConstraintBoundAccepted(row, column, row[static_cast<std::size_t>(column)], style))
            return Refuse(errors, "--constraint " + name + ": the grid refuses Min " + constraint[1] +
                                      ", Max " + constraint[2] + " (numbers, Min at most Max)");
    }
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

bool GridSearchArgumentsComplete(const GridSearchArguments& parsed)
{
    if (!parsed.group)
        return parsed.ranges.empty() && parsed.constraints.empty() && !parsed.mostSeconds;
    return !parsed.mostSeconds || SecondsOf(*parsed.mostSeconds);
}

bool EvaluateGridSearch(Simulation& sim, ModelState& state, const GridSearchArguments& arguments,
                        std::ostream& out, std::ostream& errors)
{
    const std::string& groupName = arguments.group.value_or(std::string{});
    if (!sim.AnimalGroupsCollection.contains(groupName))
        return Refuse(errors, "no group \"" + groupName + "\"");
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    sim.CurrentGroupName = groupName;

    // The tab's set-up: the ranges at the amounts fed, the benchmark.
    GridSearchTabTexts texts;
    texts.ranges = FeedRangesAtSetUp(sim, &group);
    EvalSearchHost quiet(nullptr);
    const SearchCosts costs = SearchBenchMark(sim, state, groupName, quiet);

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
    return true;
}

} // namespace zorv
