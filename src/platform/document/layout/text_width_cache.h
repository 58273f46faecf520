// The widths a document has measured, kept while the document is written: a
// report measures the same texts in the same few fonts again and again (the
// width fits, the entry columns, the wrapping of cells and lines), and the
// font engine's shaping is the dearest step of laying a report out.
#pragma once

#include "platform/document/layout/text_measurer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorv {

class TextWidthCache final : public TextMeasurer {
  public:
    explicit TextWidthCache(std::shared_ptr<const TextMeasurer> measurer);

    // The measurer's width of the text in the font, measured on first use.
    double width(const FontSpec& font, std::string_view text) const override;
    double lineHeight(const FontSpec& font) const override;
    double averageCharWidth(const FontSpec& font) const override;

    // Forgets every width (a new document starts).
    void clear();

  private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Widths = std::unordered_map<std::string, double, TextHash, std::equal_to<>>;
    struct FontWidths {
        FontSpec font;
        double lineHeight = 0;
        double averageCharWidth = 0;
        Widths widths;
    };
    FontWidths& widthsOf(const FontSpec& font) const;

    std::shared_ptr<const TextMeasurer> measurer_;
    // A document uses a handful of fonts: a list searched from the last one
    // used is quicker than a map.
    mutable std::vector<FontWidths> fonts_;
    mutable std::size_t lastFont_ = 0;
};

} // namespace zorv
