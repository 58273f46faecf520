#include "reports/page_fit.h"

#include "core/program_error.h"
#include "reports/report_context.h"

#include <cmath>
#include <cstdint>

namespace zorv {

namespace {

// Whole twips, a half going to the even neighbour.
std::int32_t WholeTwips(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace

long SampleRowWidth(const ReportDocument& doc, const SampleRow& samples)
{
    std::int32_t total = 0;
    for (const std::string& sample : samples)
        total = WholeTwips(doc.textWidth(sample) + total);
    return total;
}

void CheckSpace(ReportDocument& doc, int lines, const SampleRow* samples, bool forceNewPage)
{
    Trapped(kReportsModule, "CheckSpace", [&] {
        if (samples != nullptr) {
            for (;;) {
                const long room = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
                if (SampleRowWidth(doc, *samples) <= room)
                    break;
                const float before = doc.fontSize();
                doc.setFontSize(before - 1);
                if (doc.fontSize() == before)
                    break; // the document refuses a smaller size
            }
        }
        if (lines <= 0)
            return;
        // Heights are summed in 32 bits: long feed lists stay within range.
        const double lineHeight = doc.textHeight("A");
        std::int32_t height = 0;
        for (int i = 0; i < lines; ++i) {
            doc.processPendingEvents();
            height = WholeTwips(lineHeight + height);
        }
        const std::int32_t needed = WholeTwips(lineHeight * 5 + height);
        if (doc.currentY() > doc.pageHeight() - needed) {
            // A section that must start on a page of its own starts one; a
            // block within a section goes on over the break, unless it would
            // not fit below the top margin either: kept whole on no page, it
            // begins where it stands.
            if (forceNewPage)
                doc.freshPage();
            else if (needed <= doc.pageHeight() - doc.marginTop())
                doc.freshPageForBlock();
        } else if (forceNewPage && doc.currentY() > doc.marginTop()) {
            doc.freshPage();
        }
    });
}

} // namespace zorv
