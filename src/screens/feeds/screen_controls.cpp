#include "screens/feeds/screen_controls.h"

#include "shell/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace zorv {

QFont CaptionFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFrame* Panel(QWidget* parent, const char* objectName, int widthTwips)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    if (widthTwips > 0)
        frame->setFixedWidth(TwipsSize(widthTwips, 0, parent).width());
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
    button->setMinimumHeight(TwipsSize(0, heightTwips, parent).height());
    return button;
}

QToolButton* MoveButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setArrowType(arrow);
    button->setToolTip(tip);
    button->setFixedSize(TwipsSize(375, 600, parent));
    return button;
}

} // namespace zorv
