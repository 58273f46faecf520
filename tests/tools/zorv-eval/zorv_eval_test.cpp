#include "zorv_eval.h"

#include "common/recording_main_window.h"
#include "core/default_simulation.h"
#include "core/simulation_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace zorv {
namespace {

namespace fs = std::filesystem;

const fs::path kData = ZORV_TEST_DATA_DIR;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "<group>\t<field>" to value, from zorv-eval's output.
std::map<std::string, std::string> Values(const std::string& output)
{
    std::map<std::string, std::string> values;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.rfind('\t');
        values[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return values;
}

float Number(const std::map<std::string, std::string>& values, const std::string& key)
{
    return std::stof(values.at(key));
}

class ZorvEval : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zorv-eval-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int Eval(const std::vector<std::string>& args)
    {
        out_.str("");
        err_.str("");
        return ZorvEvalMain(args, out_, err_);
    }

    fs::path folder_;
    std::ostringstream out_, err_;
};

// The fixture: a herd of four groups on grass hay (90 % DM, 60 % NDF with 10 %
// lignin, 10 % CP, 2 % fat, 8 % ash, $180 a ton) and ground corn (88 % DM,
// 10 % NDF with 2 % lignin, 9 % CP, 4 % fat, 1.5 % ash, 80 % of NFC starch,
// $250 a ton). Only the stages built so far publish; the others' fields are 0.
TEST_F(ZorvEval, GoldenHerd)
{
    ASSERT_EQ(Eval({(kData / "golden_herd.zsim").string()}), kEvalExitOK) << err_.str();
    EXPECT_EQ(out_.str(), ReadFile(kData / "golden_herd.expected.txt"));
    EXPECT_EQ(err_.str(), "");

    // The expected file agrees with values worked out by hand.
    const auto v = Values(out_.str());
    EXPECT_EQ(v.at("Holstein Cows\t#status"), "OK");
    EXPECT_EQ(v.at("Not Fed Yet\t#status"), "Error"); // nothing in its ration
    EXPECT_EQ(v.at("Not Fed Yet\tPKYD"), "0");        // never run: initial values

    // Holstein cows, 12 kg hay and 8 kg corn (20 kg DM), 100 head, 650 kg, score 5:
    // NDF 0.6 x 12 + 0.1 x 8 = 8 kg; lignin 0.1 x 12 x 0.6 + 0.02 x 8 x 0.1 = 0.736 kg,
    // 0.736 / 20 = 3.68 % of DM and 0.736 / 8 = 9.2 % of NDF; forage NDF 7.2 / 650 = 1.1077 % of BW.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalNDF"), 8);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalLigninDM"), 3.68f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalLigninNDF"), 9.2f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalForageNDF_BW"), 1.1076923f);
    // Hay carbohydrate: 80; C 60 x 0.01 x 10 x 2.4 = 14.4; B2 60 - 2 - 14.4 = 43.6; NFC 22.
    // Corn: C 0.48; B2 10 - 0.9 - 0.48 = 8.62; NFC 85.5 - 8.62 - 0.48 = 76.4; B1 0.8 x 76.4 = 61.12.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpCB2_x(1)"), 43.6f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpNFC_x(1)"), 22);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpCB2_x(2)"), 8.62f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpCB1_x(2)"), 61.12f);
    // Hay protein: A 0.5 x 0.3 x 10 = 1.5, B1 1.5, C 1, B3 1, B2 10 - 5 = 5.
    // Protein 1200 + 720 = 1920 g, 1920 / 1000 / 20 = 9.6 % of DM.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpPB2_x(1)"), 5);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalProtein"), 1920);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpTotalProtein"), 9.6f);
    // Costs: 12 / 0.9 x 0.18 = 2.4 and 8 / 0.88 x 0.25 = 2.272727 per head; x 100 head.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tIndFeedCost_x(1)"), 2.4f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tIndFeedCost_x(2)"), 2.2727273f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalRationCost"), 467.27273f);
    // Day 60 of pregnancy, calf 43 kg, dairy before day 190: the conceptus curves,
    // (0.05855 - 0.005976) x 43 x exp(1.8408) / 1000 / 0.13 = 0.10958 Mcal and
    // (0.001669 - 0.0001266) x 43 x exp(1.60464) x 6.25 / 0.5 = 4.1254 g.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMEPreg"), 0.10958356f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMPPreg"), 4.1253595f);
    // 35 kg of milk, 3.5 % fat, 3.0 % protein: (3.5 x 0.0962 + 0.3512) / 0.644 x 35 = 37.3859;
    // 35 x 10 x 3 / 0.65 = 1615.38; 3 / 100 / 0.93 x 35 / 0.033 = 34.2131.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMELact"), 37.385868f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMPLact"), 1615.3846f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tPCM"), 34.2131f);
    // Body reserves: EBW 650 x 0.851 = 553.15; TE = 553.15 x (0.167505 x 5.7 + 0.188415 x 9.4) = 1507.82.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tEBW"), 553.15f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTE"), 1507.8203f);
    // At the mature weight there is no weight left to gain.
    EXPECT_EQ(v.at("Holstein Cows\tADG"), "0");

    // Angus cows, 60 months, 60 days in milk, 250 days pregnant with a 40 kg calf,
    // 500 kg at score 5: the worked examples of the lactation, pregnancy and body-reserve stages.
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tMilkYield"), 7.9997191f);
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tMPLact"), 467.6759f);
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tADGPreg"), 570.50708f);
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tCW"), 44.397438f);
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tTE"), 1159.8617f);
    EXPECT_FLOAT_EQ(Number(v, "Angus Cows\tGain1CS"), 223.84143f);
    // Holstein heifers open at 10 months and 300 kg: (357.5 - 300) / ((14.789474 - 10) x 30.4) = 0.3949.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Heifers\tADG"), 0.39491761f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Heifers\tADG1stBred"), 0.90178573f);
}

TEST_F(ZorvEval, SavesTheLoadedSimulation)
{
    const fs::path saved = folder_ / "copy.zsim";
    ASSERT_EQ(Eval({"--save", saved.string(), (kData / "golden_herd.zsim").string()}), kEvalExitOK) << err_.str();
    const std::string first = out_.str();
    ASSERT_EQ(Eval({saved.string()}), kEvalExitOK);
    EXPECT_EQ(out_.str(), first);
}

TEST_F(ZorvEval, NewSimulationReportsErrorForTheDefaultGroup)
{
    Simulation sim;
    testing::RecordingMainWindow window;
    CreateDefaultSimulation(sim, window);
    const fs::path file = folder_ / "new.zsim";
    ASSERT_TRUE(SaveSimulationFile(sim, file).written());
    ASSERT_EQ(Eval({file.string()}), kEvalExitOK);
    const auto v = Values(out_.str());
    EXPECT_EQ(v.at(std::string(kDefaultAnimalGroupName) + "\t#status"), "Error");
}

TEST_F(ZorvEval, UnreadableFilesAndWrongCommandLines)
{
    EXPECT_EQ(Eval({(folder_ / "missing.zsim").string()}), kEvalExitUnreadable);
    EXPECT_NE(err_.str().find("missing.zsim: "), std::string::npos);
    EXPECT_EQ(out_.str(), "");

    std::ofstream(folder_ / "notes.zsim") << "Shopping list\r\n";
    EXPECT_EQ(Eval({(folder_ / "notes.zsim").string()}), kEvalExitUnreadable);
    EXPECT_NE(err_.str().find("notes.zsim: "), std::string::npos);

    std::ofstream(folder_ / "bad.def") << "not settings\r\n";
    EXPECT_EQ(Eval({"--settings", (folder_ / "bad.def").string(), (kData / "golden_herd.zsim").string()}),
              kEvalExitUnreadable);

    EXPECT_EQ(Eval({}), kEvalExitUsage);
    EXPECT_EQ(Eval({"a.zsim", "b.zsim"}), kEvalExitUsage);
    EXPECT_EQ(Eval({"--save"}), kEvalExitUsage);
}

// The program itself: output on standard output, exit status 2 for a file
// that cannot be read.
TEST_F(ZorvEval, TheProgram)
{
    const fs::path out = folder_ / "out.txt";
    const fs::path err = folder_ / "err.txt";
    const auto run = [&](const fs::path& file) {
        const std::string command = std::string("'") + ZORV_EVAL_PROGRAM + "' '" + file.string() + "' >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run(kData / "golden_herd.zsim"), 0);
    EXPECT_EQ(ReadFile(out), ReadFile(kData / "golden_herd.expected.txt"));
    EXPECT_EQ(run(folder_ / "none.zsim"), 2);
    EXPECT_EQ(ReadFile(out), "");
    EXPECT_NE(ReadFile(err), "");
}

} // namespace
} // namespace zorv
