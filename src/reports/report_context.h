// What every report procedure works with: the simulation it reads, the
// document it writes, the report state the sections hand on to each other,
// and the present date and time.
#pragma once

#include "core/number_format.h"
#include "core/simulation.h"
#include "platform/document/report_document.h"
#include "reports/date_time_forms.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

// The module name under which report procedures report their errors.
inline constexpr const char* kReportsModule = "ReportsCode";

// State shared by the sections of one report.
struct ReportState {
    // True after a landscape section left the document in landscape; the next
    // section puts SavedOrientation back on a fresh page and clears it.
    bool RestoreOrientation = false;
    // The document's orientation when rendering began: 0 portrait, 1 landscape.
    std::int16_t SavedOrientation = 0;
    // Number pattern of energy values: "0.00" with Mcal, "0.0" with MJ.
    std::string EnergyFormat = "0.00";
};

struct ReportContext {
    ReportContext(const Simulation& simulation, ReportDocument& document, const DateTimeForms& dateForms)
        : sim(simulation), doc(document), dates(dateForms)
    {
    }

    const Simulation& sim;
    ReportDocument& doc;
    const DateTimeForms& dates;
    ReportState state;

    // FormatValue under the simulation's number style (decimal-comma option
    // included).
    template <class T>
    std::string format(T value, std::string_view pattern) const
    {
        return FormatValue(value, pattern, sim.numberStyle());
    }
};

// What the dispatchers do before the first section: remember the document's
// orientation and clear the hand-over flag.
void BeginRendering(ReportContext& report);

} // namespace zorv
