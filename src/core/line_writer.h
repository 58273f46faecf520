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
// Windows-1252 holds it (DataFileDecimalSeparator). Nothing the reader would
// refuse is built (data_file_limits.h): a text line longer than a line can be
// throws TextTooLong, naming the item the text belongs to (see Item), and
// lines beyond what a whole file can hold throw DataFileTooLarge. Nothing is
// written to disk here: see atomic_file.h.
#pragma once

#include "core/data_file_limits.h"
#include "core/regional_settings.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

// A text line longer than kMaxDataFileLineBytes; item names what holds it.
class TextTooLong : public std::runtime_error {
public:
    explicit TextTooLong(std::string item)
        : std::runtime_error("text too long for a line of a data file"), item_(std::move(item))
    {
    }
    const std::string& item() const { return item_; }

private:
    std::string item_;
};

// Lines beyond kMaxDataFileBytes in all.
class DataFileTooLarge : public std::runtime_error {
public:
    DataFileTooLarge() : std::runtime_error("more than a data file can hold") {}
};

class LineWriter {
public:
    explicit LineWriter(RegionalSettings regional) : regional_(std::move(regional)) {}

    // Names the item whose lines follow (a feed, a mix, a group, the
    // simulation) until it goes out of scope, when the item around it is
    // named again: a text too long for its line is reported as the item's.
    class Item {
    public:
        Item(LineWriter& out, std::string name) : out_(out), outer_(std::exchange(out.item_, std::move(name))) {}
        ~Item() { out_.item_ = std::move(outer_); }
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

    private:
        LineWriter& out_;
        std::string outer_;
    };

    void text(std::string_view value);
    // A text line that no reader reads back (the simulation's name): "?"
    // stands for each character the line cannot hold, a CR or LF included,
    // and a text longer than a line is cut at the line's bound, so it never
    // stops a save.
    void lossyText(std::string_view value);
    void singleText(float value);
    void integerText(std::int64_t value);
    void booleanText(bool value);
    void printedSingle(float value);
    void printedInteger(std::int64_t value);
    void printedBoolean(bool value) { booleanText(value); }
    void emptyLine() { text({}); }
    // A line as a data file held it (Windows-1252 bytes, read by LineReader),
    // written back as it was; one that no reader would give (a CR in it, or
    // longer than a line) throws UnwritableText or TextTooLong.
    void bytesLine(std::string_view windows1252);

    const std::string& bytes() const { return bytes_; }
    int lineCount() const { return lines_; }

private:
    void line(std::string_view utf8);
    void append(std::string_view windows1252);

    RegionalSettings regional_;
    std::string bytes_;
    int lines_ = 0;
    std::string item_ = "this file"; // every data file's writer names its items
};

// True when text can stand as a text line: Windows-1252 holds it and it
// holds no CR. Its length is FitsDataFileLineLength's concern.
bool FitsDataFileLine(std::string_view text);

// The standard texts of the data files; a number takes the data files'
// decimal separator (DataFileDecimalSeparator).
std::string NumberText(float value, const RegionalSettings& regional);
std::string BooleanText(bool value);

} // namespace zorv
