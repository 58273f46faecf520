#include "zorv_eval.h"

#include "eval_output.h"
#include "eval_test_support.h"

#include "common/recording_main_window.h"
#include "core/default_simulation.h"
#include "core/result_fields.h"
#include "core/simulation_file.h"
#include "model/result_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
using testing::Number;
using testing::ReadFile;
using testing::Values;
using ZorvEval = testing::ZorvEvalTest;
using testing::kData;

// The fixture: a herd of four groups on grass hay (90 % DM, 60 % NDF with 10 %
// lignin, 10 % CP, 2 % fat, 8 % ash, $180 a ton; home grown) and ground corn
// (88 % DM, 10 % NDF with 2 % lignin, 9 % CP, 4 % fat, 1.5 % ash, 80 % of NFC
// starch, $250 a ton). Degradation rates (% an hour) of hay and corn: CHO A
// 200 and 250, B1 25 and 20, B2 4 and 6; protein A 200, B1 130 and 135, B2 9
// and 6, B3 0.5 and 0.15. Intestinal digestibilities 100 % but CHO B1 75 and
// 90, CHO B2 20, protein B3 80, fat 95, ash 50. P 0.25 and 0.3 %, K 2.2 and
// 0.4 %. Only the stages built so far publish; the others' fields are 0.
TEST_F(ZorvEval, GoldenHerd)
{
    ASSERT_EQ(Eval({(kData / "golden_herd.zsim").string()}), kEvalExitOK) << err_.str();
    EXPECT_EQ(out_.str(), ReadFile(kData / "golden_herd.expected.txt"));
    // The one group that cannot run says why.
    EXPECT_EQ(err_.str(), std::string("zorv-eval: group \"Not Fed Yet\": ") + kEmptyRationText + "\n");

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

    // Rumen of the Holstein cows: eNDF 7.2 / 20 = 0.36, pH 6.46; passage
    // (0.38 + 22 x 20 / 677^0.75 + 2 x 0.6^2) / 100 = 0.0441521, hay x 1 / 1.7, corn
    // (1.45 x 4.41521 - 0.424) / 100 x 1 / 0.9 = 0.0664228.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tpH"), 6.46f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tKpForage"), 0.044152111f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tKp_x(2)"), 0.06642285f);
    // Hay CHO B2 at its own 4 % an hour (the pH rate 6.7 is above it): 4 / (3.39632 + 4) x 5232
    // = 2829.517 g before the cut-back; peptides 626.430 + 329.062 = 955.492 g, a ratio of
    // 955.49 / (3670.56 + 3786.68 + 955.49) = 0.113577 and 18.6096 % more NFC bacteria.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalRDPEP"), 955.49176f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tRATIO"), 0.11357693f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tperIMP"), 18.609602f);
    // Bacteria grown 1950.27 + 1989.47 g need 396.03 g N; 30.55 g ammonia from protein A,
    // 944.97 / 6.25 = 151.19 g from peptides and (9.6^2 x 0.3235 + 121.7 - 115.296) / 100 x
    // 307.2 = 111.26 g recycled make 293.00 g: a deficit of 103.03 g. The bacteria are cut
    // to 2930.05 g: hay 0.495025 of it, 1450.45 g (499.82 g less, 193.38 g of it fibre
    // bacteria leaving 193.38 / 0.266667 = 725.16 g of CHO B2), corn 1479.60 g.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tRecycledN"), 111.26095f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotal_Bact_N_Avail"), 293.00452f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotal_Bact_N_Diff"), -103.02701f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalNAllowableBact"), 2930.0452f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tNAllowableBact_x(1)"), 1450.4467f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tFCRed_x(1)"), 725.159f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tFC_RED_Ratio"), 25.62837f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tBACT_x(1)"), 1450.4468f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tNFCBACT_N_x(1)"), 88.928467f); // of the lowered bacteria
    // 10.526 g of peptides pass: hay's B1 175.417 - 175.417 / 955.492 x 10.526 = 173.485 g.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tPepPassage"), 10.526093f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tRDPB1_x(1)"), 173.48468f);
    // Intestine: MP 803.359 + 891.930 g; indigestible DM 6035.62 + 1270.03 g.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalDietMP"), 1695.2888f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalIDM"), 7305.6519f);
    // Energy of a lactating cow: hay TDN 5815.91 g, (0.484659 x 4.409 x 1.01 - 0.45) x 12
    // = 20.4988 Mcal; corn 27.9654; 48.4642 / 20 = 2.42321 Mcal a kg, NEl 1.56055.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMEI"), 48.464161f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalNElConc"), 1.5605459f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTotalNEgConc"), 0.94283122f);
    // Maintenance: 2.75 x 650^0.5 / 0.67 + 0.2 x 650^0.6 / 0.67 + 0.09 x 7305.65 = 776.697 g MP;
    // 650^0.75 x (0.073 + 0.000366) + (9 x 0.062 + 12 x 0.1) x 677 / 1000 = 10.6347 Mcal, no
    // cold (lower critical -16.2 deg C) nor heat at 20 deg C: 10.6347 / 1.56055 = 6.81472 kg.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tMPMaint"), 776.69739f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tNEm_NS"), 10.634686f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tIm"), 6.8147211f);
    // P and K: hay (home grown) 0.25 % and 2.2 % of 12 kg, corn 0.3 % and 0.4 % of 8 kg.
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tP_Feed_Total"), 0.054f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tK_Feed_Total"), 0.296f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tPurchased_K_Feed_Total"), 0.032f);
    // Growth: a cow gains her target gain; heifers 478 / 650 x 300 = 220.615 kg equivalent,
    // (83.4 - 0.114 x 220.615) / 100 = 0.582498.
    EXPECT_EQ(v.at("Holstein Cows\tSWG"), "0");
    EXPECT_FLOAT_EQ(Number(v, "Holstein Heifers\tEQSBW"), 220.61539f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Heifers\tProteinInGainToMPg"), 0.58249843f);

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

// Identities of the golden herd's results: every published total is the sum of
// its per-feed array, and after the cut-back of the bacteria the allowed
// bacteria of the feeds add up to the total allowed.
TEST_F(ZorvEval, GoldenHerdTotalsAreTheSumsOfTheirArrays)
{
    ASSERT_EQ(Eval({(kData / "golden_herd.zsim").string()}), kEvalExitOK) << err_.str();
    const auto v = Values(out_.str());
    const std::pair<const char*, const char*> sums[] = {
        {"RDPA_x", "TotalRDPA"},         {"RDPB1_x", "TotalRDPB1"},       {"RDPB2_x", "TotalRDPB2"},
        {"RDPB3_x", "TotalRDPB3"},       {"RDPEP_x", "TotalRDPEP"},       {"RDCA_x", "TotalRDCA"},
        {"RDCB1_x", "TotalRDCB1"},       {"RDCB2_x", "TotalRDCB2"},       {"NFCBACT_x", "Total_NFCBACT"},
        {"NFCBACT_N_x", "Total_NFCBACT_N"}, {"FCBACT_x", "Total_FCBACT"},  {"FCBACT_N_x", "Total_FCBACT_N"},
        {"BACT_x", "Total_BACT"},        {"BACT_N_x", "Total_BACT_N"},    {"PEPUP_x", "Total_PEPUP"},
        {"PEPUP_N_x", "Total_PEPUP_N"},  {"BACT_x", "RationBactYd"},      {"REBTP_x", "TotalREBTP"},
        {"REBCW_x", "TotalREBCW"},       {"REBNA_x", "TotalREBNA"},       {"REBCHO_x", "TotalREBCHO"},
        {"REBFAT_x", "TotalREBFAT"},     {"REBASH_x", "TotalREBASH"},     {"P_Feed_x", "P_Feed_Total"},
        {"K_Feed_x", "K_Feed_Total"},    {"Purchased_P_Feed_x", "Purchased_P_Feed_Total"},
        {"Purchased_K_Feed_x", "Purchased_K_Feed_Total"},                 {"REPB1_x", "TotalREPB1"},
        {"REPB2_x", "TotalREPB2"},       {"REPB3_x", "TotalREPB3"},       {"REPC_x", "TotalREPC"},
        {"RECA_x", "TotalRECA"},         {"RECB1_x", "TotalRECB1"},       {"RECB2_x", "TotalRECB2"},
        {"RECC_x", "TotalRECC"},         {"FEBCP_x", "TotalFEBCP"},       {"IDM_x", "TotalIDM"},
        {"FETOTAL_x", "FFA_FecalOutput"}, {"MP_x", "TotalDietMP"},        {"TDN_App_x", "TotalAppTDN"},
        {"TDN_True_x", "TotalTrueTDN"},  {"MEng_x", "MEI"},               {"NAllowableBact_x", "TotalNAllowableBact"},
    };
    for (const char* group : {"Holstein Cows", "Angus Cows", "Holstein Heifers"}) {
        const std::string g = std::string(group) + "\t";
        ASSERT_LT(Number(v, g + "Total_Bact_N_Diff"), 0) << group; // every group is cut back
        for (const auto& [array, total] : sums) {
            const double sum = double(Number(v, g + array + "(1)")) + Number(v, g + array + "(2)");
            EXPECT_NEAR(sum, Number(v, g + total), 2e-6 * std::abs(sum) + 1e-6) << group << " " << total;
        }
    }
}

TEST_F(ZorvEval, SavesTheLoadedSimulation)
{
    const fs::path saved = folder_ / "copy.zsim";
    ASSERT_EQ(Eval({"--save", saved.string(), (kData / "golden_herd.zsim").string()}), kEvalExitOK) << err_.str();
    const std::string first = out_.str();
    ASSERT_EQ(Eval({saved.string()}), kEvalExitOK);
    EXPECT_EQ(out_.str(), first);
}

// An output that is the same file as the simulation, the settings or another
// output is refused before anything is written: status 1, both named, every
// file as it was. The same file is found by its device and number whatever
// the path (a link, another spelling), and by its absolute path before it
// exists. Before, the report, the RTF or the LP record was written over the
// simulation, and of two outputs on one file the last one was left.
TEST_F(ZorvEval, AnOutputThatIsTheSameFileAsAnotherIsRefused)
{
    const fs::path herd = folder_ / "herd.zsim";
    fs::copy_file(kData / "five_types_level2.zsim", herd);
    const std::string original = ReadFile(herd);
    const fs::path link = folder_ / "link.zsim";
    fs::create_symlink(herd, link);
    const fs::path settings = folder_ / "herd.def";
    std::ofstream(settings) << "the user's settings\r\n";
    const std::string h = herd.string();
    const std::string pdf = (folder_ / "a.pdf").string();
    const std::string otherSpelling = (folder_ / "." / "a.pdf").string();

    struct SameFileCase {
        std::vector<std::string> args;
        std::string output; // the option refused and its file
        std::string other;  // the file it would have written over
    };
    const SameFileCase cases[] = {
        {{"--report", h, h}, "--report " + h, "the simulation file " + h},
        {{"--report", pdf, "--rtf", link.string(), h}, "--rtf " + link.string(), "the simulation file " + h},
        {{"--least-cost", "Dry Cows", "--lp-record", (folder_ / "." / "herd.zsim").string(), h},
         "--lp-record " + (folder_ / "." / "herd.zsim").string(), "the simulation file " + h},
        {{"--report", pdf, "--rtf", otherSpelling, h}, "--rtf " + otherSpelling, "--report " + pdf},
        {{"--save", pdf, "--report", pdf, h}, "--report " + pdf, "--save " + pdf},
        {{"--settings", settings.string(), "--save", settings.string(), h}, "--save " + settings.string(),
         "--settings " + settings.string()},
    };
    for (const SameFileCase& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(Eval(c.args), kEvalExitUsage);
        EXPECT_EQ(err_.str(), "zorv-eval: " + c.output + " is the same file as " + c.other +
                                  "; nothing has been written\n");
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(ReadFile(herd), original);
        EXPECT_EQ(ReadFile(settings), "the user's settings\r\n");
        EXPECT_FALSE(fs::exists(pdf));
    }

    // --save onto the simulation it reads saves it in place, through its link.
    ASSERT_EQ(Eval({"--save", link.string(), h}), kEvalExitOK) << err_.str();
    const std::string results = out_.str();
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_EQ(Eval({h}), kEvalExitOK);
    EXPECT_EQ(out_.str(), results);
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
    EXPECT_EQ(err_.str(), "zorv-eval: group \"" + std::string(kDefaultAnimalGroupName) +
                              "\": " + kEmptyRationText + "\n");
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
    // It says what it does: it stops, and creates no settings file.
    EXPECT_EQ(err_.str(), (folder_ / "bad.def").string() +
                              ": the settings file is either corrupted or invalid (The first line holds no version); "
                              "nothing has been evaluated.\n");
    EXPECT_EQ(out_.str(), "");

    EXPECT_EQ(Eval({}), kEvalExitUsage);
    EXPECT_EQ(Eval({"a.zsim", "b.zsim"}), kEvalExitUsage);
    EXPECT_EQ(Eval({"--save"}), kEvalExitUsage);
    EXPECT_EQ(Eval({"--help", "a.zsim"}), kEvalExitUsage);
    EXPECT_NE(err_.str().find("usage: zorv-eval"), std::string::npos);
}

TEST_F(ZorvEval, HelpPrintsTheUsageAndSucceeds)
{
    for (const char* option : {"--help", "-h"}) {
        EXPECT_EQ(Eval({option}), kEvalExitOK) << option;
        EXPECT_EQ(out_.str().rfind(
                      "usage: zorv-eval [--settings FILE.def] [--save OUT.zsim] [--least-cost GROUP [--lp-record FILE]] "
                      "FILE.zsim\n",
                      0),
                  0u);
        EXPECT_NE(out_.str().find("--save OUT.zsim"), std::string::npos);
        EXPECT_NE(out_.str().find("  --least-cost GROUP"), std::string::npos);
        EXPECT_NE(out_.str().find("  --lp-record FILE"), std::string::npos);
        EXPECT_EQ(err_.str(), "");
    }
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

// The five animal types, each on a ration of several of six feeds, once on each
// solution level (five_types_level1.zsim and five_types_level2.zsim differ only
// in the level). Feeds: corn silage (the built-in default feed) and alfalfa hay
// (20 % CP, 42 % NDF with 17 % lignin), both home-grown; ground corn, soybean
// meal, wheat middlings (a by-product) and a mineral premix (95 % ash). Groups,
// kg DM of silage, hay, corn, meal, middlings, premix:
//   Holstein Cows: lactating, 650 kg, 40 kg of 3.6 % fat and 3.1 % protein milk,
//     100 days in milk, 30 days pregnant; 10, 5, 6, 3, 0, 0.3.
//   Dry Cows: Holstein, 700 kg, day 265 of pregnancy, score 6; 6, 5, 0, 0.5, 0, 0.2.
//   Holstein Heifers: 380 kg, 14 months, open, 25 deg C, 5 cm of mud; 4, 3, 1.5, 0.5, 0.5, 0.1.
//   Angus Steers: 450 kg of 600 mature, 16 months, 25 % body fat grade, implant and
//     ionophore, -5 deg C; 2, 0, 7, 0.8, 1, 0.1.
//   Angus Cows: lactating beef cows, 550 kg, 60 days in milk, grazing; 6, 4, 1.5, 0, 0, 0.1.
// Every group runs and every result field of the level is printed; the expected
// files agree with values worked out from the model's equations below, each
// taking the earlier stages' values from the same output.
class FiveAnimalTypes : public ZorvEval, public ::testing::WithParamInterface<bool> {
  protected:
    std::string Fixture() const { return GetParam() ? "five_types_level1" : "five_types_level2"; }
    std::map<std::string, std::string> Run()
    {
        EXPECT_EQ(Eval({(kData / (Fixture() + ".zsim")).string()}), kEvalExitOK) << err_.str();
        EXPECT_EQ(err_.str(), "");
        return Values(out_.str());
    }
};

const char* const kFiveGroups[] = {"Holstein Cows", "Dry Cows", "Holstein Heifers", "Angus Steers",
                                   "Angus Cows"};

TEST_P(FiveAnimalTypes, PrintsEveryResultFieldOfEveryGroup)
{
    const auto v = Run();
    EXPECT_EQ(out_.str(), ReadFile(kData / (Fixture() + ".expected.txt")));
    for (const char* group : kFiveGroups) {
        const std::string g = std::string(group) + "\t";
        ASSERT_EQ(v.at(g + "#status"), "OK") << group;
        for (const ResultField& field : ResultFields()) {
            const bool array = field.range != ResultIndexRange::Scalar;
            if (array && (field.fill == ResultFill::Unwritten || !IsCopiedOnLevel(field.id, GetParam())))
                continue; // never written, or kept from a run on the other level
            std::string key = g + field.name;
            if (array)
                key = g + std::string(field.name) + "(" + std::to_string(IndexLowerBound(field.range)) + ")";
            EXPECT_TRUE(v.contains(key)) << key;
        }
        // Six feeds, 17 nutrients, 10 amino acids, 6 functions.
        EXPECT_TRUE(v.contains(g + "MP_x(6)"));
        EXPECT_TRUE(v.contains(g + "MinMaxTol_x(16)"));
        EXPECT_TRUE(v.contains(g + "AAReq_x(9)"));
        EXPECT_TRUE(v.contains(g + "MEDiff_x(5)"));
    }
}

TEST_P(FiveAnimalTypes, IntakeAndRetainedEnergyWorkedOut)
{
    const auto v = Run();
    const auto n = [&v](const char* group, const std::string& field) {
        return Number(v, std::string(group) + "\t" + field);
    };
    // 15.56 deg C: TEMP1 = 1.0433 - 0.068464 + 0.024211 = 0.9990473.
    // Holstein cows, 40 kg of 3.6 % milk, 677 kg full weight, 100 days in milk (lag 0.9948049):
    // (0.305 x 0.94 x 40 + 0.0185 x 677) x 0.9990473 x 0.9948049 = 23.84512 kg on either level.
    EXPECT_FLOAT_EQ(n("Holstein Cows", "TEMP1"), 0.99904734f);
    EXPECT_FLOAT_EQ(n("Holstein Cows", "PredDMI"), 23.845119f);
    // Dry cows of 700 kg on day 265: 700 x 0.02 x 0.9990473 x 0.8 = 11.18933.
    EXPECT_FLOAT_EQ(n("Dry Cows", "PredDMI"), 11.18933f);
    // Heifers at 25 deg C, 5 cm of mud, no night cooling: TEMP1 = (119.62 - 0.9708 x CETI) / 100,
    // then 380^0.75 x (0.2435 NEm - 0.0466 NEm^2 - 0.0869) / NEm x TEMP1 x 0.95 (14 months old).
    {
        const double ceti = n("Holstein Heifers", "CETI");
        const double temp1 = float((119.62 - 0.9708 * ceti) / 100);
        EXPECT_FLOAT_EQ(n("Holstein Heifers", "TEMP1"), float(temp1));
        const double nem = n("Holstein Heifers", "TotalNEmConc");
        EXPECT_FLOAT_EQ(
            n("Holstein Heifers", "PredDMI"),
            float(std::pow(380, 0.75) * (0.2435 * nem - 0.0466 * nem * nem - 0.0869) / nem * temp1 * 0.95f));
    }
    // Steers at -5 deg C: TEMP1 = 1.0433 + 0.022 + 0.0025 = 1.0678; implanted, so ADTV 1;
    // EQSBW 435 / 600 x 450 = 326.25, so BFAF 1; the ionophore takes 4 % off.
    {
        EXPECT_FLOAT_EQ(n("Angus Steers", "TEMP1"), 1.0678f);
        EXPECT_FLOAT_EQ(n("Angus Steers", "EQSBW"), 326.25f);
        const double nem = n("Angus Steers", "TotalNEmConc");
        const float dmi =
            float(std::pow(450, 0.75) * (0.2435 * nem - 0.0466 * nem * nem - 0.0869) / nem * 1.0678f);
        EXPECT_FLOAT_EQ(n("Angus Steers", "PredDMI"), dmi * 0.96f);
    }
    // Beef cows of 550 kg, open: 550^0.75 x (0.04997 NEm^2 + 0.0384) / NEm x 0.9990473 + 0.2 x milk.
    {
        const double nem = n("Angus Cows", "TotalNEmConc");
        EXPECT_FLOAT_EQ(n("Angus Cows", "PredDMI"),
                        float(std::pow(550, 0.75) * (0.04997 * nem * nem + 0.0384) / nem * 0.99904734f +
                              0.2 * n("Angus Cows", "MilkYield")));
    }
    // Retained energy at the end of the run: Im = km x MEm / (NEmAdditive x NEm value),
    // RE = (DM fed - Im - Ip) x NEg value, less a Mcal after day 259 when above 1, less
    // MEPreg x 0.14 (dairy past day 190) or x 0.13. The dry cows on day 265 are in deficit.
    const struct {
        const char* group;
        float dmFed;
        int daysPregnant;
        bool dairy;
    } groups[] = {{"Holstein Cows", 24.3f, 30, true},
                  {"Dry Cows", 11.7f, 265, true},
                  {"Holstein Heifers", 9.6f, 0, true},
                  {"Angus Steers", 10.9f, 0, false},
                  {"Angus Cows", 11.6f, 0, false}};
    for (const auto& c : groups) {
        SCOPED_TRACE(c.group);
        EXPECT_FLOAT_EQ(n(c.group, "ActualDMI"), c.dmFed);
        const float im = float(double(n(c.group, "km")) * n(c.group, "MEm") /
                               (double(n(c.group, "NEmAdditive")) * n(c.group, "TotalNEmConc")));
        float re = float((double(c.dmFed) - im - n(c.group, "Ip")) * n(c.group, "TotalNEgConc"));
        if (re > 1 && c.daysPregnant > 259)
            re = float(re - 1.0);
        re = float(re - n(c.group, "MEPreg") * (c.dairy && c.daysPregnant > 190 ? 0.14 : 0.13));
        EXPECT_FLOAT_EQ(n(c.group, "RE"), re);
        // Total N excretion: urinary and fecal.
        EXPECT_FLOAT_EQ(n(c.group, "Total_N_Excretion"),
                        n(c.group, "Total_Urinary_N") + n(c.group, "Total_Fecal_N"));
    }
    // Minerals: vitamin E of grazing beef cows 550 x 0.26 = 143 IU; of the Holstein cows
    // 650 x 0.8 = 520. Their Ca: feces 6.5 x 3.1 = 20.15, urine 0.52, milk 40 x 1.22 = 48.8,
    // no pregnancy yet (day 30) and no gain on a first run: 69.47 g.
    EXPECT_FLOAT_EQ(n("Angus Cows", "MinNetReq_x(16)"), 143);
    EXPECT_FLOAT_EQ(n("Holstein Cows", "MinNetReq_x(16)"), 520);
    EXPECT_FLOAT_EQ(n("Holstein Cows", "MinNetReq_x(0)"), 69.47f);
}

// Level 1: the alfalfa hay's TDN for the Holstein cows. CP 20 % (8 % of it ADF-insoluble,
// 18 % NDF-insoluble), NDF 42 % with 17 % lignin, fat 2.5, ash 10, a forage:
// ADICP 1.6, NDICP 3.6, ADICPReturn 1.12, CPDigestFactor e^-0.096 = 0.908464,
// NDFn = 42 - 3.6 + 1.12 = 39.52, LigninDM 7.14;
// TDN = 0.75 x 32.38 x (1 - (7.14 / 39.52)^0.667) + 0.98 x 29.1 + 18.16928 + 4.05 - 7 = 60.26556.
// The last Level 1 call discounts it at the intake the run's DMIvsDMIMaint shows:
// Im = 24.3 / 3.543291 = 6.858031, L = 2.543291; discount 0.209 - 20.37 L + 0.249 x 60.26556 L
// + 0.398 x 42 L - 0.0036 x 60.26556 x 42 L = 5.905900 %; DiscTDN = 56.70634.
// The steers' diet NEm value carries the ionophore's 12 %.
TEST_F(ZorvEval, FiveAnimalTypesLevelOneEnergyWorkedOut)
{
    ASSERT_EQ(Eval({(kData / "five_types_level1.zsim").string()}), kEvalExitOK) << err_.str();
    const auto v = Values(out_.str());
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tTDN_x(2)"), 60.265564f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tDMIvsDMIMaint"), 3.5432911f);
    EXPECT_FLOAT_EQ(Number(v, "Holstein Cows\tDiscTDN_x(2)"), 56.706341f);
    const double me = Number(v, "Angus Steers\tTotalMEConc");
    EXPECT_FLOAT_EQ(Number(v, "Angus Steers\tTotalNEmConc"),
                    float(float(1.37 * me - 0.138 * me * me + 0.0105 * me * me * me - 1.12) * 1.12));
    // The mineral premix has no TDN: no ME, whatever the intake.
    EXPECT_EQ(v.at("Holstein Cows\tTDN_x(6)"), "0");
    EXPECT_EQ(v.at("Holstein Cows\tMEng_Conc_x(6)"), "0");
}

INSTANTIATE_TEST_SUITE_P(BothLevels, FiveAnimalTypes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LevelOne" : "LevelTwo";
                         });

} // namespace
} // namespace zorv
