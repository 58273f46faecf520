// Font metrics of the output device, in twips. The document lays out with
// them as it is written; the Qt measurer gives the printer's metrics, the
// fixed-pitch one gives round numbers for tests of report content.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace zorv {

struct FontSpec {
    std::string name = "Arial";
    float size = 10.0f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    auto operator<=>(const FontSpec&) const = default;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of a one-line text, trailing blanks included (a tab as
    // the font's own character: PrintedWidth takes it to its stop).
    virtual double width(const FontSpec& font, std::string_view text) const = 0;
    // Height of one line (ascent, descent and leading).
    virtual double lineHeight(const FontSpec& font) const = 0;
    // The font's average width of a character: how many characters a line
    // holds, as a first guess where a text is wrapped.
    virtual double averageCharWidth(const FontSpec& font) const = 0;
};

// Every character is `charWidthPerPoint` twips wide per point of size and a
// line `lineHeightPerPoint` twips high per point: at the defaults a 10-point
// character is 100 twips wide and a line 240 twips high.
class FixedPitchMeasurer final : public TextMeasurer {
public:
    explicit FixedPitchMeasurer(double charWidthPerPoint = 10.0, double lineHeightPerPoint = 24.0)
        : charWidth_(charWidthPerPoint), lineHeight_(lineHeightPerPoint)
    {
    }
    double width(const FontSpec& font, std::string_view text) const override;
    double lineHeight(const FontSpec& font) const override { return lineHeight_ * font.size; }
    double averageCharWidth(const FontSpec& font) const override { return charWidth_ * font.size; }

private:
    double charWidth_;
    double lineHeight_;
};

} // namespace zorv
