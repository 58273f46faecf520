/*
 * Adds each frame to a row layout on the room with its design width as stretch, and as minimum
 * width what TwipsSize makes of that width.
 */
#include "shell/frames_side_by_side.h"

#include "shell/widget_twips.h"

#include <QHBoxLayout>
#include <QWidget>

namespace zorv {

QBoxLayout* LayOutFramesSideBySide(QWidget& room, const std::vector<DesignFrame>& frames)
{
    auto* row = new QHBoxLayout(&room);
    for (const auto& [frame, designWidth] : frames) {
        frame->setMinimumWidth(TwipsSize(designWidth, 0, &room).width());
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(frame, designWidth);
    }
    return row;
}

} // namespace zorv
