// Where the controls of the iterative tab stand, in twips of the tab page:
// the group list at the top, the feed ranges and the constraints centred
// below it, the Run and Reset buttons and the Constraints List in the lower
// part, the progress bar along the bottom. Plain arithmetic, checked without
// a window; the tab applies it.
#pragma once

#include "screens/optimizer/tab_layout_view.h"

namespace zorv {

struct IterativeLayoutInput : TabHeadSizes {
    double feedGridWidth = 0;
    double feedGridHeight = 0; // every row in view
    double minimumGridHeight = 0; // the header and one row
    double constraintGridHeight = 0; // every row in view
    double cancelWidth = 0;
    double cancelHeight = 0;
    double buttonWidth = 0;
    double buttonHeight = 0;
    double progressHeight = 0;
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

// The list's size and the buttons' places beside it.
inline constexpr double kConstraintsListLeft = 4920;
inline constexpr double kConstraintsListWidth = 3000;
inline constexpr double kConstraintsListHeight = 1020;
inline constexpr double kButtonsLeft = 390;

IterativeLayout LayOutIterativeTab(const IterativeLayoutInput& in);

// The constraint grid's columns: the variable 39.5 % of its width, the other
// four 15 % each.
inline constexpr double kConstraintNameShare = 0.395;
inline constexpr double kConstraintValueShare = 0.15;

} // namespace zorv
