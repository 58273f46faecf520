#include "screens/optimizer/iterative_layout_view.h"

#include "core/shared_height.h"

#include <algorithm>
#include <cmath>

namespace zorv {
namespace {

// Twips as whole numbers, for the share of the height.
int Whole(double twips)
{
    return static_cast<int>(std::lround(twips));
}

} // namespace

IterativeLayout LayOutIterativeTab(const IterativeLayoutInput& in)
{
    IterativeLayout out;
    const double m = kIterativeMargin;
    const double labelGap = 25;
    const double gridGap = 50; // between a caption and its grid
    const double across = std::max(in.pageWidth - 2 * m, 0.0);

    // Along the bottom the progress bar while a search runs; above it the
    // buttons on the left and the Constraints List with its caption to their
    // right, as wide as the page leaves it and a fifth of its height.
    out.progress = {m, in.pageHeight - m - in.progressHeight, across, in.progressHeight};
    const double bottom = in.searching ? out.progress.top - m : in.pageHeight - m;
    const double blockHeight = std::max(
        {kConstraintsListHeight, kConstraintsListShare * in.pageHeight, kButtonsPitch + in.buttonHeight});
    const double blockTop = bottom - blockHeight;
    out.run = {m, blockTop, in.buttonWidth, in.buttonHeight};
    out.reset = {m, blockTop + kButtonsPitch, in.buttonWidth, in.buttonHeight};
    const double listLeft = out.run.right() + m;
    out.list = {listLeft, blockTop, std::max(in.pageWidth - m - listLeft, 0.0), blockHeight};
    out.listLabel = {out.list.left, out.list.top - in.labelHeight - labelGap, out.list.width, in.labelHeight};

    // The group list at the top.
    const double rowHeight = std::max(in.labelHeight, in.comboHeight);
    out.groupLabel = {m, m + (rowHeight - in.labelHeight) / 2, in.labelWidth, in.labelHeight};
    out.groups = {out.groupLabel.right() + 100, m + (rowHeight - in.comboHeight) / 2, in.comboWidth,
                  in.comboHeight};

    // The feed ranges and the constraints share what lies between, Cancel
    // under them while a search runs.
    out.rationLabel = {m, m + rowHeight + m, across, in.labelHeight};
    const double feedsTop = out.rationLabel.bottom() + gridGap;
    const double cancelRoom = in.searching ? m + in.cancelHeight : 0;
    const double room = out.listLabel.top - m - cancelRoom - (m + in.labelHeight + gridGap) - feedsTop;
    const SharedHeight heights = ShareHeight(Whole(room), Whole(in.feedGridHeight),
                                             Whole(in.constraintGridHeight), Whole(in.minimumGridHeight));
    out.feeds = {m, feedsTop, across, static_cast<double>(heights.first)};
    out.constraintsLabel = {m, out.feeds.bottom() + m, across, in.labelHeight};
    out.constraints = {m, out.constraintsLabel.bottom() + gridGap, across,
                       static_cast<double>(heights.second)};
    out.cancel = {(in.pageWidth - in.cancelWidth) / 2, out.constraints.bottom() + m, in.cancelWidth,
                  in.cancelHeight};
    return out;
}

} // namespace zorv
