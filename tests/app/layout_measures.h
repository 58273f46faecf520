// Measures of how a screen or a window uses its room, from the places of its
// widgets: the frames it shows (group boxes, tab widgets, lists, grids,
// panels), how far they span, and the empty bands between and around them.
#pragma once

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace zorv::testing {

// The controls shown directly in the container, where the container has them.
inline std::vector<QWidget*> ShownControls(const QWidget& container)
{
    std::vector<QWidget*> controls;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(&container) && !child->geometry().isEmpty())
            controls.push_back(child);
    }
    return controls;
}

// A frame: a group box, a tab widget, a list or a grid, or a panel drawn with
// a frame; a label is none, whatever its frame.
inline bool IsFrame(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget) != nullptr)
        return false;
    if (qobject_cast<const QGroupBox*>(widget) != nullptr ||
        qobject_cast<const QTabWidget*>(widget) != nullptr ||
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr)
        return true;
    const auto* frame = qobject_cast<const QFrame*>(widget);
    return frame != nullptr && frame->frameShape() != QFrame::NoFrame;
}

inline std::vector<QWidget*> OuterFrames(const QWidget& container)
{
    std::vector<QWidget*> frames;
    for (QWidget* control : ShownControls(container))
        if (IsFrame(control))
            frames.push_back(control);
    return frames;
}

// A frame's margin: the room the style leaves inside a widget's layout.
inline int FrameMargin(const QWidget& container)
{
    return container.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &container);
}

// The share of the container's width from the left edge of the leftmost of
// the widgets to the right edge of the rightmost.
inline double Span(const QWidget& container, const std::vector<QWidget*>& widgets)
{
    if (widgets.empty() || container.width() <= 0)
        return 0;
    int left = container.width();
    int right = 0;
    for (const QWidget* widget : widgets) {
        left = std::min(left, widget->geometry().left());
        right = std::max(right, widget->geometry().right() + 1);
    }
    return static_cast<double>(right - left) / container.width();
}

// Where a screen shows its controls: a plain widget filling it stands for it
// (the page of a stacked layout, say).
inline QWidget& Room(QWidget& screen)
{
    const std::vector<QWidget*> controls = ShownControls(screen);
    if (controls.size() == 1 && std::string(controls.front()->metaObject()->className()) == "QWidget" &&
        controls.front()->geometry() == screen.rect())
        return Room(*controls.front());
    return screen;
}

// An empty band: a stretch of the container's width (vertical band) or
// height (horizontal band) where no control stands.
struct EmptyBand {
    bool vertical = false;
    int from = 0;
    int to = 0;
    int size() const { return to - from; }
};

// The widest empty bands across the whole container: the stretches of each
// axis that no control covers.
inline std::vector<EmptyBand> EmptyBands(const QWidget& container)
{
    std::vector<EmptyBand> bands;
    for (const bool vertical : {true, false}) {
        std::vector<std::pair<int, int>> covered;
        for (const QWidget* control : ShownControls(container)) {
            const QRect r = control->geometry();
            covered.emplace_back(vertical ? r.left() : r.top(), vertical ? r.right() + 1 : r.bottom() + 1);
        }
        std::sort(covered.begin(), covered.end());
        const int length = vertical ? container.width() : container.height();
        int reached = 0;
        for (const auto& [from, to] : covered) {
            if (from > reached)
                bands.push_back({vertical, reached, std::min(from, length)});
            reached = std::max(reached, to);
        }
        if (reached < length)
            bands.push_back({vertical, reached, length});
    }
    return bands;
}

// The empty room beside a frame: from each of its four edges to the nearest
// control facing that edge (overlapping the frame across the way), or to the
// container's edge when none does.
struct FrameReach {
    std::string frame;
    const char* side = "";
    int room = 0;
};

inline std::vector<FrameReach> FrameReaches(const QWidget& container)
{
    std::vector<FrameReach> reaches;
    const std::vector<QWidget*> controls = ShownControls(container);
    for (const QWidget* frame : OuterFrames(container)) {
        const QRect f = frame->geometry();
        int left = f.left();
        int right = container.width() - (f.right() + 1);
        int up = f.top();
        int down = container.height() - (f.bottom() + 1);
        for (const QWidget* other : controls) {
            if (other == frame)
                continue;
            const QRect o = other->geometry();
            const bool acrossRows = o.top() <= f.bottom() && o.bottom() >= f.top();
            const bool acrossColumns = o.left() <= f.right() && o.right() >= f.left();
            if (acrossRows && o.right() < f.left())
                left = std::min(left, f.left() - (o.right() + 1));
            if (acrossRows && o.left() > f.right())
                right = std::min(right, o.left() - (f.right() + 1));
            if (acrossColumns && o.bottom() < f.top())
                up = std::min(up, f.top() - (o.bottom() + 1));
            if (acrossColumns && o.top() > f.bottom())
                down = std::min(down, o.top() - (f.bottom() + 1));
        }
        const std::string name = frame->objectName().toStdString();
        reaches.push_back({name, "left", left});
        reaches.push_back({name, "right", right});
        reaches.push_back({name, "top", up});
        reaches.push_back({name, "bottom", down});
    }
    return reaches;
}

} // namespace zorv::testing
