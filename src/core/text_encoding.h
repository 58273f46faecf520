// Data files hold text as Windows-1252 bytes; the program holds it as UTF-8.
// The conversion happens only where a file is read or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// Every byte has a meaning: the five bytes Windows-1252 leaves undefined
// become the control characters of the same number, so any file reads and
// writes back byte for byte.
std::string Windows1252ToUtf8(std::string_view bytes);

// No value when the text holds a character Windows-1252 cannot hold, or is
// not valid UTF-8.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// The text as a Windows program writes it in its code page: "?" for each
// character Windows-1252 cannot hold and for each byte that is not valid
// UTF-8. For texts that are written but never read back.
std::string Utf8ToWindows1252Lossy(std::string_view text);

// True when the text can be written into a data file as it stands. Screens
// ask this of a name when it is typed.
bool FitsWindows1252(std::string_view text);

// The decimal separator of the data files' numbers: the user's when
// Windows-1252 holds it, otherwise the point, on writing and reading alike.
std::string DataFileDecimalSeparator(std::string_view userSeparator);

// The message a screen shows for a text that does not fit.
inline constexpr const char* kTextDoesNotFitMessage =
    "This text holds characters that cannot be stored in ZORV data files.  Please use other characters.";
inline constexpr const char* kTextDoesNotFitTitle = "Invalid Characters";

} // namespace zorv
