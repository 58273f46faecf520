// Nothing without text before a break in the RTF of whole reports, where a
// table without rules ended in rows without text that the layout carried
// onto a page it then gave up for a fresh one (the RTF wrote them just
// before the break, and a word processor ran them onto a page of their
// own): the Dairy Herd at 20 points on A4 in Times New Roman (its Heifers'
// intake and performance predictions before "Group Ration Summary"), the
// herd of long names at 18 points on Letter in Arial, and one case of each
// other herd of tests/data and docs/ found among the offered sizes from 8 to
// 72 points, both fonts and both papers; and no paragraph without text
// before a heading kept with what follows, where a word processor's break
// may leave empty lines a page of their own (the Dairy Herd at 36, 54 and
// 72 points on A4 in Times New Roman, where LibreOffice printed such pages).
#include "herd_report_layout.h"

#include "common/rtf_checks.h"
#include "platform/document/layout/rtf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

namespace zorv {
namespace {

struct RtfBreakCase {
    const char* herd; // from the source folder
    ReportPaper paper;
    const char* font;
    float size;
};

void PrintTo(const RtfBreakCase& c, std::ostream* os)
{
    *os << c.herd << ", " << (c.paper == ReportPaper::A4 ? "A4" : "Letter") << ", " << c.font << " " << c.size;
}

std::string RtfBreakCaseName(const ::testing::TestParamInfo<RtfBreakCase>& info)
{
    std::string name = std::filesystem::path(info.param.herd).stem().string() + "_" +
                       (info.param.paper == ReportPaper::A4 ? "A4" : "Letter") + "_" + info.param.font + "_" +
                       std::to_string(static_cast<int>(info.param.size));
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                    '_');
    return name;
}

class WholeReportRtf : public ::testing::TestWithParam<RtfBreakCase> {};

TEST_P(WholeReportRtf, PutsNothingWithoutTextBeforeABreak)
{
    const RtfBreakCase& c = GetParam();
    if (!testing::HasFace(c.font))
        GTEST_SKIP() << "no face for " << c.font;
    Simulation sim;
    const auto failure =
        testing::LoadHerd(sim, (std::filesystem::path(ZORV_SOURCE_DIR) / c.herd).string(), c.font, c.size);
    ASSERT_FALSE(failure) << *failure;
    const std::optional<LaidOutDocument> doc = testing::LayOutHerdReport(sim, c.paper);
    ASSERT_TRUE(doc.has_value());
    const std::string rtf = RtfWriter::toRtf(*doc);
    EXPECT_EQ(testing::RtfBreakFaults(*doc, rtf), std::vector<std::string>{});
    EXPECT_EQ(testing::RtfKeepFaults(*doc, rtf), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Herds, WholeReportRtf,
    ::testing::Values(RtfBreakCase{"docs/samples/Dairy Herd.zsim", ReportPaper::A4, "Times New Roman", 20},
                      RtfBreakCase{"tests/data/long_names.zsim", ReportPaper::Letter, "Arial", 18},
                      RtfBreakCase{"docs/samples/Feedlot.zsim", ReportPaper::A4, "Times New Roman", 52},
                      RtfBreakCase{"tests/data/five_types_level1.zsim", ReportPaper::Letter, "Arial", 18},
                      RtfBreakCase{"tests/data/five_types_level2.zsim", ReportPaper::Letter, "Times New Roman", 46},
                      RtfBreakCase{"tests/data/golden_herd.zsim", ReportPaper::A4, "Times New Roman", 22},
                      RtfBreakCase{"tests/data/herd_with_mix.zsim", ReportPaper::Letter, "Arial", 22},
                      // Empty paragraphs before headings kept with what
                      // follows: LibreOffice printed pages with nothing but
                      // them.
                      RtfBreakCase{"docs/samples/Dairy Herd.zsim", ReportPaper::A4, "Times New Roman", 36},
                      RtfBreakCase{"docs/samples/Dairy Herd.zsim", ReportPaper::A4, "Times New Roman", 54},
                      RtfBreakCase{"docs/samples/Dairy Herd.zsim", ReportPaper::A4, "Times New Roman", 72}),
    RtfBreakCaseName);

} // namespace
} // namespace zorv
