// zorv-eval --report: the whole report of a simulation printed to a PDF file
// (and written as RTF) without a window, what it prints, its paper, and its
// refusals. What the report holds page by page is the page check's
// (report_pages_test.cpp); that it is the Reports screen's report is the
// screen's test (tests/screens/reports).
#include "report_eval.h"
#include "zorv_eval.h"

#include "common/failing_writes.h"
#include "common/last_guard.h"
#include "eval_test_support.h"

#include "core/simulation.h"
#include "core/simulation_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using ZorvEval = testing::ZorvEvalTest;
using testing::kData;

// What pdfinfo says of a PDF file ("" without poppler-utils).
std::string PdfInfo(const fs::path& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return {};
    QProcess info;
    info.start(tool, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                      QString::fromStdString(pdf.string())});
    info.waitForFinished(testing::kLastGuardMs);
    return QString::fromUtf8(info.readAllStandardOutput()).toStdString();
}

int PagesOf(const std::string& info)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromStdString(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool FirstPageIs(const std::string& info, const char* size)
{
    return QString::fromStdString(info).contains(
        QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+") + QString::fromLatin1(size)));
}

// The golden herd on Letter with its RTF: every group that runs is in the
// report ("Not Fed Yet" has no ration, so it is not listed and says why).
TEST_F(ZorvEval, ReportOnLetterWithItsRtf)
{
    const fs::path pdf = folder_ / "herd.pdf";
    const fs::path rtf = folder_ / "herd.rtf";
    ASSERT_EQ(Eval({"--report", pdf.string(), "--rtf", rtf.string(), "--paper", "letter",
                    (kData / "golden_herd.zsim").string()}),
              kEvalExitOK)
        << err_.str();
    const auto values = testing::Values(out_.str());
    ASSERT_EQ(values.count("#pages"), 1u) << out_.str();
    const int pages = std::stoi(values.at("#pages"));
    EXPECT_GT(pages, 10);
    EXPECT_EQ(out_.str(), "#pages\t" + std::to_string(pages) + "\n#rtf\t" + rtf.string() + "\n");
    EXPECT_NE(err_.str().find("\"Not Fed Yet\""), std::string::npos) << err_.str();
    EXPECT_TRUE(ReadFile(rtf).starts_with("{\\rtf1"));
    EXPECT_NE(ReadFile(rtf).find("Whole Herd Report"), std::string::npos);
    const std::string info = PdfInfo(pdf);
    if (info.empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PagesOf(info), pages);
    EXPECT_TRUE(FirstPageIs(info, "612 x 792")) << info;
}

// A4 unless told otherwise, in any letter case.
TEST_F(ZorvEval, ReportOnA4UnlessToldOtherwise)
{
    for (const std::vector<std::string>& paper : {std::vector<std::string>{}, std::vector<std::string>{"--paper", "A4"}}) {
        const fs::path pdf = folder_ / "herd.pdf";
        std::vector<std::string> args{"--report", pdf.string()};
        args.insert(args.end(), paper.begin(), paper.end());
        args.push_back((kData / "herd_with_mix.zsim").string());
        ASSERT_EQ(Eval(args), kEvalExitOK) << err_.str();
        EXPECT_TRUE(out_.str().starts_with("#pages\t")) << out_.str();
        EXPECT_EQ(out_.str().find("#rtf"), std::string::npos);
        const std::string info = PdfInfo(pdf);
        if (info.empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        EXPECT_TRUE(FirstPageIs(info, "595 x 842")) << info;
    }
}

// --page-text alone: the report laid out, no PDF, each page's lines as text
// without the header and footer; Letter is 12240 twips wide. The same
// report with --report too writes the same lines.
TEST_F(ZorvEval, PageTextWritesEachPagesLines)
{
    const std::string herd = (kData / "herd_with_mix.zsim").string();
    const fs::path text = folder_ / "herd.txt";
    ASSERT_EQ(Eval({"--page-text", text.string(), "--paper", "letter", herd}), kEvalExitOK) << err_.str();
    const std::string lines = ReadFile(text);
    EXPECT_TRUE(lines.starts_with("Page 1 portrait 12240x15840\n")) << lines.substr(0, 200);
    EXPECT_EQ(lines.find("header:"), std::string::npos);
    const auto values = testing::Values(out_.str());
    ASSERT_EQ(values.count("#pages"), 1u) << out_.str();
    EXPECT_NE(lines.find("Page " + values.at("#pages") + " "), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

    const fs::path pdf = folder_ / "herd.pdf";
    const fs::path again = folder_ / "again.txt";
    ASSERT_EQ(Eval({"--report", pdf.string(), "--page-text", again.string(), "--paper", "letter", herd}),
              kEvalExitOK)
        << err_.str();
    EXPECT_EQ(ReadFile(again), lines);
    EXPECT_TRUE(fs::exists(pdf));
}

// No group whose model runs: no report, status 1, no file.
TEST_F(ZorvEval, ReportWithoutAGroupThatRunsIsRefused)
{
    Simulation sim;
    SetStandardSettings(sim);
    ASSERT_TRUE(LoadSimulationFile(sim, (kData / "golden_herd.zsim").string()).loaded);
    std::vector<std::string> fed;
    for (const auto& entry : sim.AnimalGroupsCollection.entries())
        if (entry.key != "Not Fed Yet")
            fed.push_back(entry.key);
    for (const std::string& name : fed)
        sim.AnimalGroupsCollection.remove(name);
    const fs::path unfed = folder_ / "unfed.zsim";
    ASSERT_TRUE(SaveSimulationFile(sim, unfed).written());

    const fs::path pdf = folder_ / "none.pdf";
    EXPECT_EQ(Eval({"--report", pdf.string(), unfed.string()}), kEvalExitUsage);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("no group could be run"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(pdf));
}

// A file that cannot be written: status 1, the file named on standard error.
TEST_F(ZorvEval, ReportFilesThatCannotBeWritten)
{
    const std::string herd = (kData / "herd_with_mix.zsim").string();
    const fs::path missing = folder_ / "no such folder" / "herd.pdf";
    EXPECT_EQ(Eval({"--report", missing.string(), herd}), kEvalExitUsage);
    EXPECT_NE(err_.str().find(missing.string()), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");

    const fs::path rtf = folder_ / "no such folder" / "herd.rtf";
    EXPECT_EQ(Eval({"--report", (folder_ / "herd.pdf").string(), "--rtf", rtf.string(), herd}), kEvalExitUsage);
    EXPECT_NE(err_.str().find(rtf.string()), std::string::npos) << err_.str();
    EXPECT_TRUE(out_.str().starts_with("#pages\t"));
}

// A report whose PDF file cannot be written whole: status 1, the file named
// on standard error, no "#pages", and the file printed there before kept
// whole. /dev/full is no file at all; on a disk of 64 KB the report does
// not fit. Before, both said "#pages" with status 0, and the older report
// on the small disk was cut off (a PDF without its end).
TEST_F(ZorvEval, AReportFileThatCannotBeWrittenWholeKeepsTheFileBefore)
{
    const std::string herd = (kData / "golden_herd.zsim").string();
    EXPECT_EQ(Eval({"--report", "/dev/full", herd}), kEvalExitUsage);
    EXPECT_NE(err_.str().find("/dev/full: the file /dev/full cannot be written"), std::string::npos)
        << err_.str();
    EXPECT_EQ(out_.str(), "");

    const testing::SmallDisk disk(folder_ / "disk", 64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "the test may not mount a disk of its own (it needs root)";
    const fs::path pdf = disk.folder() / "r.pdf";
    std::ofstream(pdf) << "%PDF-1.4\nthe report printed before\n%%EOF\n";
    const std::string before = ReadFile(pdf);
    EXPECT_EQ(Eval({"--report", pdf.string(), herd}), kEvalExitUsage);
    EXPECT_NE(err_.str().find(pdf.string() + ": the file " + pdf.string() + " cannot be written ("),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(ReadFile(pdf), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.folder()), fs::directory_iterator()), 1);
}

TEST_F(ZorvEval, ReportCommandLinesThatAreRefused)
{
    const std::string herd = (kData / "herd_with_mix.zsim").string();
    const std::string pdf = (folder_ / "herd.pdf").string();
    EXPECT_EQ(Eval({"--rtf", "x.rtf", herd}), kEvalExitUsage);             // without --report
    EXPECT_EQ(Eval({"--paper", "a4", herd}), kEvalExitUsage);              // without --report
    EXPECT_EQ(Eval({"--page-text", "x.txt", "--rtf", "x.rtf", herd}), kEvalExitUsage); // the RTF needs --report
    EXPECT_EQ(Eval({"--report", pdf, "--paper", "a5", herd}), kEvalExitUsage); // no such paper
    EXPECT_EQ(Eval({"--report", pdf, "--least-cost", "Cows", herd}), kEvalExitUsage);
    EXPECT_EQ(Eval({"--report", herd}), kEvalExitUsage); // no simulation file
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(ParseReportPaper("Letter"), ReportPaper::Letter);
    EXPECT_EQ(ParseReportPaper("a4"), ReportPaper::A4);
    EXPECT_EQ(ParseReportPaper("legal"), std::nullopt);
}

TEST_F(ZorvEval, HelpDescribesTheReport)
{
    ASSERT_EQ(Eval({"--help"}), kEvalExitOK);
    EXPECT_NE(out_.str().find("--report OUT.pdf [--rtf OUT.rtf] [--paper a4|letter] FILE.zsim"), std::string::npos);
    EXPECT_NE(out_.str().find("--page-text OUT.txt [--paper a4|letter] FILE.zsim"), std::string::npos);
    for (const char* option : {"  --report OUT.pdf", "  --rtf OUT.rtf", "  --page-text OUT.txt", "  --paper a4|letter"})
        EXPECT_NE(out_.str().find(option), std::string::npos) << option;
}

// The program itself, without a display and without QT_QPA_PLATFORM: it
// takes the offscreen platform on its own.
TEST_F(ZorvEval, TheProgramMakesTheReportWithoutADisplay)
{
    const fs::path pdf = folder_ / "herd.pdf";
    const fs::path out = folder_ / "out.txt";
    const std::string command = std::string("env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '") +
                                ZORV_EVAL_PROGRAM + "' --report '" + pdf.string() + "' '" +
                                (kData / "herd_with_mix.zsim").string() + "' >'" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ReadFile(out).starts_with("#pages\t")) << ReadFile(out);
    EXPECT_GT(fs::file_size(pdf), 0u);
}

} // namespace
} // namespace zorv
