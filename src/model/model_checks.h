// The model's checked build (CMake option ZORV_MODEL_CHECKS). The model keeps
// values from stage to stage and from run to run where computing them again
// would give the same bits: the ration index, the minerals' supply, the forage
// summary, the feeds' constants, the power terms, the days text and the
// animal kind; and a published value stays where the run holds it. In the
// checked build each kept value is computed again wherever it is read, every
// published value is compared with what it was when it was published (at the
// end of the run and when the results are copied), and every value copied
// onto the group with its published value: a difference of a bit fails the
// run with error 5, "Model check failed: ...". The other builds hold none of
// it: kModelChecks is false there and each check sits behind
// `if constexpr (kModelChecks)`.
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"

#include <bit>
#include <cstdint>
#include <string>

namespace zorv {

#ifdef ZORV_MODEL_CHECKS
inline constexpr bool kModelChecks = true;
#else
inline constexpr bool kModelChecks = false;
#endif

// Ends the run through the model's errors: error 5, "Model check failed: "
// and what failed.
[[noreturn]] void RaiseModelCheckFailure(const std::string& what);

// Ends the run: "the kept value of <memory> differs from the one computed
// again".
[[noreturn]] void RaiseKeptValueDiffers(const std::string& memory);
// The same unless `same`.
void CheckKeptValue(bool same, const char* memory);

// The shortest text that reads back as `value` ("0.75", "550").
std::string ShortestText(double value);

// The same bits (a NaN equals itself, 0 differs from -0).
inline bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
// The field holds the same bits in both records (arrays: the same bounds).
bool SameBits(const ResultField& field, const AnimalGroupResults& a, const AnimalGroupResults& b);

} // namespace zorv
