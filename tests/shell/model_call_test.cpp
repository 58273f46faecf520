// The windows' one model call: groups computed in turn on the program's one
// model state give what zorv-eval gives for the same file, and a failed run
// is told while the program goes on.
#include "shell/model_call.h"

#include "core/simulation_file.h"
#include "eval_output.h"
#include "shell_fixture.h"

#include <QFile>

#include <sstream>

namespace zorv::testing {
namespace {

std::string ReadText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

class ModelCallTest : public ShellTest {
  protected:
    void load(const std::string& name)
    {
        SetStandardSettings(sim); // as zorv-eval starts
        ASSERT_TRUE(LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/" + name).loaded);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : sim.AnimalGroupsCollection.entries())
            out.push_back(entry.key);
        return out;
    }
};

// The five animal types on both solution levels: the shell's call, one group
// after the other on the one state, prints exactly zorv-eval's output.
TEST_F(ModelCallTest, GroupsComputedInTurnGiveZorvEvalsResults)
{
    for (const char* fixture : {"five_types_level2", "five_types_level1"}) {
        load(std::string(fixture) + ".zsim");
        std::ostringstream out;
        for (const std::string& name : names()) {
            const std::string status = GroupOutputComputations(context, name, "frmReports.SetUp");
            EXPECT_EQ(status, kModelRunOK) << name;
            WriteGroupResults(out, name, status, *sim.AnimalGroupsCollection.at(name));
        }
        EXPECT_EQ(out.str(), ReadText(std::string(ZORV_TEST_DATA_DIR) + "/" + fixture + ".expected.txt"))
            << fixture;
    }
    EXPECT_TRUE(errorShown.empty());
}

TEST_F(ModelCallTest, AnEmptyRationIsAnErrorWithoutAWord)
{
    load("golden_herd.zsim");
    EXPECT_EQ(GroupOutputComputations(context, "Not Fed Yet", "frmGroups.cmdCompute"), kModelRunError);
    EXPECT_TRUE(errorShown.empty());
    EXPECT_EQ(GroupOutputComputations(context, "Holstein Cows", "frmGroups.cmdCompute"), kModelRunOK);
}

// A run that fails (a condition score of 0 leaves the tables) is told through
// the error routine's message and log; the program goes on and the group
// keeps its results.
TEST_F(ModelCallTest, AFailedRunIsToldAndTheProgramGoesOn)
{
    load("golden_herd.zsim");
    AnimalGroupClass& cows = *sim.AnimalGroupsCollection.at("Holstein Cows");
    ASSERT_EQ(GroupOutputComputations(context, "Holstein Cows", "frmGroups.cmdCompute"), kModelRunOK);
    const float ndf = cows.TotalNDF;
    cows.CS9 = 0;
    EXPECT_EQ(GroupOutputComputations(context, "Holstein Cows", "frmInputs.cmdReturn"), kModelRunError);
    EXPECT_NE(errorShown.find("Subscript out of range"), std::string::npos) << errorShown;
    EXPECT_EQ(cows.TotalNDF, ndf);
}

} // namespace
} // namespace zorv::testing
