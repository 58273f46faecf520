#include "screens/optimizer/least_cost_layout_view.h"

#include <algorithm>

namespace zorv {

double LayoutScale(int screenWidthPixels)
{
    if (screenWidthPixels >= 1280)
        return 1.0;
    if (screenWidthPixels >= 1024)
        return 0.75;
    return 0.5;
}

LeastCostLayout LayOutLeastCostTab(const LeastCostLayoutInput& in)
{
    LeastCostLayout out;
    const double m = kLeastCostMargin;

    // The group list along the top; the progress line beside it.
    const double rowHeight = std::max(in.labelHeight, in.comboHeight);
    out.label = {m, m + (rowHeight - in.labelHeight) / 2, in.labelWidth, in.labelHeight};
    out.combo = {out.label.right() + 100, m + (rowHeight - in.comboHeight) / 2, in.comboWidth,
                 in.comboHeight};
    const double progressLeft = out.combo.right() + 50;
    out.progress = {progressLeft, m, std::max(in.pageWidth - m - progressLeft, 0.0), rowHeight};

    // The frames share the width, each wider than it must be by a third of
    // what is to spare; each button stands under the middle of its frame
    // along the bottom.
    const double buttonTop = in.pageHeight - m - in.buttonHeight;
    const double frameTop = buttonTop - m - in.frameHeight;
    const double spare = in.pageWidth - 4 * m - in.frameWidths[0] - in.frameWidths[1] - in.frameWidths[2];
    double left = m;
    for (int i = 0; i < 3; ++i) {
        const double width = std::max(in.frameWidths[i] + spare / 3, 0.0);
        out.frames[i] = {left, frameTop, width, in.frameHeight};
        out.buttons[i] = {left + (width - in.buttonWidth) / 2, buttonTop, in.buttonWidth, in.buttonHeight};
        left += width + m;
    }

    // The grids' tabs take what lies between.
    const double tabsTop = m + rowHeight + m;
    out.innerTabs = {m, tabsTop, std::max(in.pageWidth - 2 * m, 0.0), std::max(frameTop - m - tabsTop, 0.0)};
    return out;
}

double GridHeight(double rowHeight, int rows, double extra, double innerTabsHeight)
{
    return std::min(rowHeight * rows + extra, 0.9 * (innerTabsHeight - 850));
}

} // namespace zorv
