// The sample herds of docs/samples, which the user guide follows step by
// step: each loads, every group's model run succeeds on a ration near its
// requirements, and the least-cost optimizer finds a ration for every group
// with the factors the group stores, as the Optimizer screen runs it when
// nothing on it was edited.
#include "eval_output.h"
#include "eval_test_support.h"
#include "least_cost_eval.h"
#include "zorv_eval.h"

#include "core/settings_file.h"
#include "core/simulation_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::Number;
using testing::Values;

const fs::path kSamples = fs::path(ZORV_SOURCE_DIR) / "docs" / "samples";

struct Sample {
    const char* file;
    std::vector<std::string> groups;
};
void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.file;
}

const Sample kSampleHerds[] = {
    {"Dairy Herd.zsim", {"Lactating Cows", "Dry Cows", "Heifers"}},
    {"Feedlot.zsim", {"Steers", "Heifers"}},
};

struct SampleGroup {
    std::string file;
    std::string group;
};
void PrintTo(const SampleGroup& sample, std::ostream* out)
{
    *out << sample.file << ", " << sample.group;
}

// Every group of every sample.
std::vector<SampleGroup> SampleGroups()
{
    std::vector<SampleGroup> groups;
    for (const Sample& sample : kSampleHerds) {
        for (const std::string& group : sample.groups)
            groups.push_back({sample.file, group});
    }
    return groups;
}

std::string SampleName(const std::string& file)
{
    std::string name = file.substr(0, file.find('.'));
    std::erase(name, ' ');
    return name;
}

std::unique_ptr<Simulation> LoadSample(const std::string& file)
{
    auto sim = std::make_unique<Simulation>();
    SetStandardSettings(*sim);
    const SimulationLoadResult loaded = LoadSimulationFile(*sim, kSamples / file);
    EXPECT_TRUE(loaded.loaded) << file << ": " << loaded.message;
    return sim;
}

class SampleHerd : public testing::ZorvEvalTest, public ::testing::WithParamInterface<Sample> {};

// Every group runs, and its ration is one a nutritionist would start from:
// it feeds within 10 % of the predicted intake, its ME lies within 95 to 110 %
// of the requirement and its MP meets the requirement. Every feed carries a
// price, so the least-cost optimizer has costs to weigh.
TEST_P(SampleHerd, LoadsAndEveryGroupRunsOnARationNearItsRequirements)
{
    const Sample& sample = GetParam();
    ASSERT_EQ(Eval({(kSamples / sample.file).string()}), kEvalExitOK) << err_.str();
    EXPECT_EQ(err_.str(), "");
    const auto v = Values(out_.str());

    std::vector<std::string> groups;
    for (const auto& [key, value] : v) {
        if (key.ends_with("\t#status"))
            groups.push_back(key.substr(0, key.find('\t')));
    }
    EXPECT_EQ(groups.size(), sample.groups.size());
    for (const std::string& group : sample.groups) {
        SCOPED_TRACE(group);
        ASSERT_EQ(v.at(group + "\t#status"), "OK");
        EXPECT_NEAR(Number(v, group + "\tActualDMI") / Number(v, group + "\tPredDMI"), 1.0, 0.10);
        const float me = Number(v, group + "\tMEAvail_x(0)") / Number(v, group + "\tMEReq_x(0)");
        EXPECT_GE(me, 0.95f);
        EXPECT_LE(me, 1.10f);
        EXPECT_GE(Number(v, group + "\tMPAvail_x(0)") / Number(v, group + "\tMPReq_x(0)"), 1.0f);
        EXPECT_GT(Number(v, group + "\tTotalRationCost"), 0);
    }

    const auto sim = LoadSample(sample.file);
    for (int i = 1; i <= sim->FeedsCollection.size(); ++i)
        EXPECT_GT(sim->FeedsCollection.at(i)->Cost, 0) << sim->FeedsCollection.at(i)->FeedName;
}

// The sample saved by the program on a system whose decimal separator is the
// comma holds "9,2" and "0,25"; zorv-eval reads it to the same results as the
// sample itself.
TEST_P(SampleHerd, SavedWhereTheCommaIsTheSeparatorEvaluatesAlike)
{
    const Sample& sample = GetParam();
    ASSERT_EQ(Eval({(kSamples / sample.file).string()}), kEvalExitOK) << err_.str();
    const std::string original = out_.str();

    const auto sim = LoadSample(sample.file);
    sim->Regional.decimalSeparator = ",";
    sim->Regional.thousandsSeparator = ".";
    const fs::path saved = folder_ / sample.file;
    ASSERT_TRUE(SaveSimulationFile(*sim, saved).written());
    ASSERT_NE(testing::ReadFile(saved).find("\r\n0,"), std::string::npos);
    ASSERT_EQ(Eval({saved.string()}), kEvalExitOK) << err_.str();
    EXPECT_EQ(out_.str(), original);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleHerd, ::testing::ValuesIn(kSampleHerds),
                         [](const auto& info) { return SampleName(info.param.file); });

class SampleLeastCost : public testing::ZorvEvalTest, public ::testing::WithParamInterface<SampleGroup> {};

// zorv-eval --least-cost runs the group with its stored factors, the feed
// limits the screen sets up (0 to 50 for a plain feed; a mix feed held at
// its amount as the grid shows it, to 0.01 kg), "Current DMI", "Current
// Diet", iterative at 5 %. A ration is found; the mineral mix keeps the
// group's amount of each of its feeds (the samples store them to 0.01 kg);
// and the new ration's dry matter lies within the group's intake factors
// times the starting intake. That intake is the stored ration's total with
// every unfed feed counted at the 0.01 kg it is evaluated at; the intake
// row has a coefficient of 1 for every feed and a right side that no
// iteration changes, so the last solution keeps it exactly.
TEST_P(SampleLeastCost, FindsARationWithTheStoredFactors)
{
    const SampleGroup& sample = GetParam();
    ASSERT_EQ(Eval({"--least-cost", sample.group, (kSamples / sample.file).string()}), kEvalExitOK) << err_.str();
    const std::string& group = sample.group;
    const auto v = Values(out_.str());
    ASSERT_EQ(v.at(group + "\t#least-cost"), kRationFound) << out_.str();
    EXPECT_GT(Number(v, group + "\t#objective"), 0);

    const auto sim = LoadSample(sample.file);
    const AnimalGroupClass& stored = *sim->AnimalGroupsCollection.at(group);
    double startingIntake = 0;
    double newIntake = 0;
    int mixFeeds = 0;
    for (int i = 1; i <= sim->FeedsCollection.size(); ++i) {
        const FeedClass& feed = *sim->FeedsCollection.at(i);
        const float fed = stored.QtyFed.at(feed.FeedName);
        const std::string found = v.at(group + "\tQtyFed(" + std::to_string(i) + ")");
        startingIntake += fed > 0 ? fed : 0.01;
        newIntake += std::stod(found);
        if (feed.FeedName.ends_with(kMixFeedSuffix)) {
            ++mixFeeds;
            EXPECT_FLOAT_EQ(std::stof(found), fed) << feed.FeedName;
        }
    }
    EXPECT_GT(mixFeeds, 0);
    EXPECT_GE(newIntake, stored.Low_DMI * startingIntake - 1e-3);
    EXPECT_LE(newIntake, stored.Up_DMI * startingIntake + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLeastCost, ::testing::ValuesIn(SampleGroups()), [](const auto& info) {
    std::string group = info.param.group;
    std::erase(group, ' ');
    return SampleName(info.param.file) + "_" + group;
});

} // namespace
} // namespace zorv
