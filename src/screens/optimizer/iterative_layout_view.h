// Where the controls of the iterative tab stand, in twips of the tab page:
// the group list at the top, the feed ranges and the constraints across the
// page below it, sharing its height, the Run and Reset buttons and the
// Constraints List in the lower part. While a search runs, Cancel stands
// under the constraints and the progress bar along the bottom; otherwise
// the grids and the list take their room. A margin lies around and between
// the controls. Plain arithmetic, checked without a window; the tab applies
// it.
#pragma once

#include "screens/optimizer/tab_layout_view.h"

namespace zorv {

struct IterativeLayoutInput : TabHeadSizes {
    double feedGridHeight = 0; // every row in view
    double minimumGridHeight = 0; // the header and one row
    double constraintGridHeight = 0; // every row in view
    double cancelWidth = 0;
    double cancelHeight = 0;
    double buttonWidth = 0;
    double buttonHeight = 0;
    double progressHeight = 0;
    bool searching = false; // Cancel and the progress bar shown
};

struct IterativeLayout {
    TwipRect groupLabel;
    TwipRect groups;
    TwipRect rationLabel;
    TwipRect feeds;
    TwipRect constraintsLabel;
    TwipRect constraints;
    TwipRect cancel;
    TwipRect listLabel;
    TwipRect list;
    TwipRect run;
    TwipRect reset;
    TwipRect progress;
};

// The room around and between the controls; the list's least height and
// its share of the page's height, and how far apart the tops of Run and
// Reset stand.
inline constexpr double kIterativeMargin = 120;
inline constexpr double kConstraintsListHeight = 1020;
inline constexpr double kConstraintsListShare = 0.2;
inline constexpr double kButtonsPitch = 600;

IterativeLayout LayOutIterativeTab(const IterativeLayoutInput& in);

// The constraint grid's columns: the variable 39.5 % of its width, the other
// four 15 % each.
inline constexpr double kConstraintNameShare = 0.395;
inline constexpr double kConstraintValueShare = 0.15;

} // namespace zorv
