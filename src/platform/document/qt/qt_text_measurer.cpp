#include "platform/document/qt/qt_text_measurer.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace zorv {

QFont ReportFont(const FontSpec& spec)
{
    QFont font(QString::fromStdString(spec.name));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 20.0f))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

const QFontMetricsF& QtTextMeasurer::metrics(const FontSpec& font) const
{
    auto it = cache_.find(font);
    if (it == cache_.end())
        it = cache_.emplace(font, std::make_unique<QFontMetricsF>(ReportFont(font))).first;
    return *it->second;
}

namespace {

// The most a UTF-16 unit of a text may advance, for the check that its
// width stays within the engine's range: the font's widest character, or
// twice its size (in pixels of a twip) for a character another font stands
// in for.
double WidestAdvance(const QFontMetricsF& metrics, const FontSpec& font)
{
    return std::max(metrics.maxWidth(), 2.0 * 20.0 * static_cast<double>(font.size));
}

} // namespace

double QtTextMeasurer::width(const FontSpec& font, std::string_view text) const
{
    const QFontMetricsF& m = metrics(font);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A text that might be wider than the engine can sum is not measured, and
    // a width it gives that is negative, not finite or past its range is
    // none: either is too wide for any page, never a width that fits.
    if (static_cast<double>(s.size()) * WidestAdvance(m, font) >= kTooWide)
        return kTooWide;
    const double width = m.horizontalAdvance(s);
    return std::isfinite(width) && width >= 0 && width < kTooWide ? width : kTooWide;
}

double QtTextMeasurer::lineHeight(const FontSpec& font) const
{
    return metrics(font).lineSpacing();
}

double QtTextMeasurer::averageCharWidth(const FontSpec& font) const
{
    return metrics(font).averageCharWidth();
}

double QtTextMeasurer::ascent(const FontSpec& font) const
{
    return metrics(font).ascent();
}

} // namespace zorv
