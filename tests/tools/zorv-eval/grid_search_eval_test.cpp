// zorv-eval --grid-search: each outcome the tab's Run can have without a
// window, the ration it leaves, pounds typed with English units, and the
// command lines it refuses.
#include "grid_search_eval.h"

#include "eval_output.h"
#include "eval_test_support.h"
#include "unattended_dialogs.h"
#include "zorv_eval.h"

#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "screens/optimizer/grid_search_estimate_view.h"
#include "screens/optimizer/iterative_run_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::Values;
using Args = std::vector<std::string>;

// five_types_level2.zsim (metric): the Holstein cows eat 10, 5, 6, 3, 0 and
// 0.3 kg DM of corn silage ($45 a ton as fed, 33 % DM), alfalfa hay ($200,
// 89 %), ground corn ($250, 88 %), soybean meal ($420, 89 %), wheat middlings
// and a premix. Ground corn from 4 to 6 kg and soybean meal from 1 to 3 kg
// by 1 kg: 3 + 3 x 3 = 12 evaluations.
class GridSearchEval : public testing::ZorvEvalTest {
  protected:
    static std::string Fixture() { return std::string(ZORV_TEST_DATA_DIR) + "/five_types_level2.zsim"; }
    static Args CornAndSoybeanMeal()
    {
        return {"--range", "Ground Corn", "4", "6", "1", "--range", "Soybean Meal 48", "1", "3", "1"};
    }
    static Args With(Args args, const Args& more)
    {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    void Load(Simulation& sim, const std::string& file) const
    {
        SetStandardSettings(sim);
        ASSERT_TRUE(LoadSimulationFile(sim, file).loaded);
    }
    std::vector<std::string> Ration(const std::map<std::string, std::string>& v,
                                    const std::string& group) const
    {
        std::vector<std::string> ration;
        for (int i = 1; i <= 6; ++i)
            ration.push_back(v.at(group + "\tQtyFed(" + std::to_string(i) + ")"));
        return ration;
    }
};

const std::vector<std::string> kFedNow = {"10", "5", "6", "3", "0", "0.300000012"};

// Every outcome: the line, the evaluations, the ration after the run and the
// exit status. A ration found is the group's; otherwise the group keeps its
// own. A run the tab refuses ends with status 1, as the texts the grids
// refuse do (before, the refusals of the Run ended with 0).
TEST_F(GridSearchEval, EachOutcome)
{
    struct OutcomeCase {
        const char* what;
        Args args;
        const char* outcome;
        const char* evaluations;
        bool keepsRation;
        bool estimated; // the run came as far as the question, after the estimate
        int status;
    };
    const std::string cows = "Holstein Cows";
    const OutcomeCase cases[] = {
        {"milk within 1 to 1000 kg", With(CornAndSoybeanMeal(), {"--constraint", "Milk Yield", "1", "1000"}),
         "Ration Found", "12", false, true, kEvalExitOK},
        {"milk within 1000 to 2000 kg",
         With(CornAndSoybeanMeal(), {"--constraint", "Milk Yield", "1000", "2000"}),
         "No Optimal Ration Found", "12", true, true, kEvalExitOK},
        {"no constraint: nothing runs, nothing is said", CornAndSoybeanMeal(), "No Constraints", "0", true,
         false, kEvalExitOK},
        {"no step",
         {"--constraint", "Milk Yield", "1", "1000"},
         "Refused: You must have a non-zero step size for at least one feed to run an interative Optimizer.",
         "0",
         true,
         false,
         kEvalExitUsage},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Eval(With(With({"--grid-search", cows}, c.args), {Fixture()})), c.status) << err_.str();
        const auto v = Values(out_.str());
        EXPECT_EQ(v.at(cows + "\t#grid-search"), c.outcome);
        EXPECT_EQ(v.at(cows + "\t#evaluations"), c.evaluations);
        EXPECT_EQ(Ration(v, cows) == kFedNow, c.keepsRation);
        // Nothing but the estimate (first), the outcome, the count and six amounts.
        EXPECT_EQ(out_.str().starts_with(cows + "\t#estimate-ms\t"), c.estimated) << out_.str();
        EXPECT_EQ(v.size(), c.estimated ? 9u : 8u);
        if (c.status == kEvalExitOK)
            EXPECT_EQ(err_.str(), "");
        else
            EXPECT_EQ(err_.str(), "zorv-eval: the tab's Run refuses the search: " +
                                      std::string(c.outcome).substr(std::string("Refused: ").size()) + "\n");
    }

