// A report fixture for one group section: renders it on a fresh document
// under chosen unit settings and reads its tables and paragraphs back.
#pragma once

#include "report_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "section_text_support.h"

#include <string>
#include <vector>

namespace zorv::testing {

// The settings a section's numbers depend on.
struct UnitSettings {
    bool metric = true;
    bool mcal = true;
    bool decimalComma = false;
};

template <GroupSection Section>
struct SectionFixture : ReportFixture {
    SectionFixture() { use(UnitSettings{}); }

    void use(const UnitSettings& units)
    {
        sim.Metric = units.metric;
        sim.CalorieUnits = units.mcal;
        sim.EuropeSettings = units.decimalComma ? 1 : 0;
    }
    // Starts the document (EnergyFormat and the number form follow the
    // settings) and renders the section for `group`.
    void render()
    {
        SetUpDoc(report);
        BeginRendering(report);
        Section(report, group);
    }
    const LaidOutTable& table(int n) const { return doc.laidOut().tables.at(static_cast<std::size_t>(n)); }
    std::vector<std::string> paragraphs() const { return TextParagraphs(doc.laidOut()); }
    // The text of cell (row, column) of the n-th table; "?" when unset.
    std::string cell(int n, int row, int column) const
    {
        for (const LaidOutCell& c : table(n).cells)
            if (c.row == row && c.column == column)
                return c.text;
        return "?";
    }
};

} // namespace zorv::testing
