// "Nitrogen Excretion": where the nitrogen of a group's ration goes, from the
// feeds' influx through the animal's requirements and the bacterial flow to
// fecal and urinary excretion, with the distribution of the intake and the
// digestibility of the ration's nitrogen. Every quantity is g N per head per
// day, printed as stored under every unit setting.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void NitrogenExcretionReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
