/*
 * Measures one-line texts that may hold tabs. TabbedRuns splits a text at its tabs and starts each
 * run at the next stop past the end of the run before. PrintedWidth takes the end of the last run
 * as the width. PrintedWidthWithin measures doubling starts of a text, so a long text is not
 * measured much past what its limit holds.
 */
#include "platform/document/layout/printed_width.h"

#include "core/utf8.h"

#include <algorithm>
#include <cmath>

namespace zorv {

double NextTabStop(double x)
{
    // A tab that falls exactly on a stop moves on to the next one: x = 720 gives 1440, while x =
    // 700 gives 720.
    return (std::floor(x / kTabStopInterval) + 1) * kTabStopInterval;
}

std::vector<int> TabStopsWithin(double room)
{
    std::vector<int> stops;
    // A stop exactly at the room's end is included; a room under 720 twips has no stops.
    for (int stop = kTabStopInterval; stop <= room; stop += kTabStopInterval)
        stops.push_back(stop);
    return stops;
}

std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, const FontSpec& font, std::string_view text)
{
    std::vector<TabbedRun> runs;
    double x = 0;
    for (;;) {
        const std::size_t tab = text.find('\t');
        runs.push_back(TabbedRun{x, text.substr(0, tab)});
        if (tab == std::string_view::npos)
            return runs;
        // A leading tab skips measuring the empty run, yet still advances to 720.
        x = NextTabStop(x + (tab == 0 ? 0 : measurer.width(font, text.substr(0, tab))));
        text.remove_prefix(tab + 1);
    }
}

double PrintedWidth(const TextMeasurer& measurer, const FontSpec& font, std::string_view text)
{
    if (text.find('\t') == std::string_view::npos)
        return measurer.width(font, text);
    const TabbedRun last = TabbedRuns(measurer, font, text).back();
    return last.offset + (last.text.empty() ? 0 : measurer.width(font, last.text));
}

namespace {

// The shortest start measured first.
constexpr std::size_t kLeastStart = 16;

// A width that does not fit `limit`, as an answer of PrintedWidthWithin.
double Beyond(double width, double limit)
{
    return std::isfinite(width) && width > limit ? width : limit + 1;
}

} // namespace

double PrintedWidthWithin(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                          double limit)
{
    const double average = measurer.averageCharWidth(font);
    // Twice the characters the limit holds; with no average width, the text's byte count, which
    // skips the loop so the whole text is measured. The 1e12 cap keeps the cast in range.
    const double held = average > 0 ? 2 * std::max(0.0, limit) / average : static_cast<double>(text.size());
    std::size_t bytes = std::max(kLeastStart, static_cast<std::size_t>(std::min(held, 1e12)));
    while (bytes < text.size()) {
        const std::size_t start = Utf8PrefixLengthAtLeast(text, bytes);
        // Where the start reaches the whole text, the whole text is measured once below instead.
        if (start >= text.size())
            break;
        const double width = PrintedWidth(measurer, font, text.substr(0, start));
        if (!WidthFits(width, limit))
            return Beyond(width, limit);
        // With limit 2880 and an average width of 120, starts of about 48, then 96 and 192 bytes
        // are tried.
        bytes = 2 * start;
    }
    const double width = PrintedWidth(measurer, font, text);
    return WidthFits(width, limit) ? width : Beyond(width, limit);
}

} // namespace zorv
