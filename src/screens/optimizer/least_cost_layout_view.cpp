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
    const double s = in.scale;

    // The buttons along the bottom, the option frames above them, each row
    // spread with equal gaps.
    const double buttonGap = (in.pageWidth - 3 * in.buttonWidth) / 4;
    const double buttonTop = in.pageHeight - in.buttonHeight - 200;
    for (int i = 0; i < 3; ++i)
        out.buttons[i] = {buttonGap + i * (in.buttonWidth + buttonGap), buttonTop, in.buttonWidth, in.buttonHeight};
    const double frameGap = (in.pageWidth - in.frameWidths[0] - in.frameWidths[1] - in.frameWidths[2]) / 4;
    const double frameTop = buttonTop - 225 - in.frameHeight;
    double left = frameGap;
    for (int i = 0; i < 3; ++i) {
        out.frames[i] = {left, frameTop, in.frameWidths[i], in.frameHeight};
        left += in.frameWidths[i] + frameGap;
    }

    // The grids' tabs between the group list and the frames; the list then
    // moves down to stand just above them.
    const double firstLabelTop = 1100 * s;
    const double labelBottom = firstLabelTop + in.labelHeight;
    out.innerTabs = {100, labelBottom + 500, in.pageWidth - 200, (frameTop - labelBottom - 500) * 0.95};
    out.label = {240, out.innerTabs.top - in.labelHeight - 300 * s, in.labelWidth, in.labelHeight};
    out.combo = {out.label.left + in.labelWidth + 100, out.label.top, in.comboWidth, in.comboHeight};
    const double progressLeft = out.combo.right() + 50;
    out.progress = {progressLeft, out.combo.top, in.pageWidth - progressLeft - 50,
                    out.innerTabs.top - out.combo.top - 50};
    return out;
}

double GridHeight(double rowHeight, int rows, double extra, double innerTabsHeight)
{
    return std::min(rowHeight * rows + extra, 0.9 * (innerTabsHeight - 850));
}

} // namespace zorv
