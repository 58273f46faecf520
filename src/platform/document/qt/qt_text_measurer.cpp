#include "platform/document/qt/qt_text_measurer.h"

#include <QString>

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

double QtTextMeasurer::width(const FontSpec& font, std::string_view text) const
{
    return metrics(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
