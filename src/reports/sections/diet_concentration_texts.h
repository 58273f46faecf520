// The cell texts that the Summary Report's diet concentrations and the Diet
// Evaluation's concentrations and rumen balances print alike: the same label,
// value, pattern and unit in both sections.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <optional>
#include <string>

namespace zorv::sections {

struct SharedConcentrationTexts {
    std::string rationDryMatter; // "Ration Dry Matter :  67%"
    std::string peNDF;
    std::string eNDFBalance;
    std::string totalForage;
    std::string dcab1;
    std::string dcab2;
    std::string ligninDM;
    std::string ligninNDF;
    std::string forageNDF;
    std::string starch;
    std::string propionic;
    std::string sugar;
    std::string butyric;
    std::string lactic;
    std::string isoButyric;
    std::string acetic;
    std::string ruminalN; // g/d
    std::string peptide;  // g/d
    std::string ruminalPH;
    std::string excessN;
    std::string predictedUreaN; // MUN for a lactating dairy cow, PUN otherwise
    std::string ureaCost;
    // MP from bacteria and from undegraded feed, % of the MP supplied; none
    // when no MP is supplied.
    std::optional<float> mpFromBacteriaShare;
    std::optional<float> mpFromUndegradedShare;
};

SharedConcentrationTexts DietConcentrationTexts(const ReportContext& report, const AnimalGroupClass& group,
                                                float energyFactor);

// Ration dry matter in % of the as-fed ration: TotalDMFed over the as-fed
// total; none when that total is missing (a fed feed without dry matter) or
// zero.
std::optional<float> RationDryMatterPercent(const ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv::sections
