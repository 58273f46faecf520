/*
 * Builds the widgets the feed screens share: an Arial 8.25 font, framed panels, centred bold
 * captions, command buttons sized in twips and fixed-size arrow buttons. ConnectGridEdits wires a
 * grid's five edit signals to a screen's handlers. Each handler runs through RunHandler under the
 * screen's error routine and module, named by the grid's name plus the event suffix.
 */
#include "screens/feeds/screen_controls.h"

#include "platform/grid/grid.h"
#include "shell/event_handler.h"
#include "shell/widget_twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace zorv {

QFont CaptionFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // setPointSizeF keeps the fractional 8.25 points, which an integer point size could not hold.
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFrame* Panel(QWidget* parent, const char* objectName)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QLabel* Heading(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(CaptionFont(true));
    return label;
}

QPushButton* CommandButton(QWidget* parent, const char* objectName, const QString& caption, int heightTwips)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(CaptionFont(true));
    // The height is given in twips and converted against the parent; only the height of that size
    // is used, so the width argument is 0.
    button->setMinimumHeight(TwipsSize(0, heightTwips, parent).height());
    return button;
}

QToolButton* MoveButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setArrowType(arrow);
    button->setToolTip(tip);
    // A fixed 375 by 600 twips, so a layout can't stretch the arrow buttons.
    button->setFixedSize(TwipsSize(375, 600, parent));
    return button;
}

void ConnectGridEdits(const HandlerSite& site, Grid& grid, const char* gridName, const GridEditHandlers& handlers)
{
    // The name is copied so the procedure names can be joined to it, and so the caller's gridName
    // need not outlive this call.
    const std::string name = gridName;
    // Each handler keeps its procedure's name.
    auto run = [site](const std::string& procedure, const auto& body) {
        RunHandler(site.trap, site.module, procedure.c_str(), body);
    };
    // An empty handler makes no connection. A set one is copied into the lambda, so the caller's
    // GridEditHandlers may go. The receiver is the connection's context, so Qt drops the
    // connection when the receiver is destroyed.
    if (handlers.beforeEdit)
        QObject::connect(&grid, &Grid::beforeEdit, site.receiver,
                         [run, h = handlers.beforeEdit, p = name + "_BeforeEdit"](GridBeforeEdit& edit) {
                             // The handler gets the event object by reference, not as a copy.
                             run(p, [&] { h(edit); });
                         });
    if (handlers.validateEdit)
        QObject::connect(&grid, &Grid::validateEdit, site.receiver,
                         [run, h = handlers.validateEdit, p = name + "_ValidateEdit"](GridValidateEdit& edit) {
                             run(p, [&] { h(edit); });
                         });
    if (handlers.afterEdit)
        QObject::connect(&grid, &Grid::afterEdit, site.receiver,
                         [run, h = handlers.afterEdit, p = name + "_AfterEdit"](int row, int col) {
                             run(p, [&] { h(row, col); });
                         });
    if (handlers.enterCell)
        QObject::connect(&grid, &Grid::enterCell, site.receiver,
                         [run, h = handlers.enterCell, p = name + "_EnterCell"] { run(p, h); });
    if (handlers.leaveCell)
        QObject::connect(&grid, &Grid::leaveCell, site.receiver,
                         [run, h = handlers.leaveCell, p = name + "_LeaveCell"] { run(p, h); });
}

} // namespace zorv
