// Fixed-pitch widths for the tests of wrapping and measuring, recording what
// they were asked to measure.
#pragma once

#include "core/utf8.h"
#include "platform/document/layout/text_measurer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

// Fixed-pitch widths that record what they were asked to measure: how many
// texts and characters, the longest text, and the texts that are not whole
// characters. Their average character is `guessFactor` times as wide as
// their characters: the first guess at a line's length is right at 1, far
// too long below it and far too short above it.
class RecordingMeasurer final : public TextMeasurer {
  public:
    explicit RecordingMeasurer(double guessFactor = 1) : guessFactor_(guessFactor) {}

    double width(const FontSpec& font, std::string_view text) const override
    {
        ++widths;
        characters += CountCharacters(text);
        longest = std::max(longest, text.size());
        std::size_t at = 0;
        while (at < text.size())
            if (!DecodeUtf8(text, at)) {
                cut.emplace_back(text);
                break;
            }
        return fixed.width(font, text);
    }
    double lineHeight(const FontSpec& font) const override { return fixed.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override
    {
        return guessFactor_ * fixed.averageCharWidth(font);
    }

    FixedPitchMeasurer fixed;
    mutable std::size_t widths = 0;
    mutable std::size_t characters = 0;
    mutable std::size_t longest = 0;
    mutable std::vector<std::string> cut;

  private:
    double guessFactor_;
};

} // namespace zorv::testing
