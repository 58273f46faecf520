// The simulation comments on the pages of the whole report: the Feedlot
// sample with five long comments of ordinary prose (1,100 to 1,600
// characters each), laid out as zorv-eval --report prints it. Each line of
// the comments as the user entered it is a paragraph for the page rules: one
// of up to eight printed lines is never split over pages, a longer one keeps
// two of its lines before a break and three after it. The lines stand where
// they stood, one right under the other, except at breaks. The RTF writes
// each comment line as a paragraph of its own (\par, no \line), with the
// line height of the layout.
//
// The comments fill the whole page after the title "Simulation Comments":
// with A4 and Times New Roman at 14 points the first two comments take 26
// lines of the 43 the page holds below the title (13 + 13), and the third
// comment wraps into 18 lines, so 17 fit; Letter is wider and lower: 12 + 13
// lines of 40, the third comment wraps into 17 lines, 15 fit. Written as one
// paragraph the comments split 17/1 and 15/2.
#include "herd_report_layout.h"

#include "common/rtf_checks.h"
#include "platform/document/layout/rtf_writer.h"
#include "reports/sections/simulation_comments_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zorv {
namespace {

const std::vector<std::string>& LongComments()
{
    static const std::vector<std::string> comments{
        "The steers came off grass in early September and were started on the receiving ration for three weeks "
        "before they moved to this finishing ration. They were weighed on arrival, again at the change of ration "
        "and every four weeks since, always in the morning before the first feeding, so that gut fill is much the "
        "same from one weighing to the next. The heaviest pen gained a little less than the others during the hot "
        "spell in July, when intakes fell for about ten days; the water troughs were cleaned twice a day through "
        "that time and shade cloth was put up over the west side of the pens. Bunk calls are made at six in the "
        "morning and again at four in the afternoon. The target is a slick bunk at the morning call on no more "
        "than two days in seven; when the bunk is slick three days running, the call goes up by a quarter of a "
        "kilogram of dry matter per head. Feed that is left in the bunk is weighed back on Mondays and Thursdays "
        "and subtracted from the delivered amount before the intakes are entered in this simulation. The scale on "
        "the mixer wagon was checked against the platform scale in May and read within one percent.",
        "The steam-flaked corn is bought from the mill on the highway under a contract that runs to the end of "
        "March. Flake density is checked on every load with the bushel-weight cup, and loads heavier than 360 "
        "grams per litre are sent back, since a heavy flake is less digestible and the cattle sort it out of the "
        "ration. The wet distillers grains come twice a week and are stored in a bunker under plastic; in warm "
        "weather they keep for about five days before they begin to mould at the face, so the amount ordered is "
        "matched to the intake of the week. Dry matter of the distillers grains is measured with the microwave "
        "oven on every load and the as-fed amount in the mixer is adjusted when it changes by more than two "
        "points. The hay is a grass hay from last year's second cut, ground through a four-inch screen so that it "
        "mixes evenly and the cattle cannot pick it out of the ration. A sample of the hay was sent to the "
        "laboratory in April; its protein and fibre figures are the ones entered for it in the feeds of this "
        "simulation, and the library values were left as they were for the other feeds. The straw for bedding is "
        "bought by the bale and stacked in the shed.",
        "The heifers are fed separately from the steers and reach their finished weight about three weeks "
        "sooner. They are implanted once on arrival and are not given a second implant. The mineral premix "
        "supplies monensin at the label rate for feedlot cattle, and the salt is included in the premix rather "
        "than offered free choice, so that every animal gets the same amount each day. Limestone is added to keep "
        "the calcium to phosphorus ratio near two to one, since the distillers grains bring a good deal of "
        "phosphorus into the ration. The sulphur of the whole ration is watched closely because the distillers "
        "grains and the water both supply it; the water was tested in the spring and holds about three hundred "
        "milligrams of sulphate per litre. At the present rate of inclusion the ration stays below the level at "
        "which the veterinarian would want it reduced, but a change of distillers grains supplier would call for "
        "a fresh test. Any animal that goes off feed for more than a day is pulled, looked at and treated in the "
        "hospital pen, and its days off feed are written on the pen card. Two heifers were treated for foot rot "
        "in August and went back to their pen after a week; neither lost weight that the scale could show. The "
        "pens were scraped and bedded with straw after the rain at the end of the month. The hospital pen is "
        "kept apart from the others, with its own water trough and its own bunk, and the cattle in it are fed the "
        "same ration as their home pen so that they need no change of diet when they go back. A pulled animal is "
        "weighed when it leaves the hospital pen on the same scale.",
        "Costs in this simulation are the delivered prices of the last invoice of each feed, in dollars per "
        "metric ton as fed. The hay is priced at what it would fetch if it were sold off the farm rather than at "
        "what it cost to make, which is the fairer figure when the least-cost ration is worked out, because the "
        "hay could be sold if another roughage were cheaper. Yardage is not included in the feed costs shown in "
        "the reports; it is about forty cents per head per day and covers labour, fuel for the mixer wagon and "
        "the loader, and repairs to the pens. Interest on the cattle is not included either. When the ration is "
        "changed, the change is made over four days, a quarter of the new ration a day, and the date of the "
        "change is written in the feed book so that the weights that follow can be read against it. The "
        "least-cost factors of each group were set with the nutritionist in June and have not been changed since "
        "then. Prices of corn have risen by about eight percent since the contract was signed, so the cost of the "
        "ration bought on the open market would now be higher than the figures shown here, and the comparison "
        "with last year's cost per kilogram of gain should be read with that in mind.",
        "Questions for the next visit of the nutritionist: whether the share of distillers grains can go up by "
        "two points of dry matter while the sulphur stays below the limit; whether a finer grind of the hay would "
        "cut the sorting that is seen in the afternoon; whether the heifers would do as well on a ration with "
        "less corn and more distillers grains, since they are fed to a lower finished weight; and whether the "
        "rumen pH predicted for the steers in the present ration leaves enough margin in hot weather, when they "
        "eat less in the day and more in the evening. It would also help to know how far the predicted intakes "
        "may be trusted for cattle that are this heavy, since the pens at the back eat about four percent less "
        "than the model predicts. The weights and intakes of the last four weeks are in the spreadsheet on the "
        "office computer, and the pen cards are in the folder by the door; both should be brought to the "
        "meeting. Last, the buyer has asked whether the cattle could be finished two weeks sooner this year, and "
        "the nutritionist's view on a hotter ration for the last sixty days would be welcome.",
    };
    return comments;
}

struct CommentCase {
    ReportPaper paper;
    const char* font;
    float size;
};

void PrintTo(const CommentCase& c, std::ostream* os)
{
    *os << (c.paper == ReportPaper::A4 ? "A4" : "Letter") << ", " << c.font << " " << c.size;
}

std::string CommentCaseName(const ::testing::TestParamInfo<CommentCase>& info)
{
    std::string name = std::string(info.param.paper == ReportPaper::A4 ? "A4" : "Letter") + "_" +
                       info.param.font + "_" + std::to_string(static_cast<int>(info.param.size));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// A printed line of the comments: its page and place.
struct CommentLine {
    std::size_t page = 0;
    int y = 0;
    int height = 0;
};

// The printed lines of each comment, in order: the lines after the title
// whose texts, one after the other, make up the comment.
std::vector<std::vector<CommentLine>> CommentLines(const LaidOutDocument& doc,
                                                  const std::vector<std::string>& comments)
{
    std::vector<std::vector<CommentLine>> lines(comments.size());
    bool inSection = false;
    std::size_t comment = 0;
    std::size_t at = 0; // how much of the comment the lines so far make up
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const PageItem& item : doc.pages[p].items) {
            const auto* line = std::get_if<PlacedLine>(&item);
            if (line == nullptr || IsBlankText(line->text))
                continue;
            if (line->text == kSimulationCommentsTitle) {
                inSection = true;
                continue;
            }
            if (!inSection || comment >= comments.size())
                continue;
            if (at >= comments[comment].size()) {
                ++comment;
                at = 0;
            }
            const std::string& text = comments.at(comment);
            while (at < text.size() && text[at] == ' ')
                ++at;
            if (text.compare(at, line->text.size(), line->text) != 0)
                continue;
            at += line->text.size();
            lines[comment].push_back({p, line->y, line->height});
        }
    return lines;
}

// Comments split over pages against the paragraph rule, or lines that do
// not stand right under the line before them on their page.
std::vector<std::string> CommentPageFaults(const LaidOutDocument& doc, const std::vector<std::string>& comments)
{
    std::vector<std::string> faults;
    const std::vector<std::vector<CommentLine>> lines = CommentLines(doc, comments);
    const CommentLine* before = nullptr;
    for (std::size_t c = 0; c < lines.size(); ++c) {
        const std::string name = "comment " + std::to_string(c + 1);
        if (lines[c].empty()) {
            faults.push_back(name + " is not printed");
            continue;
        }
        std::map<std::size_t, int> perPage;
        for (const CommentLine& line : lines[c]) {
            ++perPage[line.page];
            if (before != nullptr && before->page == line.page && line.y != before->y + before->height)
                faults.push_back(name + ": a line on page " + std::to_string(line.page + 1) + " stands at " +
                                 std::to_string(line.y) + ", not right under the line before it");
            before = &line;
        }
        if (perPage.size() < 2)
            continue;
        const int count = static_cast<int>(lines[c].size());
        const int first = perPage.begin()->second;
        const int last = perPage.rbegin()->second;
        const std::string split = name + " of " + std::to_string(count) + " lines is split " +
                                  std::to_string(first) + "/" + std::to_string(last) + " over pages " +
                                  std::to_string(perPage.begin()->first + 1) + " and " +
                                  std::to_string(perPage.rbegin()->first + 1);
        if (count <= testing::kLongestKeptBlock || first < testing::kLeastLinesBeforeABreak ||
            last < testing::kLeastLinesAfterABreak)
            faults.push_back(split);
    }
    return faults;
}

// Each comment line written as a paragraph of its own, with no line break
// inside it and the height of its printed lines.
std::vector<std::string> CommentRtfFaults(const LaidOutDocument& doc, const std::vector<std::string>& comments,
                                          const std::string& rtf)
{
    using namespace testing::rtf_keeps;
    const std::vector<std::vector<CommentLine>> lines = CommentLines(doc, comments);
    const std::vector<RtfPart> parts = ReadParts(rtf);
    std::vector<std::string> faults;
    for (std::size_t c = 0; c < comments.size(); ++c) {
        const auto written = std::find_if(parts.begin(), parts.end(), [&](const RtfPart& part) {
            return !part.row && Squeezed(part.paragraph.text) == Squeezed(comments[c]);
        });
        const std::string name = "comment " + std::to_string(c + 1);
        if (written == parts.end()) {
            faults.push_back(name + " is not a paragraph of its own in the RTF");
            continue;
        }
        if (written->paragraph.text.find('\n') != std::string::npos)
            faults.push_back(name + " holds a line break in the RTF");
        if (!lines[c].empty() &&
            !written->paragraph.words.contains("sl-" + std::to_string(lines[c].front().height)))
            faults.push_back(name + " is not written with the line height of the layout");
    }
    return faults;
}

class SimulationCommentsOnPages : public ::testing::TestWithParam<CommentCase> {};

TEST_P(SimulationCommentsOnPages, EachCommentLineKeepsTheRulesOfAParagraph)
{
    const CommentCase& c = GetParam();
    if (!testing::HasFace(c.font))
        GTEST_SKIP() << "no face for " << c.font;
    const std::optional<LaidOutDocument> doc = testing::LayOutHerdReportWithComments(
        "docs/samples/Feedlot.zsim", LongComments(), c.font, c.size, c.paper);
    ASSERT_TRUE(doc.has_value());

    std::vector<std::string> faults = CommentPageFaults(*doc, LongComments());
    for (std::string& fault : CommentRtfFaults(*doc, LongComments(), RtfWriter::toRtf(*doc)))
        faults.push_back("RTF: " + std::move(fault));
    std::string listed;
    for (const std::string& fault : faults)
        listed += fault + "\n";
    EXPECT_TRUE(faults.empty()) << listed;
}

std::vector<CommentCase> CommentCases()
{
    // The two set-ups of the issue first, then each even size in both fonts
    // on both papers.
    std::vector<CommentCase> cases{{ReportPaper::A4, "Times New Roman", 14},
                                   {ReportPaper::Letter, "Times New Roman", 14}};
    for (const int size : {8, 10, 12, 14, 16})
        for (const ReportPaper paper : {ReportPaper::A4, ReportPaper::Letter})
            for (const char* font : {"Times New Roman", "Arial"})
                if (size != 14 || std::string(font) != "Times New Roman")
                    cases.push_back({paper, font, static_cast<float>(size)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FeedlotWithLongComments, SimulationCommentsOnPages, ::testing::ValuesIn(CommentCases()),
                         CommentCaseName);

} // namespace
} // namespace zorv
