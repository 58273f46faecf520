// The requirement values of a least-cost call: what the group needs, taken
// once from the model run on the starting diet and used unchanged by every
// matrix of the call.
#pragma once

#include "core/animal_group.h"

#include <optional>
#include <string>

namespace zorv {

// The terms of the calcium rule, g/d, and the absorption coefficient.
struct CalciumTerms {
    double maintenance = 0;
    double urinary = 0;
    double pregnancy = 0;
    double lactation = 0;
    double growth = 0;
    double absorption = 0; // fraction
};
CalciumTerms CalciumRequirementTerms(const AnimalGroupClass& group, float intake);

struct LeastCostRequirements {
    float DMI = 0;     // kg DM/d: the starting diet's TotalDMFed, or PredDMI
    float MEReq = 0;   // Mcal/d
    float MPReq = 0;   // g/d
    float pefReq = 0;  // kg/d
    float NDFReq = 0;  // kg/d
    float CaReq = 0;   // g/d
    float PReq = 0;    // g/d
    float METBase = 0; // g/d the starting diet supplies
    float LYSBase = 0; // g/d the starting diet supplies
};

// The values, or why they cannot be had: a rule whose divisor is not above 0
// (the calcium absorption coefficient from 1300 kg shrunk weight up; the NDF
// rule of the other animal types with no NDF in the starting diet or no pef
// requirement).
struct RequirementsResult {
    std::optional<LeastCostRequirements> values;
    std::string refusal;
};

// From the group's inputs and the results of the run on the starting diet.
// currentDMI: the intake base is TotalDMFed rather than PredDMI.
RequirementsResult LeastCostRequirementsOf(const AnimalGroupClass& group, bool currentDMI);

inline constexpr const char* kCalciumRuleRefusal =
    "The optimizer cannot compute the calcium requirement of this group: at a shrunk body weight of 1300 kg or "
    "more its calcium absorption coefficient is not above 0.";
inline constexpr const char* kNDFRuleNoNDFRefusal =
    "The optimizer cannot compute the NDF requirement of this group: the starting diet holds no NDF.";
inline constexpr const char* kNDFRuleNoPefRefusal =
    "The optimizer cannot compute the NDF requirement of this group: its pef requirement is not above 0 "
    "(the dry matter intake is 0).";

} // namespace zorv
