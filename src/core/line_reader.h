// Reads a data file line by line. The whole file is read at once; a line ends
// at CR LF or at a lone CR (a lone LF stays in the text), and each line is
// turned from Windows-1252 into UTF-8. Conversions follow the data-file rules:
// the user's decimal separator as the writer uses it (DataFileDecimalSeparator),
// blanks around numbers ignored, whole numbers rounded half to even, Booleans
// as True/False in any case or as numbers.
// A line that does not convert throws ProgramError 13, a value out of range
// 6, and reading past the last line 62.
#pragma once

#include "core/regional_settings.h"
#include "core/rounding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

class LineReader {
public:
    LineReader(std::string_view bytes, RegionalSettings regional);

    // Reads the file at path. Throws ProgramError 53 (no such file),
    // 76 (no such folder), 75 (a folder, not a file) or 70 (cannot be read).
    static LineReader open(const std::filesystem::path& path, const RegionalSettings& regional);

    std::string readLine();
    float readSingle();
    std::int16_t readInteger();
    std::int32_t readLong();
    bool readBoolean();
    // A number rounded down to a whole number (Int of the number text).
    std::int64_t readWholeNumberDown();
    void skipLines(std::int64_t count);

    std::size_t linesRead() const { return next_; }
    std::size_t linesLeft() const { return lines_.size() - next_; }
    // Throws 62 when fewer than count lines remain: counts read from a file
    // are checked against what it holds before anything is built from them.
    void requireLines(std::int64_t count) const;

    const RegionalSettings& regional() const { return regional_; }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    RegionalSettings regional_;
};

// The conversions of a line's text, used by the reader above.
float TextToSingle(std::string_view text, const RegionalSettings& regional);
std::int16_t TextToInteger(std::string_view text, const RegionalSettings& regional);
std::int32_t TextToLong(std::string_view text, const RegionalSettings& regional);
bool TextToBoolean(std::string_view text, const RegionalSettings& regional);

} // namespace zorv