    // golden_herd.zsim's "Not Fed Yet" has nothing in its ration.
    ASSERT_EQ(Eval({"--grid-search", "Not Fed Yet", "--constraint", "ADG", "0", "1",
                    std::string(ZORV_TEST_DATA_DIR) + "/golden_herd.zsim"}),
              kEvalExitUsage);
    EXPECT_EQ(Values(out_.str()).at("Not Fed Yet\t#grid-search"),
              "Refused: An Optimizer routine cannot be run on this group.");
}

// The ration found is the one the tab's Run finds for the same texts: the
// cheapest of the twelve within the bounds. Ground corn ($284 a ton of DM)
// and soybean meal ($472) at their least, 4 and 1 kg, keep milk within them.
TEST_F(GridSearchEval, TheRationFoundIsTheTabsRun)
{
    ASSERT_EQ(Eval(With({"--grid-search", "Holstein Cows"},
                        With(CornAndSoybeanMeal(), {"--constraint", "Milk Yield", "1", "1000", Fixture()}))),
              kEvalExitOK)
        << err_.str();
    const auto v = Values(out_.str());

    Simulation sim;
    Load(sim, Fixture());
    ModelState state;
    sim.CurrentGroupName = "Holstein Cows";
    AnimalGroupClass& cow = *sim.AnimalGroupsCollection.at("Holstein Cows");
    ASSERT_EQ(GroupOutputComputations(sim, state, cow.Name, "tests", nullptr), kModelRunOK);
    GridSearchTabTexts texts;
    texts.ranges = FeedRangesAtSetUp(sim, &cow);
    texts.ranges[2] = {"Ground Corn", "N/A", "4", "6", "1"};
    texts.ranges[3] = {"Soybean Meal 48", "N/A", "1", "3", "1"};
    ChosenConstraintTexts milk =
        ChosenConstraintRow(ChosenConstraint("Milk Yield", &cow, sim.numberStyle()), sim.numberStyle());
    milk[kConstraintMinColumn] = "1";
    milk[kConstraintMaxColumn] = "1000";
    texts.constraints.push_back(milk);
    struct QuietHost : GridSearchRunHost {
        void ReportModelError(const ProgramError&, const std::string&) override {}
    } host;
    UnattendedDialogs dialogs;
    const GridSearchRunResult r = RunGridSearch(sim, state, texts, SearchCosts{}, dialogs, host);
    ASSERT_EQ(r.search.outcome, GridSearchOutcome::Found);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(v.at("Holstein Cows\tQtyFed(" + std::to_string(i) + ")"),
                  EvalNumberText(r.search.ration[static_cast<std::size_t>(i - 1)]))
            << i;
    EXPECT_EQ(Ration(v, "Holstein Cows"),
              (std::vector<std::string>{"10", "5", "4", "1", "0", "0.300000012"}));
}

