// Where the controls of the least-cost tab stand, in twips of the tab page,
// for the page's size and the screen's width. The rules are plain arithmetic
// so they can be checked without a window; the tab applies them.
#pragma once

#include "screens/optimizer/tab_layout_view.h"

namespace zorv {

// 1.0 on a screen 1280 pixels wide or wider, 0.75 from 1024, 0.5 below.
double LayoutScale(int screenWidthPixels);

struct LeastCostLayoutInput : TabHeadSizes {
    double buttonWidth = 0; // the three buttons share one size
    double buttonHeight = 0;
    double frameWidths[3] = {0, 0, 0}; // fraDMI, fraInitialDiet, fraOptimizationType
    double frameHeight = 0;
    double scale = 1;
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
