/*
 * Wraps another measurer and keeps each width, line height and average width it gives, per font,
 * so a text measured twice in one font costs the wrapped measurer one call. Fonts sit in a list
 * that is searched from the last one found, and each font holds a map from text to width.
 */
#include "platform/document/layout/text_width_cache.h"

namespace zorv {

TextWidthCache::TextWidthCache(std::shared_ptr<const TextMeasurer> measurer) : measurer_(std::move(measurer))
{
}

TextWidthCache::FontWidths& TextWidthCache::widthsOf(const FontSpec& font) const
{
    if (lastFont_ < fonts_.size() && fonts_[lastFont_].font == font)
        return fonts_[lastFont_];
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].font == font) {
            lastFont_ = i;
            return fonts_[i];
        }
    }
    fonts_.push_back(FontWidths{font, measurer_->lineHeight(font), measurer_->averageCharWidth(font), {}});
    lastFont_ = fonts_.size() - 1;
    return fonts_.back();
}

double TextWidthCache::width(const FontSpec& font, std::string_view text) const
{
    Widths& widths = widthsOf(font).widths;
    if (const auto it = widths.find(text); it != widths.end())
        return it->second;
    const double measured = measurer_->width(font, text);
    // The key is copied into a string because the view passed in may not outlive the call.
    widths.emplace(std::string(text), measured);
    return measured;
}

double TextWidthCache::lineHeight(const FontSpec& font) const
{
    return widthsOf(font).lineHeight;
}

double TextWidthCache::averageCharWidth(const FontSpec& font) const
{
    return widthsOf(font).averageCharWidth;
}

void TextWidthCache::clear()
{
    fonts_.clear();
    lastFont_ = 0;
}

} // namespace zorv
