// Reads a data file line by line. The whole file is read at once into one
// buffer, and each line is turned from Windows-1252 into UTF-8 as it is read;
// a line ends at CR LF or at a lone CR (a lone LF stays in the text). No data
// file comes near kMaxDataFileBytes or a line near kMaxDataFileLineBytes: a
// file beyond either is damaged and refused before it is held whole.
// Conversions follow the data-file rules: a number reads with the user's
// decimal separator as the writer uses it (DataFileDecimalSeparator), or with
// the point or the comma, so that a file written under other regional
// settings reads to the same values; blanks around numbers ignored, whole
// numbers rounded half to even, Booleans as True/False in any case or as
// numbers.
// A line that does not convert throws ProgramError 13, a value out of range
// 6 (as does a file or line beyond its bound), and reading past the last
// line 62.
#pragma once

#include "core/data_file_limits.h"
#include "core/regional_settings.h"
#include "core/rounding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorv {

class LineReader {
public:
    // Throws ProgramError 6 when a line of bytes is longer than
    // kMaxDataFileLineBytes.
    LineReader(std::string bytes, RegionalSettings regional);

    // Reads the file at path. Throws ProgramError 53 (no such file),
    // 76 (no such folder), 75 (a folder, a pipe or a socket, not a file),
    // 70 (cannot be read) or 57 (a read that fails); 6 when the file is
    // larger than kMaxDataFileBytes or holds a line beyond its bound.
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
    std::size_t linesLeft() const { return lineCount_ - next_; }
    // Throws 62 when fewer than count lines remain: counts read from a file
    // are checked against what it holds before anything is built from them.
    void requireLines(std::int64_t count) const;

    const RegionalSettings& regional() const { return regional_; }

    // The bytes of the next line as they are (Windows-1252), without its
    // line end; the cursor moves past the line end.
    std::string_view nextLineBytes();

private:
    std::string bytes_;      // the whole file, Windows-1252
    std::size_t at_ = 0;     // where the next line starts in bytes_
    std::size_t lineCount_ = 0;
    std::size_t next_ = 0;   // lines read
    RegionalSettings regional_;
};

// The conversions of a line's text, used by the reader above.
float TextToSingle(std::string_view text, const RegionalSettings& regional);
std::int16_t TextToInteger(std::string_view text, const RegionalSettings& regional);
std::int32_t TextToLong(std::string_view text, const RegionalSettings& regional);
bool TextToBoolean(std::string_view text, const RegionalSettings& regional);

} // namespace zorv
