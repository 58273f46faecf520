// The "Amino Acid Ratios" block of the two long group sections: methionine
// and lysine supplied as a share of the metabolizable protein supplied,
// beside the Rulquin and 2001 NRC reference levels.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv::sections {

enum class LongSectionKind { SummaryReport, DietEvaluation };

// Methionine and lysine supplied, % of the MP supplied; both 0 when no MP is
// supplied.
struct AminoAcidShares {
    float methionine = 0;
    float lysine = 0;
};
AminoAcidShares SuppliedAminoAcidShares(const AnimalGroupClass& group);

// The block as the section of `kind` writes it: the Summary Report keeps 10
// lines together, keeps the font size it finds and ends with three line
// breaks; the Diet Evaluation keeps 7 lines together, sets the body size and
// ends with a new page.
void AminoAcidRatiosBlock(ReportContext& report, const AnimalGroupClass& group, LongSectionKind kind);

} // namespace zorv::sections
