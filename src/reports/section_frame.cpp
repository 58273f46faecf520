/*
 * Provides building blocks that report sections share: section openings with orientation
 * hand-over, titles and sub-headings, table column sizing, number cells and unit factors. The
 * orientation helpers work through ReportState. EnterLandscape switches a portrait-started report
 * to landscape, LeaveLandscape raises the flag, and the next OpenSection restores the saved
 * orientation before checking space and writing its title. Ruled tables take their column widths
 * from sample texts. Borderless tables size each column from its widest entry, shrinking cell
 * fonts until the entries fit the printable width and then sharing out the spare room.
 */
#include "reports/section_frame.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "reports/page_fit.h"

#include <algorithm>
#include <cmath>

namespace zorv {

namespace {

// Characters (code points) of a UTF-8 text.
int CharacterLength(std::string_view utf8)
{
    int count = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so a two-byte é counts once.
    for (const char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::string LineBreaks(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\r\n";
    return text;
}

void WriteLineBreaks(ReportDocument& doc, int n)
{
    doc.paragraph(LineBreaks(n));
}

void RestoreSavedOrientation(ReportContext& report)
{
    if (!report.state.RestoreOrientation)
        return;
    report.doc.useOrientation(static_cast<Orientation>(report.state.SavedOrientation));
    report.state.RestoreOrientation = false;
}

void EnterLandscape(ReportContext& report)
{
    // Only a report that began in portrait switches; one that began in landscape is already in
    // landscape.
    if (report.state.SavedOrientation == 0)
        report.doc.useOrientation(Orientation::Landscape);
}

void LeaveLandscape(ReportContext& report)
{
    // A report that began in landscape keeps its orientation, so nothing is handed over.
    if (report.state.SavedOrientation != 1)
        report.state.RestoreOrientation = true;
}

std::string TitleSimulationName(std::string_view simulationName)
{
    constexpr std::string_view kEnding = ".zsim";
    // A case-sensitive suffix strip: Herd.zsim becomes Herd, while Herd.ZSIM stays as it is.
    if (simulationName.size() >= kEnding.size() && simulationName.ends_with(kEnding))
        return std::string(simulationName.substr(0, simulationName.size() - kEnding.size()));
    return std::string(simulationName);
}

void WriteSectionTitle(ReportContext& report, std::string_view title, TitleBreaks breaks)
{
    ReportDocument& doc = report.doc;
    doc.setBold(true);
    doc.setFontSize(report.sim.BodyFontSize + 4);
    // In-paragraph breaks take the enlarged title size. The other form writes its breaks after the
    // size is reset, so the gap is body-sized.
    if (breaks == TitleBreaks::InParagraph) {
        doc.paragraph(std::string(title) + LineBreaks(2));
        doc.setBold(false);
        doc.setFontSize(report.sim.BodyFontSize);
    } else {
        doc.paragraph(title);
        doc.setBold(false);
        doc.setFontSize(report.sim.BodyFontSize);
        WriteLineBreaks(doc, 2);
    }
}

void OpenSection(ReportContext& report, int lines, std::string_view title, TitleBreaks breaks)
{
    // Restoring first means the space check and the title happen in the orientation this section
    // prints in.
    RestoreSavedOrientation(report);
    CheckSpace(report.doc, lines, true);
    WriteSectionTitle(report, title, breaks);
}

void WriteSubHeading(ReportContext& report, std::string_view heading, int breaks, bool bodySize)
{
    ReportDocument& doc = report.doc;
    if (bodySize)
        doc.setFontSize(report.sim.BodyFontSize);
    doc.setBold(true);
    doc.paragraph(heading);
    doc.setBold(false);
    if (breaks > 0)
        WriteLineBreaks(doc, breaks);
}

void SetHeadingEmphasis(ReportDocument& doc, bool on)
{
    doc.setUnderline(on);
}

void SetCellHeadingEmphasis(ReportDocument& doc, const CellRange& range, bool on)
{
    doc.setCellUnderline(range, on);
}

void SetLabelEmphasis(ReportDocument& doc, const CellRange& range, bool on)
{
    doc.setCellItalic(range, on);
}

std::vector<FedFeed> FedFeeds(const Simulation& sim, const AnimalGroupClass& group)
{
    std::vector<FedFeed> fed;
    int index = 0;
    for (const FeedPtr& feed : sim.FeedsCollection) {
        // The index counts every feed in the collection from 1, fed or not. With feeds A, B and C
        // where only C is fed, the entry gets 3.
        ++index;
        const float* qty = group.QtyFed.find(feed->FeedName);
        // Feeds absent from QtyFed, or with a zero, negative or NaN quantity, are left out.
        if (qty != nullptr && *qty > 0)
            fed.push_back(FedFeed{index, feed.get(), *qty});
    }
    return fed;
}

std::string LongestFeedName(const FeedCollection& feeds)
{
    std::string longest;
    int longestLength = -1;
    for (const FeedPtr& feed : feeds) {
        const int length = CharacterLength(feed->FeedName);
        // The strict comparison keeps the first of equally long names; an empty collection gives
        // the empty text.
        if (length > longestLength) {
            longest = feed->FeedName;
            longestLength = length;
        }
    }
    return longest;
}

void FitSamples(ReportDocument& doc, const SampleRow& samples)
{
    CheckSpace(doc, 0, samples, false);
}

void SetColumnWidthsFromSamples(ReportDocument& doc, const SampleRow& samples)
{
    if (doc.tableBorder() == TableBorder::None) {
        SetEntryColumnWidths(doc, samples);
        return;
    }
    FitSamples(doc, samples);
    // Columns are numbered from 1 in the document; samples beyond its column count are ignored.
    for (std::size_t c = 0; c < samples.size() && static_cast<int>(c) < doc.columns(); ++c)
        doc.setColumnWidth(static_cast<int>(c) + 1, static_cast<int>(std::lround(doc.textWidth(samples[c]))));
}

long RuledTextRoom(const ReportDocument& doc, int columns)
{
    // The printable width less the text inset on both sides of each column, worked out in long.
    return long{doc.pageWidth()} - doc.marginLeft() - doc.marginRight() -
           2L * ReportDocument::kCellTextInset * columns;
}

void SetColumnWidthsWithinPage(ReportDocument& doc, const SampleRow& samples)
{
    if (doc.tableBorder() == TableBorder::None) {
        SetEntryColumnWidths(doc, samples);
        return;
    }
    std::vector<long> widths;
    long total = 0;
    for (std::size_t c = 0; c < samples.size() && static_cast<int>(c) < doc.columns(); ++c) {
        widths.push_back(std::lround(doc.textWidth(samples[c])));
        total += widths.back();
    }
    const long room = RuledTextRoom(doc, static_cast<int>(widths.size()));
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // Over-wide columns shrink in proportion: widths 3000 and 1000 against a room of 2000
        // become 1500 and 500. Integer division may leave the total slightly under the room, and a
        // non-positive room leaves the widths as measured.
        const long width = total > room && room > 0 ? widths[c] * room / total : widths[c];
        doc.setColumnWidth(static_cast<int>(c) + 1, static_cast<int>(width));
    }
}

namespace {

// What each column of an entry table needs (its widest entry and the room
// beside it; 0 for a column without text) and what its sample asks for (at
// least the need).
struct EntryColumns {
    std::vector<long> need;
    std::vector<long> want;
    long needed = 0;
    long wanted = 0;
};

EntryColumns MeasureEntryColumns(const ReportDocument& doc, const std::vector<long>& wanted)
{
    EntryColumns columns;
    for (int c = 1; c <= doc.columns(); ++c) {
        double widest = 0;
        for (int r = 1; r <= doc.rows(); ++r)
            widest = std::max(widest, doc.cellTextWidth(r, c));
        // An entry's width is rounded up before kEntryRoom is added; a column with no text needs
        // nothing.
        const long need = widest > 0 ? std::lround(std::ceil(widest)) + kEntryRoom : 0;
        const auto column = static_cast<std::size_t>(c - 1);
        // A sample never makes a column narrower than its entries need, and a column without a
        // sample asks only for its need.
        const long want = std::max(need, column < wanted.size() ? wanted[column] : 0L);
        columns.need.push_back(need);
        columns.want.push_back(want);
        columns.needed += need;
        columns.wanted += want;
    }
    return columns;
}

// Every cell one point smaller; false when the document refuses a smaller
// size for every cell.
bool NarrowCells(ReportDocument& doc)
{
    bool narrowed = false;
    for (int r = 1; r <= doc.rows(); ++r) {
        for (int c = 1; c <= doc.columns(); ++c) {
            const float size = doc.cellFontSize(r, c);
            doc.setCellFontSize(CellRange{r, c, r, c}, size - 1);
            // The size is read back, so a cell the document will not shrink does not count as
            // narrowed.
            narrowed = narrowed || doc.cellFontSize(r, c) != size;
        }
    }
    return narrowed;
}

} // namespace

void SetEntryColumnWidths(ReportDocument& doc, const SampleRow& samples)
{
    std::vector<long> wanted;
    for (const std::string& sample : samples)
        wanted.push_back(std::lround(doc.textWidth(sample)));
    SetEntryColumnWidths(doc, wanted);
}

void SetEntryColumnWidths(ReportDocument& doc, const std::vector<long>& wanted)
{
    const long room = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    EntryColumns columns = MeasureEntryColumns(doc, wanted);
    // Each pass shrinks every cell by a point and measures again. It stops when the entries fit or
    // no cell shrinks any further, so it cannot loop forever on a document that refuses.
    while (columns.needed > room && NarrowCells(doc))
        columns = MeasureEntryColumns(doc, wanted);
    // The room beyond the entries' needs, shared in proportion to what each
    // sample asks for beyond its column's need.
    const long spare = std::max(0L, room - columns.needed);
    const long surplus = columns.wanted - columns.needed;
    for (std::size_t c = 0; c < columns.need.size(); ++c) {
        long width = columns.want[c];
        // Example: room 10000, needs 3000 and 3000, wants 5000 and 7000. The surplus is 6000 and
        // the spare 4000, giving widths 4333 and 5666. When the wants fit, each column gets its
        // want; when the needs alone still overflow, the spare is 0 and each column gets its need.
        if (columns.wanted > room && surplus > 0)
            width = columns.need[c] + (columns.want[c] - columns.need[c]) * spare / surplus;
        doc.setColumnWidth(static_cast<int>(c) + 1, static_cast<int>(width));
    }
}

std::string Blanks(int count)
{
    return std::string(static_cast<std::size_t>(std::max(0, count)), ' ');
}

void SetCaptionRows(ReportDocument& doc)
{
    doc.setCellBold(CellRange{1, 1, 1, doc.columns()}, true);
    doc.setHeadingRows(2);
}

void SetRowsToLineHeight(ReportDocument& doc)
{
    // The rounded text height of A is taken as one line's height and applied to every row.
    const int lineHeight = static_cast<int>(std::lround(doc.textHeight("A")));
    for (int r = 1; r <= doc.rows(); ++r)
        doc.setRowHeight(r, lineHeight);
}

void SetNumberCell(ReportContext& report, int row, int column, float value, std::string_view pattern)
{
    const NumberStyle style = report.sim.numberStyle();
    const std::string text = FormatValue(value, pattern, style);
    // The cell holds the number its text shows.
    const auto number = ReadShownNumber(text, style);
    // A text that cannot be read back as a number raises a TypeMismatch program error.
    if (!number)
        throw ProgramError(ErrorNumber::TypeMismatch);
    report.doc.setCellNumber(row, column, static_cast<float>(*number));
}

float MassFactor(const Simulation& sim)
{
    // 1 when metric, otherwise kLbPerKg; PerMassDivisor returns the same value.
    return sim.Metric ? 1.0f : kLbPerKg;
}

float PerMassDivisor(const Simulation& sim)
{
    return sim.Metric ? 1.0f : kLbPerKg;
}

float EnergyFactor(const Simulation& sim)
{
    return sim.CalorieUnits ? 1.0f : kMJPerMcal;
}

EnergyDensityUnit EnergyDensity(const Simulation& sim)
{
    // Per lb: the quotients are taken in double precision and kept as Singles.
    constexpr double kMJPerMcalExact = 4.1868;
    // Per-kg energy uses the float constant kMJPerMcal. Per-lb energy is divided by
    // kPoundsPerKilogram, so Mcal/lb is 1/kPoundsPerKilogram, and 4.1868 is the MJ in one Mcal.
    if (sim.Metric)
        return sim.CalorieUnits ? EnergyDensityUnit{"Mcal/kg", 1.0f} : EnergyDensityUnit{"MJ/kg", kMJPerMcal};
    return sim.CalorieUnits ? EnergyDensityUnit{"Mcal/lb", static_cast<float>(1.0 / kPoundsPerKilogram)}
                            : EnergyDensityUnit{"MJ/lb", static_cast<float>(kMJPerMcalExact / kPoundsPerKilogram)};
}

} // namespace zorv
