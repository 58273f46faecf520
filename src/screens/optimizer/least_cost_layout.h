// Where the controls of the least-cost tab stand, in twips of the tab page,
// for the page's size and the screen's width. The rules are plain arithmetic
// so they can be checked without a window; the tab applies them.
#pragma once

namespace zorv {

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double bottom() const { return top + height; }
    double right() const { return left + width; }
};

// 1.0 on a screen 1280 pixels wide or wider, 0.75 from 1024, 0.5 below.
double LayoutScale(int screenWidthPixels);

struct LeastCostLayoutInput {
    double pageWidth = 0;
    double pageHeight = 0;
    double labelWidth = 0;  // "Animal Group"
    double labelHeight = 0;
    double comboWidth = 0;
    double comboHeight = 0;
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