// With English units the texts are pounds, as the tab shows them: soybean
// meal from 2.20462 to 6.61386 lb by 2.20462 lb is 1, 2 and 3 kg; the
// cheapest, 1 kg, keeps milk within bounds. A feed's name is found whatever
// its capitals, as the feeds collection finds it.
TEST_F(GridSearchEval, PoundsWithEnglishUnits)
{
    Simulation sim;
    Load(sim, Fixture());
    sim.Metric = false;
    const fs::path file = folder_ / "english.zsim";
    ASSERT_TRUE(SaveSimulationFile(sim, file.string()).written());
    ASSERT_EQ(Eval({"--grid-search", "Holstein Cows", "--range", "soybean meal 48", "2.20462", "6.61386",
                    "2.20462", "--constraint", "Milk Yield", "1", "1000", file.string()}),
              kEvalExitOK)
        << err_.str();
    const auto v = Values(out_.str());
    EXPECT_EQ(v.at("Holstein Cows\t#grid-search"), "Ration Found");
    EXPECT_EQ(v.at("Holstein Cows\t#evaluations"), "3");
    EXPECT_NEAR(std::stof(v.at("Holstein Cows\tQtyFed(4)")), 1, 1e-5);
}

// A search estimated to take longer than --max-seconds (600 unless told) is
// not begun: its estimate, then the tab's estimate in its own words as the
// refusal, no evaluation and the ration as it was; status 1. Before, the
// tool began any search, however long, without a word. An estimate of more
// than a year says so, not its days: ground corn from 0 to 3e38 kg by 1 kg
// is counted at 2^62 amounts, some 10^18 ms at the least.
TEST_F(GridSearchEval, ASearchEstimatedToTakeTooLongIsRefused)
{
    const std::string cows = "Holstein Cows";
    struct TooLongCase {
        const char* what;
        Args args;
        double longerThan; // milliseconds
        const char* refusal; // null: the estimate's own text
    };
    const TooLongCase cases[] = {
        {"ground corn by the gram up to 1 t, with a second allowed",
         {"--range", "Ground Corn", "0", "1000", "0.001", "--constraint", "Milk Yield", "1", "1000",
          "--max-seconds", "1"},
         1000, nullptr},
        {"ground corn by the gram up to 1000 t, within the 600 s allowed unless told",
         {"--range", "Ground Corn", "0", "1000000", "0.001", "--constraint", "Milk Yield", "1", "1000"},
         600000, nullptr},
        {"ground corn up to 3e38 kg",
         {"--range", "Ground Corn", "0", "3e38", "1", "--constraint", "Milk Yield", "1", "1000"},
         86400000.0 * 365, "Refused: This Optimizer will take more than a year."},
    };
    for (const TooLongCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Eval(With(With({"--grid-search", cows}, c.args), {Fixture()})), kEvalExitUsage);
        const std::string estimateLine = cows + "\t#estimate-ms\t";
        ASSERT_TRUE(out_.str().starts_with(estimateLine)) << out_.str();
        const auto v = Values(out_.str());
        const double estimate = std::stod(v.at(cows + "\t#estimate-ms"));
        EXPECT_GT(estimate, c.longerThan);
        EXPECT_EQ(v.at(cows + "\t#grid-search"),
                  c.refusal ? c.refusal : "Refused: " + SearchDurationText(estimate, NumberStyle{}));
        EXPECT_EQ(v.at(cows + "\t#grid-search").find("will take 0 "), std::string::npos);
        EXPECT_EQ(v.at(cows + "\t#evaluations"), "0");
        EXPECT_EQ(Ration(v, cows), kFedNow);
        EXPECT_EQ(v.size(), 9u);
        EXPECT_NE(err_.str().find("longer than --max-seconds"), std::string::npos) << err_.str();
    }
    // A limit it is within: the search runs.
    ASSERT_EQ(Eval(With(With({"--grid-search", cows}, CornAndSoybeanMeal()),
                        {"--constraint", "Milk Yield", "1", "1000", "--max-seconds", "3600", Fixture()})),
              kEvalExitOK)
        << err_.str();
    EXPECT_EQ(Values(out_.str()).at(cows + "\t#grid-search"), "Ration Found");
}

