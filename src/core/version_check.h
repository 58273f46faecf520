// Whether a downloaded version list names a newer version of the program.
// Each line of the list holds a program name, a comma, a version of up to
// three numbers separated by points, and one more character that is dropped.
// A third field, when there is one, is the SHA-256 digest of the setup
// archive of that version:
//   ZORV,1.0.19,<64 hexadecimal digits>,
// (the closing comma is the character every line gives up).
#pragma once

#include <filesystem>
#include <string>

namespace zorv {

struct ProgramVersion {
    float major = 0;
    float minor = 0;
    float revision = 0;
};

// The running program's version.
ProgramVersion RunningVersion();

// True when the first line for programName (letter case ignored) names a
// version above running. versionText then holds that version ("1.0.19",
// "1.1.0") whether newer or not; it is left alone when the list is missing,
// names no such program, or its version is not made of numbers.
bool CheckForNewerVersion(const std::filesystem::path& listPath, const std::string& programName,
                          std::string& versionText, const ProgramVersion& running = RunningVersion());

// The setup archive's SHA-256 digest from the program's line (its third
// field, 64 hexadecimal digits); empty when the line gives none.
std::string ArchiveDigest(const std::filesystem::path& listPath, const std::string& programName);

} // namespace zorv
