// Where the controls of the least-cost tab stand, in twips of the tab page,
// for the page's size: the group list along the top, the grids' tabs under
// it down to the option frames, which share the width, each with its button
// under it along the bottom. A margin lies around and between them. The
// rules are plain arithmetic so they can be checked without a window; the
// tab applies them.
#pragma once

#include "screens/optimizer/tab_layout_view.h"

namespace zorv {

// The room around and between the tab's controls.
inline constexpr double kLeastCostMargin = 120;

// The constraint grid's spare height by the screen's width: 1.0 on a screen
// 1280 pixels wide or wider, 0.75 from 1024, 0.5 below.
double LayoutScale(int screenWidthPixels);

struct LeastCostLayoutInput : TabHeadSizes {
    double buttonWidth = 0; // the three buttons share one size
    double buttonHeight = 0;
    double frameWidths[3] = {0, 0, 0}; // fraDMI, fraInitialDiet, fraOptimizationType: the least
    double frameHeight = 0;
};

struct LeastCostLayout {
    TwipRect label;
    TwipRect combo;
    TwipRect progress;
    TwipRect buttons[3]; // Run Optimization, Reset, Edit Ration
    TwipRect frames[3];
    TwipRect innerTabs; // LPTabs
};

LeastCostLayout LayOutLeastCostTab(const LeastCostLayoutInput& in);

// The height of a grid showing `rows` rows of `rowHeight` (header included)
// with `extra` twips to spare, at most 0.9 x (innerTabsHeight - 850).
double GridHeight(double rowHeight, int rows, double extra, double innerTabsHeight);

} // namespace zorv
