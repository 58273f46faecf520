// The frames of a screen side by side over all the room the work area gives
// it: the layout's own margin around them and its spacing between them, each
// frame as tall as the room and as wide as its share of the width, shared in
// proportion to the widths the frames were designed at and never narrower.
// What a frame holds grows with it: its lists and grids take the height.
#pragma once

#include <utility>
#include <vector>

class QBoxLayout;
class QWidget;

namespace zorv {

// A frame and its design width in twips.
using DesignFrame = std::pair<QWidget*, int>;

// Lays the frames out in `room`, left to right in the order given.
QBoxLayout* LayOutFramesSideBySide(QWidget& room, const std::vector<DesignFrame>& frames);

} // namespace zorv
