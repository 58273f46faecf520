// The frame every group report section is built on: the orientation
// hand-over, the opening (page fit and title), sub-headings, line breaks,
// the fed feeds and the longest feed name, width samples and column widths,
// number cells, emphasis styles and unit factors. A section is one function
// `void XxxReport(ReportContext& report, const AnimalGroupClass& group)`
// whose body runs inside Trapped(kReportsModule, "XxxReport", ...).
//
// Names: the section functions the component table calls (and the section
// titles) are in namespace zorv; the blocks and helpers the sections share,
// declared in src/reports/sections/, are in zorv::sections (a section's own
// group of helpers in a namespace of its own below it, such as
// zorv::sections::one_page_summary), so that their short names never meet
// another layer's.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "core/unit_factors.h"
#include "reports/page_fit.h"
#include "reports/report_context.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// --- Texts and line breaks ---

// n CR LF pairs: a paragraph of n line breaks.
std::string LineBreaks(int n);
void WriteLineBreaks(ReportDocument& doc, int n);

// --- Orientation hand-over ---

// A section's first step: when RestoreOrientation is set, the saved
// orientation comes back on a fresh page and the flag is cleared.
void RestoreSavedOrientation(ReportContext& report);
// A landscape section's entry, right after the step above: with a portrait
// saved orientation the section goes to a landscape page (a blank page is
// turned, a written page is followed by a new one; never an empty page).
void EnterLandscape(ReportContext& report);
// A landscape section's end: unless the saved orientation is landscape, the
// next section hands the orientation back.
void LeaveLandscape(ReportContext& report);

// --- Opening, titles and headings ---

enum class TitleBreaks {
    InParagraph,      // "Title\r\n\r\n" as one paragraph
    SeparateParagraph // "Title", then a paragraph of two line breaks
};

// The simulation name as titles show it: without its last five characters
// when they are ".zsim" (letter case counts), otherwise whole.
std::string TitleSimulationName(std::string_view simulationName);

// Bold at BodyFontSize + 4, the title, then bold off at BodyFontSize.
void WriteSectionTitle(ReportContext& report, std::string_view title,
                       TitleBreaks breaks = TitleBreaks::InParagraph);

// The opening of a section: orientation hand-back, the page fit of `lines`
// lines at the top of a page, the title.
void OpenSection(ReportContext& report, int lines, std::string_view title,
                 TitleBreaks breaks = TitleBreaks::InParagraph);

// Bold heading as its own paragraph, then a paragraph of `breaks` line
// breaks (none for 0). With `bodySize` the font size returns to
// BodyFontSize first.
void WriteSubHeading(ReportContext& report, std::string_view heading, int breaks = 2, bool bodySize = false);

// The two text styles besides bold: the heading emphasis of paragraphs
// (underline) and the label emphasis of table cells (italic).
void SetHeadingEmphasis(ReportDocument& doc, bool on);
void SetCellHeadingEmphasis(ReportDocument& doc, const CellRange& range, bool on);
void SetLabelEmphasis(ReportDocument& doc, const CellRange& range, bool on);

// The alignment of number grids (what the sections call code 7) and of
// label-and-value tables.
inline constexpr CellAlignment kGridAlignment = CellAlignment::Center;
inline constexpr CellAlignment kLabelAlignment = CellAlignment::Left;

// --- Feeds of the ration ---

struct FedFeed {
    int index = 0;               // position in FeedsCollection, from 1: indexes the per-feed results
    const FeedClass* feed = nullptr;
    float qtyFed = 0;            // kg DM per head per day
};

// The feeds of the collection whose QtyFed in the group is above 0, in
// collection order.
std::vector<FedFeed> FedFeeds(const Simulation& sim, const AnimalGroupClass& group);

// The FeedName of feed 1, replaced by each later name with strictly more
// characters; every feed counts, fed or not. Empty for an empty collection.
std::string LongestFeedName(const FeedCollection& feeds);

// --- Width samples and tables ---

// The width fit before a table: CheckSpace(doc, 0, samples, false).
void FitSamples(ReportDocument& doc, const SampleRow& samples);
// Column c + 1 gets the width of samples[c] in the current font. A table
// with rules is kept between the margins by the width fit of the same
// samples first; a table without rules gets SetEntryColumnWidths.
void SetColumnWidthsFromSamples(ReportDocument& doc, const SampleRow& samples);
// The room between the margins for the texts of a table with rules of
// `columns` columns: the page's width less its margins and the room each
// cell keeps beside its text.
long RuledTextRoom(const ReportDocument& doc, int columns);
// The same, but a table with rules whose widths add up to more than the room
// between the margins (less the room its cells keep beside their texts) has
// every column narrowed in proportion (its cells may wrap); a table without
// rules gets SetEntryColumnWidths.
void SetColumnWidthsWithinPage(ReportDocument& doc, const SampleRow& samples);

// Room beside an entry in its column (both sides together), so the entries
// of neighbouring columns never touch.
inline constexpr int kEntryRoom = 120;

// The columns of a table without rules, whose cells are entries (a label and
// its value, a heading, a number): every column gets at least the width its
// widest entry needs in the entry's font, with kEntryRoom beside it, so that
// no entry is broken over two lines. Each column is as wide as its sample
// where the room between the margins allows; otherwise the columns give up
// what their samples add to their entries, in proportion. When the entries
// alone are wider than the room, every cell of the table is narrowed a point
// at a time until they fit (the document's font is left as it is).
void SetEntryColumnWidths(ReportDocument& doc, const SampleRow& samples);
// The same with the widths asked for in twips, one per column from the first.
void SetEntryColumnWidths(ReportDocument& doc, const std::vector<long>& wanted);
// Each column of a block of entries in two columns: 3.5 inches.
inline constexpr long kTwoColumnEntryWidth = 5040;
// The text of `count` blanks.
std::string Blanks(int count);

// Row 1 of the table being defined holds the captions of blocks side by
// side, over an empty row: the captions in bold, and the two rows named the
// table's heading rows, which keep with the first row of the blocks and
// show again over their rows on a page the table goes on to.
void SetCaptionRows(ReportDocument& doc);

// Every row of the table being defined as high as one line of the current
// font (a cell's lines still get the room they need). Tables without rules
// need no room above and below the text; kept to their lines, a block takes
// the lines its page check counts.
void SetRowsToLineHeight(ReportDocument& doc);

// A number cell: the value formatted with the pattern, shown as a number in
// the document's own number form.
void SetNumberCell(ReportContext& report, int row, int column, float value, std::string_view pattern);

// --- Units ---

// value × factor, taken in double precision and kept as a Single.
inline float Times(float value, double factor)
{
    return static_cast<float>(static_cast<double>(value) * factor);
}

inline constexpr float kMJPerMcal = 4.1868f;

// kg → lb with English units: masses and masses per day.
float MassFactor(const Simulation& sim);
// per kg → per lb with English units: concentrations are divided by it.
float PerMassDivisor(const Simulation& sim);
// Mcal → MJ when energy is shown in MJ.
float EnergyFactor(const Simulation& sim);

// Energy per mass of dry matter in the report's units: the unit ("Mcal/kg",
// "Mcal/lb", "MJ/kg" or "MJ/lb") and the single-precision factor applied to
// a stored value in Mcal per kg.
struct EnergyDensityUnit {
    std::string text;
    float factor = 1.0f;
};
EnergyDensityUnit EnergyDensity(const Simulation& sim);

} // namespace zorv
