// What the layouts of both Optimizer tabs work in: rectangles in twips of the
// tab page, and the sizes each layout starts from (the page, the "Animal
// Group" caption and the group list at its top).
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

struct TabHeadSizes {
    double pageWidth = 0;
    double pageHeight = 0;
    double labelWidth = 0; // "Animal Group"
    double labelHeight = 0;
    double comboWidth = 0;
    double comboHeight = 0;
};

} // namespace zorv
