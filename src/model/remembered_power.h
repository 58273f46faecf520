// A power term that a run asks for again and again with the same arguments
// (the group's weights to a fixed power, in both passes of a run and in run
// after run of the same group): it is computed once for its arguments and
// given back while they stay the same.
#pragma once

#include "model/last_result.h"
#include "model/model_arithmetic.h"
#include "model/model_checks.h"

namespace zorv {

class RememberedPower {
  public:
    // Power(base, exponent): the value computed for the very same base and
    // exponent (bit for bit) when it was the last one asked for; otherwise
    // computed now, with Power's errors (and then nothing is remembered).
    double operator()(double base, double exponent)
    {
        const double power = last_([](double b, double e) { return Power(b, e); }, base, exponent);
        if constexpr (kModelChecks) {
            if (!SameBits(power, Power(base, exponent)))
                RaiseKeptValueDiffers("the power term " + ShortestText(base) + "^" + ShortestText(exponent));
        }
        return power;
    }

  private:
    LastResult<double, double, double> last_;
};

// The remembered power terms of the stages, one per term.
struct RememberedPowers {
    RememberedPower MatureWeight;          // MW^0.22, minerals for gain
    RememberedPower BodyWeight;            // SBW^-0.22, minerals for gain
    RememberedPower RetainedEnergy;        // RE^0.9116, rate of gain
    RememberedPower EquivalentWeight;      // EQSBW^-0.6837, rate of gain
    RememberedPower EquivalentEmptyWeight; // EQEBW^0.75, NE for gain
    RememberedPower EmptyBodyGain;         // EBG^1.097, NE for gain
    RememberedPower MetabolicWeight;       // SBW^0.75, maintenance NE and MP, intake
    RememberedPower UrinaryWeight;         // SBW^0.5, urinary protein
    RememberedPower ScurfWeight;           // SBW^0.6, scurf protein
    RememberedPower SurfaceWeight;         // SBW^0.67, body surface
    RememberedPower FullMetabolicWeight;   // FBW^0.75, passage rates and intake
    RememberedPower GrowingWeight;         // (SBW - CW)^0.75, intake of growing cattle
    RememberedPower IntakeEnergy;          // NEm^2 of the diet, intake
};

} // namespace zorv
