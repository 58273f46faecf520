// Font metrics for the report layout from Qt's font engine, free of the
// screen: fonts are sized in pixels of one twip (a 10-point font is 200
// pixels high), without hinting, which is what the PDF writer and the printer
// draw with. "Arial", "Times New Roman" and "Courier New" resolve through
// fontconfig to their metric-compatible Liberation faces.
#pragma once

#include "platform/document/layout/text_measurer.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <memory>

namespace zorv {

// The Qt font of a report font, sized in twips.
QFont ReportFont(const FontSpec& spec);

class QtTextMeasurer final : public TextMeasurer {
public:
    // Qt's font engine sums advances in 26.6 fixed point: a width past this
    // many pixels (twips here) wraps round, to a negative width or, past
    // twice as far, to a small one. It is the width of a text the engine
    // cannot measure, wider than any page.
    static constexpr double kTooWide = 2147483647.0 / 64;
    double width(const FontSpec& font, std::string_view text) const override;
    double lineHeight(const FontSpec& font) const override;
    double averageCharWidth(const FontSpec& font) const override;
    double ascent(const FontSpec& font) const;

private:
    const QFontMetricsF& metrics(const FontSpec& font) const;
    mutable std::map<FontSpec, std::unique_ptr<QFontMetricsF>> cache_;
};

} // namespace zorv
