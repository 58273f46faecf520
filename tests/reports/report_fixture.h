// The report context of the section tests: a fixed-pitch document, a
// simulation with the standard settings, a fixed clock (Friday 1 January
// 1999, 15:27:16) and, for one-group sections, a group named "Heifers".
#pragma once

#include "common/fixed_pitch_document.h"
#include "core/feed.h"
#include "core/simulation.h"
#include "platform/document/layout/text_dump.h"
#include "reports/report_context.h"
#include "reports/report_setup.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv::testing {

class FixedClock : public DateTimeForms {
public:
    std::tm now() const override
    {
        std::tm t{};
        t.tm_year = 99;
        t.tm_mon = 0;
        t.tm_mday = 1;
        t.tm_wday = 5;
        t.tm_hour = 15;
        t.tm_min = 27;
        t.tm_sec = 16;
        return t;
    }
};

// A table with rules keeps its texts clear of its rules: each column is the
// width asked for (the room for its texts) and 2 × 40 twips.
inline constexpr int kRuleRoom = 2 * ReportDocument::kCellTextInset;

// The columns of a table with rules asked for these widths, as laid out when
// the table fits between the margins.
inline std::vector<int> WithRuleRoom(std::vector<int> widths)
{
    for (int& width : widths)
        width += kRuleRoom;
    return widths;
}

// The same as the text dump shows them: "1780,1580".
inline std::string WithRuleRoomText(const std::vector<int>& widths)
{
    std::string text;
    for (const int width : WithRuleRoom(widths))
        text += (text.empty() ? "" : ",") + std::to_string(width);
    return text;
}

// The standard settings with an Arial body of 10 points and headers of 8.
inline void SetReportTestSettings(Simulation& sim)
{
    SetStandardSettings(sim);
    sim.BodyFont = "Arial";
    sim.BodyFontSize = 10;
    sim.HeaderFont = "Arial";
    sim.HeaderFontSize = 8;
}

// The report context every section test writes through: the standard
// test settings, a fixed-pitch document and the fixed clock.
struct ReportContextFixture {
    ReportContextFixture() { SetReportTestSettings(sim); }

    // Sets the document up for the settings as they stand (the energy
    // pattern follows CalorieUnits, number cells the decimal-comma option),
    // starts it and begins rendering, as a report does.
    void startReport()
    {
        SetUpDoc(report);
        BeginRendering(report);
    }

    // The text dump without fonts and headers.
    std::string dump(bool positions = true) const
    {
        TextDumpOptions options;
        options.positions = positions;
        options.fonts = false;
        options.headers = false;
        return TextDump(doc.laidOut(), options);
    }

    Simulation sim;
    FixedPitchDocument doc;
    FixedClock clock;
    ReportContext report{sim, doc, clock};
};

// A report context and a group named "Heifers".
struct ReportFixture : ReportContextFixture {
    ReportFixture() { group.Name = "Heifers"; }

    // A feed at the end of the collection, `dm` % dry matter, with its item
    // of the group's ration (kg DM per head per day).
    FeedClass& addRationFeed(const std::string& name, float dm, float qtyFed)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->DM = dm;
        sim.FeedsCollection.add(name, feed);
        group.QtyFed.add(name, qtyFed);
        return *feed;
    }

    AnimalGroupClass group;
};

} // namespace zorv::testing
