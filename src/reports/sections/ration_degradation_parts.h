// The three stretches of the Ration Degradation and Passage section and the
// values they share, computed once when the section starts.
#pragma once

#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"

#include <string>
#include <vector>

namespace zorv::sections {

struct DegradationSection {
    ReportContext& report;
    const AnimalGroupClass& group;
    std::vector<FedFeed> fed;
    // Sizes the feed-name column: the longest name of the whole collection.
    std::string longestName;

    int fedCount() const { return static_cast<int>(fed.size()); }
    // The longest feed name followed by `blanks` blanks.
    std::string nameSample(int blanks) const { return longestName + Blanks(blanks); }
};

// Every amount of the section is in g/d, printed as stored.
inline constexpr const char* kDegradationUnit = "g/d";
inline constexpr float kDegradationUnitFactor = 1.0f;

// A heading with the unit: "Feed (g/d)".
std::string GramsHeading(const std::string& name);
// A column of amounts: the stored g/d of each feed, as a whole number.
ResultColumn AmountColumn(std::string heading, SingleArray AnimalGroupResults::*values);
// The texts of a totals row or total line: the stored totals as whole numbers.
std::vector<std::string> TotalTexts(const DegradationSection& section, std::initializer_list<float> totals);
std::string TotalText(const DegradationSection& section, float total);

// A sub-section of one table: the keep-together check of the fed feeds and
// `lines` more, the heading (at the body font size when `bodySize`), the width
// fit and the table.
void WriteTableSubSection(DegradationSection& section, const char* heading, int lines, bool bodySize,
                          const ResultTable& table);

// Degradation rates, passage rates, ruminal degradation and escape.
void WriteRatesDegradationAndEscape(DegradationSection& section);
// Microbial yields, escape of bacterial fractions, intestinal digestion.
void WriteMicrobialYieldsAndDigestion(DegradationSection& section);
// Fecal output and metabolizable protein.
void WriteFecalOutputAndProtein(DegradationSection& section);

} // namespace zorv::sections