// What the tab would not take ends the run before anything is evaluated,
// with the reason; so does a wrong command line.
TEST_F(GridSearchEval, TextsTheGridsRefuse)
{
    struct RefusedCase {
        const char* what;
        Args args;
        const char* says; // on standard error; null for the usage
    };
    const RefusedCase cases[] = {
        {"no such group", {"--grid-search", "Nobody"}, "no group \"Nobody\""},
        {"no such feed",
         {"--grid-search", "Holstein Cows", "--range", "Oats", "1", "2", "1"},
         "no feed \"Oats\""},
        {"a feed twice",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "1", "2", "1", "--range", "ground corn",
          "1", "3", "1"},
         "comes twice"},
        {"Min above Max",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "7", "6", "1"},
         "--range Ground Corn: the grid refuses Min 7, Max 6, Step 1: Min 7 is above Max\n"},
        {"a negative amount",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "-1", "6", "1"},
         "the grid refuses Min -1, Max 6, Step 1: Min -1 is below 0\n"},
        {"a step beyond the range",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "4", "6", "3"},
         "the grid refuses Min 4, Max 6, Step 3: Step 3 is more than Max - Min\n"},
        {"not a number",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "4", "six", "1"},
         "the grid refuses Min 4, Max six, Step 1: Max six is no number\n"},
        {"a number above a cell's largest (before, the rules it meets were given as the reason)",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "0", "1e100", "1"},
         "the grid refuses Min 0, Max 1e100, Step 1: Max 1e100 is above the largest number a cell takes, "
         "3.40282347e+38\n"},
        {"no such constraint",
         {"--grid-search", "Holstein Cows", "--constraint", "milk yield", "1", "2"},
         "the Constraints List holds no \"milk yield\""},
        {"a constraint twice",
         {"--grid-search", "Holstein Cows", "--constraint", "ADG", "0", "2", "--constraint", "ADG", "0", "3"},
         "\"ADG\" comes twice"},
        {"a constraint's Min above its Max",
         {"--grid-search", "Holstein Cows", "--constraint", "ADG", "2", "1"},
         "--constraint ADG: the grid refuses Min 2, Max 1: Min 2 is above Max\n"},
        {"a constraint's bound above a cell's largest",
         {"--grid-search", "Holstein Cows", "--constraint", "ADG", "-1e39", "1"},
         "--constraint ADG: the grid refuses Min -1e39, Max 1: Min -1e39 is below the least number a "
         "cell takes, -3.40282347e+38\n"},
        {"--range without --grid-search", {"--range", "Ground Corn", "4", "6", "1"}, nullptr},
        {"--constraint without --grid-search", {"--constraint", "ADG", "0", "2"}, nullptr},
        {"with --least-cost", {"--grid-search", "Holstein Cows", "--least-cost", "Holstein Cows"}, nullptr},
        {"a range short of its step",
         {"--grid-search", "Holstein Cows", "--range", "Ground Corn", "4", "6"},
         nullptr},
        {"--max-seconds without --grid-search", {"--max-seconds", "60"}, nullptr},
        {"--max-seconds below 0", {"--grid-search", "Holstein Cows", "--max-seconds", "-1"}, nullptr},
        {"--max-seconds not a number", {"--grid-search", "Holstein Cows", "--max-seconds", "ten"}, nullptr},
        // Before, 0 was taken and the refusal read "This Optimizer will take
        // 0 milliseconds."
        {"--max-seconds 0, which no search keeps to",
         {"--grid-search", "Holstein Cows", "--max-seconds", "0"},
         "zorv-eval: --max-seconds 0: N is a number of seconds, 0.001 (a millisecond) or more\nusage: "},
        {"--max-seconds below a millisecond",
         {"--grid-search", "Holstein Cows", "--max-seconds", "0.0004"},
         "--max-seconds 0.0004: N is a number of seconds, 0.001 (a millisecond) or more\n"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Eval(With(c.args, {Fixture()})), kEvalExitUsage);
        EXPECT_EQ(out_.str(), "");
        EXPECT_NE(err_.str().find(c.says ? c.says : "usage: zorv-eval"), std::string::npos) << err_.str();
    }
    EXPECT_EQ(Eval({"--grid-search"}), kEvalExitUsage);
}

