// A report of portrait and landscape requirement sections laid out with the
// printer's metrics, exported to PDF (read back with pdftotext) and to RTF.
#include "common/last_guard.h"
#include "platform/document/layout/rtf_writer.h"
#include "platform/document/qt/pdf_export.h"
#include "platform/document/qt/qt_report_document.h"
#include "reports/report_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/amino_acids_report.h"
#include "reports/sections/maintenance_report.h"
#include "reports/sections/mineral_balances_report.h"
#include "reports/sections/minerals_report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A lactating dairy cow with hand-set results: every mineral balance but
// Ca's is a shortfall.
AnimalGroupClass DairyCow()
{
    AnimalGroupClass g;
    g.Name = "Holstein Cows";
    g.BreedType = "Dairy";
    g.AnimalType = "Lactating Dairy Cow";
    // Every mineral array covers indexes 0 to 16 and holds 10 + n at index n, so index 3 reads 13.
    for (SingleArray* a : {&g.MinIntake_x, &g.MinSupplied_x, &g.MinDietConc_x, &g.MinFecal_x, &g.MinUrinary_x,
                           &g.MinLactation_x, &g.MinGrowth_x, &g.MinPregnancy_x, &g.MinRequired_x,
                           &g.MinExcess_x, &g.MinMaint_x}) {
        a->reset(0, 17);
        for (int n = 0; n < 17; ++n)
            (*a)(n) = 10.0f + static_cast<float>(n);
    }
    // The loop starts at 1, so index 0 keeps the 10 written above while indexes 1 to 16 turn into
    // -1 to -16; index 5, for example, reads -5.
    for (int n = 1; n < 17; ++n)
        g.MinExcess_x(n) = -static_cast<float>(n);
    // The amino-acid arrays cover indexes 0 to 9 and hold 20 + i, so index 9 reads 29.
    for (SingleArray* a : {&g.REBAA_x, &g.DIGBAA_x, &g.REFAA_x, &g.DIGFAA_x, &g.REAA_x, &g.AAA_x, &g.MPAA_x,
                           &g.PPAA_x, &g.LPAA_x, &g.GPAA_x, &g.AAReq_x}) {
        a->reset(0, 10);
        for (int i = 0; i < 10; ++i)
            (*a)(i) = 20.0f + static_cast<float>(i);
    }
    g.MPTotal = 2400;
    g.N_Feed_Total = 600;
    g.RecycledN = 60;
    return g;
}

QString Tool(const char* name)
{
    // Qt returns an empty string when the program is not on the search path, and the PDF test
    // skips on that empty result.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that outlasts the guard gives an empty string, so the later page count and size checks
    // fail instead of hanging the test.
    if (!process.waitForFinished(testing::kLastGuardMs))
        return {};
    // Only standard output is returned, and whatever the tool writes to standard error is dropped.
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct ExportFixture {
    // The unit settings are changed before SetUpDoc and BeginRendering, so every section renders
    // with them. endDoc comes last, so laidOut() holds the finished pages.
    ExportFixture()
    {
        testing::SetReportTestSettings(sim);
        sim.Metric = true;
        sim.CalorieUnits = true;
        SetUpDoc(report);
        BeginRendering(report);
        const AnimalGroupClass group = DairyCow();
        MaintenanceReport(report, group);
        MineralsReport(report, group);
        MineralBalancesReport(report, group);
        AminoAcidsReport(report, group);
        doc.endDoc();
    }
    // report keeps references to sim, doc and clock, so it must stay declared after them, because
    // members are built in declaration order.
    Simulation sim;
    QtReportDocument doc;
    testing::FixedClock clock;
    ReportContext report{sim, doc, clock};
};

// The order follows the section calls in the fixture; ExpectedOrientations relies on indexes 1 and
// 3.
const char* const kTitles[] = {"Maintenance Requirements", "Mineral Requirements", "Mineral Balances Report",
                               "Amino Acid Supply and Requirements"};

// The orientation each page should have: landscape from the page holding
// the first mineral title up to the page before the amino-acid title.
std::string ExpectedOrientations(const LaidOutDocument& doc)
{
    std::string out;
    // The flag carries over from page to page, so a page with no title keeps the orientation of
    // the page before it. Titles on four successive pages give "PLLP".
    bool landscape = false;
    for (const LaidOutPage& page : doc.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                if (line->text == kTitles[1])
                    landscape = true;
                // The flag is cleared before the page's letter is appended, so the page that holds
                // the amino-acid title counts as portrait.
                if (line->text == kTitles[3])
                    landscape = false;
            }
        }
        out += landscape ? 'L' : 'P';
    }
    return out;
}

