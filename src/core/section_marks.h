// First and last lines of the data files and sections. The older VARNO
// generation of files says "VARNO" where these say "ZORV"; readers accept
// either, writers always write "ZORV".
#pragma once

#include <string>
#include <string_view>

namespace zorv {

inline constexpr const char* kFeedsCollectionHeader = "ZORV Feeds Collection Data File";
inline constexpr const char* kFeedsCollectionTrailer = "End of ZORV Feeds Collection Data File";
inline constexpr const char* kMixesCollectionHeader = "ZORV Mixes Collection Data File";
inline constexpr const char* kMixesCollectionTrailer = "End of ZORV Mixes Collection Data File";
inline constexpr const char* kFeedsMixHeader = "ZORV Feeds-Mix Data File";
inline constexpr const char* kFeedsMixTrailer = "End of ZORV Feeds-Mix Data File";
inline constexpr const char* kAnimalGroupHeader = "ZORV Animal Group Data File";
inline constexpr const char* kAnimalGroupTrailer = "End of ZORV Animal Group Data File";
inline constexpr const char* kSimulationHeader = "ZORV Simulation Data File";
inline constexpr const char* kSimulationTrailer = "End of ZORV Simulation Data File";

// The older generation's form of a ZORV line.
std::string OlderGenerationLine(std::string_view zorvLine);

// True when line is zorvLine or its older form, compared exactly.
bool IsEitherGeneration(std::string_view line, std::string_view zorvLine);

} // namespace zorv
