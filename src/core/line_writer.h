// Builds a data file in memory, one value per line, each line ended by CR LF
// and held as Windows-1252 bytes. The six line encodings:
//   text line        the text unchanged
//   number text      the standard text of the number (7 digits for a Single)
//   Boolean text     True or False
//   printed number   the number text behind one blank when not negative,
//                    followed by one blank
//   printed Boolean  the same bytes as Boolean text
//   empty line       nothing
// A text that Windows-1252 cannot hold, or that holds a CR (which would end
// the line early), throws UnwritableText; a number that is not finite throws
// ProgramError 6 (lossyText writes such a text with "?" instead). Numbers take the user's decimal separator where
// Windows-1252 holds it (DataFileDecimalSeparator). Nothing is written to
// disk here: see atomic_file.h.
#pragma once

#include "core/regional_settings.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorv {

class UnwritableText : public std::runtime_error {
public:
    explicit UnwritableText(std::string text)
        : std::runtime_error("text cannot be written to a data file"), text_(std::move(text))
    {
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class LineWriter {
public:
    explicit LineWriter(RegionalSettings regional) : regional_(std::move(regional)) {}

    void text(std::string_view value);
    // A text line that no reader reads back (the simulation's name): "?"
    // stands for each character the line cannot hold, a CR or LF included,
    // so it never stops a save.
    void lossyText(std::string_view value);
    void singleText(float value);
    void integerText(std::int64_t value);
    void booleanText(bool value);
    void printedSingle(float value);
    void printedInteger(std::int64_t value);
    void printedBoolean(bool value) { booleanText(value); }
    void emptyLine() { text({}); }

    const std::string& bytes() const { return bytes_; }
    int lineCount() const { return lines_; }

private:
    void line(std::string_view utf8);
    void append(std::string_view windows1252);

    RegionalSettings regional_;
    std::string bytes_;
    int lines_ = 0;
};

// True when text can stand as a text line: Windows-1252 holds it and it
// holds no CR.
bool FitsDataFileLine(std::string_view text);

// The standard texts of the data files; a number takes the data files'
// decimal separator (DataFileDecimalSeparator).
std::string NumberText(float value, const RegionalSettings& regional);
std::string BooleanText(bool value);

} // namespace zorv