TEST(RequirementSectionsExport, PortraitAndLandscapeSectionsLeaveNoBlankPage)
{
    ExportFixture f;
    const LaidOutDocument& doc = f.doc.laidOut();
    std::string orientations;
    for (const LaidOutPage& page : doc.pages) {
        // The letters use the same P and L encoding as ExpectedOrientations, so the two strings
        // can be compared directly.
        orientations += page.orientation == Orientation::Portrait ? 'P' : 'L';
        bool holdsSomething = false;
        for (const PageItem& item : page.items) {
            const auto* line = std::get_if<PlacedLine>(&item);
            // Any item that is not a line, such as a table, counts as content, while a line with
            // empty text does not. Because the letter is appended first, orientations.size() is
            // the page's 1-based number.
            holdsSomething = holdsSomething || line == nullptr || !line->text.empty();
        }
        EXPECT_TRUE(holdsSomething) << "page " << orientations.size() << " is blank";
    }
    EXPECT_EQ(orientations, ExpectedOrientations(doc));
    // Both mineral sections on landscape pages of their own, between portrait ones.
    EXPECT_NE(orientations.find("PL"), std::string::npos) << orientations;
    EXPECT_NE(orientations.find("LP"), std::string::npos) << orientations;
    EXPECT_EQ(orientations.front(), 'P');
    EXPECT_EQ(orientations.back(), 'P');
}

TEST(RequirementSectionsExport, PdfShowsTheTitlesInOrder)
{
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    ExportFixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("requirements.pdf");
    PdfExport exporter;
    ASSERT_TRUE(exporter.write(f.doc.laidOut(), pdf)) << exporter.errorString().toStdString();

    const QString text = ToolOutput(Tool("pdftotext"), {"-layout", pdf, "-"});
    // pdftotext ends each page with a form feed, and SkipEmptyParts drops the empty piece after
    // the last one.
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), static_cast<qsizetype>(f.doc.laidOut().pages.size())) << text.toStdString();
    qsizetype from = 0;
    for (const char* title : kTitles) {
        // The search resumes one past the previous match, so each title has to come after the one
        // listed before it.
        const qsizetype at = text.indexOf(QString::fromLatin1(title), from);
        EXPECT_GE(at, 0) << title << " after position " << from;
        if (at >= 0)
            from = at + 1;
    }
    // Every page of the PDF has the size of its orientation.
    const std::string orientations = ExpectedOrientations(f.doc.laidOut());
    // With -f and -l, pdfinfo prints one size line for every page in that range.
    const QString info = ToolOutput(Tool("pdfinfo"), {"-f", "1", "-l", QString::number(pages.size()), pdf});
    for (std::size_t p = 0; p < orientations.size(); ++p) {
        // Sizes are in points: 8.5 × 72 = 612 and 11 × 72 = 792.
        const QString size = orientations[p] == 'P' ? "612 x 792" : "792 x 612";
        // p counts from 0, but pdfinfo numbers pages from 1.
        const QRegularExpression line(QString("Page\\s+%1 size:\\s+%2").arg(p + 1).arg(size));
        EXPECT_TRUE(info.contains(line)) << "page " << p + 1 << ": " << info.toStdString();
    }
}

TEST(RequirementSectionsExport, RtfCarriesRedInItsColourTable)
{
    ExportFixture f;
    const std::string rtf = RtfWriter::toRtf(f.doc.laidOut());
    const auto table = rtf.find("{\\colortbl;");
    ASSERT_NE(table, std::string::npos);
    // The length runs up to the first closing brace after the table, so the brace itself is left
    // out of colours.
    const std::string colours = rtf.substr(table, rtf.find('}', table) - table);
    // Black first, then the red of the shortfalls: colour 2.
    EXPECT_EQ(colours, "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;");
    // In RTF the empty entry before the first semicolon is colour 0, black is colour 1 and red is
    // colour 2, so \cf2 selects the red.
    EXPECT_NE(rtf.find("\\cf2"), std::string::npos);

    QTemporaryDir dir;
    RtfWriter writer;
    EXPECT_TRUE(
        writer.write(f.doc.laidOut(), std::filesystem::path(dir.filePath("report.rtf").toStdString())))
        << writer.errorString();
}

} // namespace
} // namespace zorv
