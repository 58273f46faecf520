// Laying a report out on A4 with the printer's font metrics, counting what
// they are asked to measure: the widths and the characters the font engine
// shapes for them. A document keeps every width it has measured
// (TextWidthCache), so under it this counts the texts measured for the
// first time.
#pragma once

#include "core/utf8.h"
#include "platform/document/layout/layout_document.h"
#include "platform/document/qt/qt_text_measurer.h"

#include <QPageSize>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string_view>

namespace zorv::bench {

class CountingMeasurer final : public TextMeasurer {
  public:
    double width(const FontSpec& font, std::string_view text) const override
    {
        ++widths;
        characters += CountCharacters(text);
        return qt.width(font, text);
    }
    double lineHeight(const FontSpec& font) const override { return qt.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override { return qt.averageCharWidth(font); }

    QtTextMeasurer qt;
    mutable std::size_t widths = 0;
    mutable std::size_t characters = 0;
};

// A report document on A4 in portrait that measures with `measurer`.
inline std::unique_ptr<LayoutDocument> A4Document(std::shared_ptr<const TextMeasurer> measurer)
{
    auto doc = std::make_unique<LayoutDocument>(std::move(measurer));
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    doc->setPaperSize(static_cast<int>(std::lround(a4.width() * 20)),
                      static_cast<int>(std::lround(a4.height() * 20)));
    doc->setOrientation(Orientation::Portrait);
    return doc;
}

} // namespace zorv::bench