// The Dairy Herd sample with the cost of "Cool season grass hay, mid-mtr"
// (line 210) at 3.402823E+38 $ a ton as fed: its price a kg of dry matter,
// 3.402823E+38 / 1000 / 0.89 or so, is past the largest Single, so pricing it
// overflows. The tab's set-up meets the error before any search (its
// benchmark prices the ration); the line tells it as --least-cost tells the
// same error, and the group keeps its ration.
TEST_F(GridSearchEval, AnErrorOfTheSetUpIsItsOutcome)
{
    std::string text = testing::ReadFile(fs::path(ZORV_SOURCE_DIR) / "docs/samples/Dairy Herd.zsim");
    std::size_t at = 0;
    for (int line = 1; line < 210; ++line)
        at = text.find("\r\n", at) + 2;
    const std::size_t end = text.find("\r\n", at);
    ASSERT_EQ(text.substr(at, end - at), "180");
    text.replace(at, end - at, "3.402823E+38");
    const fs::path file = folder_ / "Dairy Herd.zsim";
    std::ofstream(file, std::ios::binary) << text;

    Simulation sim;
    Load(sim, file.string());
    ASSERT_EQ(Eval({"--least-cost", "Heifers", file.string()}), kEvalExitOK);
    ASSERT_EQ(Values(out_.str()).at("Heifers\t#least-cost"), "Error 6: Overflow");

    const Args hayRange = {"--range", "Cool season grass hay, mid-mtr", "2", "4", "1"};
    for (const std::string group : {"Lactating Cows", "Dry Cows", "Heifers"}) {
        for (const bool ranged : {false, true}) {
            SCOPED_TRACE(group + (ranged ? " with --range" : ""));
            Args args = {"--grid-search", group};
            if (ranged)
                args = With(args, hayRange);
            ASSERT_EQ(Eval(With(args, {"--constraint", "Predicted DMI", "0", "100", file.string()})),
                      kEvalExitOK)
                << err_.str();
            const auto v = Values(out_.str());
            EXPECT_EQ(v.at(group + "\t#grid-search"), "Error 6: Overflow");
            EXPECT_EQ(v.at(group + "\t#evaluations"), "0");
            const AnimalGroupClass& fed = *sim.AnimalGroupsCollection.at(group);
            for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
                EXPECT_EQ(v.at(group + "\tQtyFed(" + std::to_string(i) + ")"), EvalNumberText(fed.QtyFed.at(i)))
                    << i;
            EXPECT_EQ(v.size(), 2u + static_cast<std::size_t>(sim.FeedsCollection.size())) << out_.str();
            EXPECT_EQ(err_.str(), "");
        }
    }
}

TEST_F(GridSearchEval, HelpDescribesIt)
{
    ASSERT_EQ(Eval({"--help"}), kEvalExitOK);
    const std::string help = out_.str();
    EXPECT_NE(
        help.find(
            "       zorv-eval [--settings FILE.def] --grid-search GROUP [--range FEED MIN MAX STEP]...\n"),
        std::string::npos);
    for (const char* option : {"  --grid-search GROUP", "  --range FEED MIN MAX STEP",
                               "  --constraint NAME MIN MAX", "  --max-seconds N"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The estimate it prints first, and the refusal of a search too long.
    for (const char* text : {"\"<group> #estimate-ms <n>\"", "(600 unless told)",
                             "\"Refused: This Optimizer will take\n"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
    // The outcomes it prints.
    for (const char* outcome : {"(Ration Found, No Optimal Ration Found, No\n", "Constraints when none is given",
                                "Refused: and the\n", "or Error <n>: and the error\n"})
        EXPECT_NE(help.find(outcome), std::string::npos) << outcome;
}

} // namespace
} // namespace zorv
