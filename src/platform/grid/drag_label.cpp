/*
 * Carries a DragLabel through Qt drag and drop. DragLabelMimeData packs the tag and text as UTF-8
 * under two private MIME formats, and DragLabelFrom reads them back on a drop. StartLabelDrag runs
 * a move drag whose pixmap is the label's dotted outline with its text. Only the tag format marks
 * a drag as a label; the text format is read without a check of its own.
 */
#include "platform/grid/drag_label.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace zorv {
namespace {

const QString kTagFormat = QStringLiteral("application/x-zorv-drag-label-tag");
const QString kTextFormat = QStringLiteral("application/x-zorv-drag-label-text");

// Room around the text inside the outline, in pixels.
constexpr int kTextMargin = 3;

// The label's outline with its text inside, in the source's font; the
// outline stands kTextMargin outside the label's place.
QPixmap OutlinePixmap(const QSize& size, const QString& text, const QFont& font)
{
    // The outline grows by the margin on each side, so a 60x20 label gives a 66x26 pixmap.
    // expandedTo keeps an empty label at least 4x4.
    QPixmap pixmap((size + QSize(2 * kTextMargin, 2 * kTextMargin)).expandedTo(QSize(4, 4)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Shrinking the rectangle by one pixel at the right and bottom keeps the 1-pixel pen inside
    // the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextDontClip, text);
    return pixmap;
}

} // namespace

QMimeData* DragLabelMimeData(const DragLabel& label)
{
    auto* data = new QMimeData;
    data->setData(kTagFormat, label.tag.toUtf8());
    data->setData(kTextFormat, label.text.toUtf8());
    return data;
}

std::optional<DragLabel> DragLabelFrom(const QMimeData* data)
{
    // Only the tag format decides whether this is a label; text from other programs lacks it and
    // yields nothing.
    if (data == nullptr || !data->hasFormat(kTagFormat))
        return std::nullopt;
    return DragLabel{QString::fromUtf8(data->data(kTagFormat)), QString::fromUtf8(data->data(kTextFormat))};
}

bool StartLabelDrag(QWidget* source, const DragLabel& label, const QRect& outline, const QPoint& pressedAt)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(DragLabelMimeData(label));
    drag->setPixmap(OutlinePixmap(outline.size(), label.text, source->font()));
    // The hot spot is the pressed point relative to the label's corner, shifted by the margin
    // because the pixmap starts that far outside. An outline at (10,5) pressed at (25,12) gives
    // (18,10).
    drag->setHotSpot(pressedAt - outline.topLeft() + QPoint(kTextMargin, kTextMargin));
    // exec blocks until the user drops or cancels; only an accepted move counts as true.
    return drag->exec(Qt::MoveAction) == Qt::MoveAction;
}

} // namespace zorv
