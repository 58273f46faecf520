// Drag and drop between two controls of one screen: what is dragged is a
// label, drawn as an outline around its text, whose tag names where the drag
// started (a drop handler acts only on the sources it accepts) and whose
// text is the item.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QMimeData;
class QWidget;

namespace zorv {

struct DragLabel {
    QString tag;
    QString text;
};

// The drag's data, and the label read back from a drop (none for a drag
// that did not start as a label, such as text from another program).
QMimeData* DragLabelMimeData(const DragLabel& label);
std::optional<DragLabel> DragLabelFrom(const QMimeData* data);

// Drags the label from source until the user lets go; outline is the
// label's place and size in source's coordinates, pressedAt the point that
// the pointer holds. True when it was dropped on a target that took it.
bool StartLabelDrag(QWidget* source, const DragLabel& label, const QRect& outline, const QPoint& pressedAt);

} // namespace zorv
