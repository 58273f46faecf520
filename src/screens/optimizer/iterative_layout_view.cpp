#include "screens/optimizer/iterative_layout_view.h"

#include <algorithm>

namespace zorv {

IterativeLayout LayOutIterativeTab(const IterativeLayoutInput& in)
{
    IterativeLayout out;
    const double labelGap = 25;

    // Along the bottom the progress bar; above it the buttons on the left and
    // the Constraints List with its caption on the right.
    out.progress = {100, in.pageHeight - in.progressHeight - 150, in.pageWidth - 200, in.progressHeight};
    const double blockTop = out.progress.top - 150 - std::max(kConstraintsListHeight, 600 + in.buttonHeight + 120);
    out.list = {kConstraintsListLeft, blockTop, kConstraintsListWidth, kConstraintsListHeight};
    out.run = {kButtonsLeft, blockTop + 120, in.buttonWidth, in.buttonHeight};
    out.reset = {kButtonsLeft, out.run.top + 600, in.buttonWidth, in.buttonHeight};
    out.listLabel = {out.list.left, out.list.top - in.labelHeight - labelGap, out.list.width, in.labelHeight};

    // The group list at the top.
    out.groupLabel = {100, 150, in.labelWidth, in.labelHeight};
    const double rowHeight = std::max(in.labelHeight, in.comboHeight);
    out.groupLabel.top += (rowHeight - in.labelHeight) / 2;
    out.groups = {out.groupLabel.right() + 100, 150 + (rowHeight - in.comboHeight) / 2, in.comboWidth,
                  in.comboHeight};

    // The feed ranges, centred, as tall as their rows or as leaves room for
    // the constraints with the Cancel button below them.
    const double left = (in.pageWidth - in.feedGridWidth) / 2;
    out.rationLabel = {left, 150 + rowHeight + 150, in.feedGridWidth, in.labelHeight};
    const double feedsTop = out.rationLabel.bottom() + 50;
    const double belowFeeds = 500 + in.labelHeight + 50 + in.minimumGridHeight + 100 + in.cancelHeight + 300;
    const double feedsRoom = out.listLabel.top - feedsTop - belowFeeds;
    out.feeds = {left, feedsTop, in.feedGridWidth,
                 std::max(in.minimumGridHeight, std::min(in.feedGridHeight, feedsRoom))};

    // The constraints below, as wide as the feed ranges; they grow only while
    // the Cancel button still fits above the list's caption, then scroll.
    out.constraintsLabel = {left, out.feeds.bottom() + 500, in.feedGridWidth, in.labelHeight};
    const double constraintsTop = out.constraintsLabel.bottom() + 50;
    const double constraintsRoom = out.listLabel.top - constraintsTop - 100 - in.cancelHeight - 300;
    out.constraints = {left, constraintsTop, in.feedGridWidth,
                       std::max(in.minimumGridHeight, std::min(in.constraintGridHeight, constraintsRoom))};
    out.cancel = {left + (in.feedGridWidth - in.cancelWidth) / 2, out.constraints.bottom() + 100, in.cancelWidth,
                  in.cancelHeight};
    return out;
}

} // namespace zorv
