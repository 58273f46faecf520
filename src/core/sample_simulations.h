// The sample herds ship beside the program and are copied into the user's
// Simulations folder when the program makes that folder, at its first start,
// so the Load dialog finds them there and a save writes over the user's copy
// (a sample opened from the program's folder is saved there like any file).
// Later starts copy nothing: a sample the user edited or deleted stays as the
// user left it.
#pragma once

#include "core/missing_copies.h"

#include <filesystem>

namespace zorv {

// The folder, beside the program's executable, that the build fills with the
// sample simulations.
inline constexpr const char* kProgramSamplesFolder = "Sample Simulations";

// Copies every simulation file (".zsim") of programSamples that
// simulationsFolder lacks into it, in the order of their names. A program
// without samples copies nothing.
MissingCopies CopySampleSimulations(const std::filesystem::path& programSamples,
                                    const std::filesystem::path& simulationsFolder);

} // namespace zorv
