// A report context over a fixed-pitch document and a simulation with the
// standard settings, a fixed clock (Friday 1 January 1999, 15:27:16) and a
// group named "Heifers".
#pragma once

#include "common/fixed_pitch_document.h"
#include "core/simulation.h"
#include "platform/document/layout/text_dump.h"
#include "reports/report_context.h"

#include <memory>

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

struct ReportFixture {
    ReportFixture()
    {
        SetStandardSettings(sim);
        sim.BodyFont = "Arial";
        sim.BodyFontSize = 10;
        sim.HeaderFont = "Arial";
        sim.HeaderFontSize = 8;
        group.Name = "Heifers";
    }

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
    AnimalGroupClass group;
};

} // namespace zorv::testing
